#include "engine/audio/audio_source.h"

#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "platform/shared_library.h"

#include <set>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr int channelCount = 16;

/// The mixer library, opened with the device rather than linked, since it brings a decoder for every kind of sound.
struct MixerLibrary {
    platform::SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    decltype(&Mix_OpenAudio) openAudio = library.Find<decltype(Mix_OpenAudio)>("Mix_OpenAudio");
    decltype(&Mix_AllocateChannels) allocateChannels =
        library.Find<decltype(Mix_AllocateChannels)>("Mix_AllocateChannels");
    decltype(&Mix_CloseAudio) closeAudio = library.Find<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
    decltype(&Mix_Quit) quit = library.Find<decltype(Mix_Quit)>("Mix_Quit");
    decltype(&Mix_LoadMUS) loadMusic = library.Find<decltype(Mix_LoadMUS)>("Mix_LoadMUS");
    decltype(&Mix_FreeMusic) freeMusic = library.Find<decltype(Mix_FreeMusic)>("Mix_FreeMusic");
    decltype(&Mix_PlayMusic) playMusic = library.Find<decltype(Mix_PlayMusic)>("Mix_PlayMusic");
    decltype(&Mix_PlayingMusic) playingMusic = library.Find<decltype(Mix_PlayingMusic)>("Mix_PlayingMusic");
    decltype(&Mix_GetMusicPosition) musicPosition =
        library.Find<decltype(Mix_GetMusicPosition)>("Mix_GetMusicPosition");
    decltype(&Mix_VolumeMusic) musicVolume = library.Find<decltype(Mix_VolumeMusic)>("Mix_VolumeMusic");
    decltype(&Mix_LoadWAV) loadSound = library.Find<decltype(Mix_LoadWAV)>("Mix_LoadWAV");
    decltype(&Mix_FreeChunk) freeSound = library.Find<decltype(Mix_FreeChunk)>("Mix_FreeChunk");
    decltype(&Mix_GroupAvailable) freeChannel = library.Find<decltype(Mix_GroupAvailable)>("Mix_GroupAvailable");
    decltype(&Mix_Volume) channelVolume = library.Find<decltype(Mix_Volume)>("Mix_Volume");
    decltype(&Mix_PlayChannel) playChannel = library.Find<decltype(Mix_PlayChannel)>("Mix_PlayChannel");
};

struct Mixer {
    bool open = false;
    /// The source whose track is playing, with or without a device.
    Ref<AudioSource> streaming;
    Mix_Music* music = nullptr;
    std::array<Ref<AudioSource>, channelCount> channels;
    /// Null for a sound that is missing.
    std::map<std::string, Mix_Chunk*, std::less<>> sounds;
    /// Every path asked for, so that a missing one is reported once, with or without a device.
    std::set<std::string, std::less<>> asked;
} mixer;

const MixerLibrary& Mix() {
    static const MixerLibrary library;
    return library;
}

/// A silent game still names what it lacks, so that a test without a device sees it.
void ReportIfMissing(std::string_view path) {
    if (mixer.asked.contains(path))
        return;
    mixer.asked.emplace(path);
    if (!Assets::Exists(path, ".ogg"))
        Log::Fault(fmt::format("The sound {} is missing", path));
}

int MixerVolume(float volume) {
    return CeilToInt(volume * MIX_MAX_VOLUME);
}

void StopMusic() {
    if (mixer.music)
        Mix().freeMusic(std::exchange(mixer.music, nullptr));
    mixer.streaming = {};
}

} // namespace

void AudioSource::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    if (!mixer.open)
        return;
    if (mixer.streaming.Get() == this)
        Mix().musicVolume(MixerVolume(volume));
    for (int channel = 0; channel < channelCount; ++channel)
        if (mixer.channels[channel].Get() == this)
            Mix().channelVolume(channel, MixerVolume(volume));
}

void AudioSource::Play(std::string_view path) {
    ReportIfMissing(path);
    StopMusic();
    track = path;
    mixer.streaming = this;
    if (!mixer.open)
        return;
    mixer.music = Mix().loadMusic(Assets::FileOf(path, ".ogg").c_str());
    Mix().musicVolume(MixerVolume(volume));
    // The mixer joins a loop without a gap. A source that stops looping meanwhile is cut off in `OnUpdate`.
    position = 0;
    if (mixer.music)
        Mix().playMusic(mixer.music, loop ? -1 : 0);
}

void AudioSource::OnUpdate() {
    if (!mixer.music || mixer.streaming.Get() != this || Time::Frame() % 6 != 0)
        return;
    const bool ended = !Mix().playingMusic();
    const double before = std::exchange(position, Mix().musicPosition(mixer.music));
    if (ended && loop)
        Mix().playMusic(mixer.music, -1);
    else if (!loop && (ended || position < before))
        Stop();
}

void AudioSource::Stop() {
    if (mixer.streaming.Get() == this)
        StopMusic();
}

bool AudioSource::IsPlaying() const {
    return mixer.streaming.Get() == this && (!mixer.open || mixer.music);
}

void AudioSource::PlayOnce(std::string_view path) {
    ReportIfMissing(path);
    lastSound = path;
    if (!mixer.open)
        return;
    const auto [entry, isNew] = mixer.sounds.try_emplace(lastSound);
    if (isNew)
        entry->second = Mix().loadSound(Assets::FileOf(path, ".ogg").c_str());
    const int channel = Mix().freeChannel(-1);
    if (!entry->second || channel < 0)
        return;
    mixer.channels[channel] = this;
    Mix().channelVolume(channel, MixerVolume(volume));
    Mix().playChannel(channel, entry->second, 0);
}

bool Audio::Open() {
    if (mixer.open)
        return true;
    if (const std::string& error = Mix().library.Error(); !error.empty()) {
        Log::Warning(fmt::format("There is no sound: {}", error));
        return false;
    }
    mixer.open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix().openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (mixer.open)
        Mix().allocateChannels(channelCount);
    else
        Log::Warning(fmt::format("There is no sound: {}", SDL_GetError()));
    return mixer.open;
}

void Audio::Close() {
    StopMusic();
    if (mixer.open) {
        for (const auto& [path, sound] : mixer.sounds)
            Mix().freeSound(sound);
        Mix().closeAudio();
        Mix().quit();
    }
    mixer = {};
}

} // namespace engine
