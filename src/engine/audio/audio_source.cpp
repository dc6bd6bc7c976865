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
    DUSKHOLD_LIBRARY_FUNCTION(Mix_OpenAudio);
    DUSKHOLD_LIBRARY_FUNCTION(Mix_AllocateChannels);
    DUSKHOLD_LIBRARY_FUNCTION(Mix_CloseAudio);
    DUSKHOLD_LIBRARY_FUNCTION(Mix_Quit);
    DUSKHOLD_LIBRARY_FUNCTION(Mix_LoadMUS);
    DUSKHOLD_LIBRARY_FUNCTION(Mix_FreeMusic);
    DUSKHOLD_LIBRARY_FUNCTION(Mix_PlayMusic);
    DUSKHOLD_LIBRARY_FUNCTION(Mix_PlayingMusic);
    DUSKHOLD_LIBRARY_FUNCTION(Mix_GetMusicPosition);
    DUSKHOLD_LIBRARY_FUNCTION(Mix_VolumeMusic);
    DUSKHOLD_LIBRARY_FUNCTION(Mix_LoadWAV);
    DUSKHOLD_LIBRARY_FUNCTION(Mix_FreeChunk);
    DUSKHOLD_LIBRARY_FUNCTION(Mix_GroupAvailable);
    DUSKHOLD_LIBRARY_FUNCTION(Mix_Volume);
    DUSKHOLD_LIBRARY_FUNCTION(Mix_PlayChannel);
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
        Mix().Mix_FreeMusic_(std::exchange(mixer.music, nullptr));
    mixer.streaming = {};
}

} // namespace

void AudioSource::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    if (!mixer.open)
        return;
    if (mixer.streaming.Get() == this)
        Mix().Mix_VolumeMusic_(MixerVolume(volume));
    for (int channel = 0; channel < channelCount; ++channel)
        if (mixer.channels[channel].Get() == this)
            Mix().Mix_Volume_(channel, MixerVolume(volume));
}

void AudioSource::Play(std::string_view path) {
    ReportIfMissing(path);
    StopMusic();
    track = path;
    mixer.streaming = this;
    if (!mixer.open)
        return;
    mixer.music = Mix().Mix_LoadMUS_(Assets::FileOf(path, ".ogg").c_str());
    Mix().Mix_VolumeMusic_(MixerVolume(volume));
    // The mixer joins a loop without a gap. A source that stops looping meanwhile is cut off in `OnUpdate`.
    position = 0;
    if (mixer.music)
        Mix().Mix_PlayMusic_(mixer.music, loop ? -1 : 0);
}

void AudioSource::OnUpdate() {
    if (!mixer.music || mixer.streaming.Get() != this || Time::Frame() % 6 != 0)
        return;
    const bool ended = !Mix().Mix_PlayingMusic_();
    const double before = std::exchange(position, Mix().Mix_GetMusicPosition_(mixer.music));
    if (ended && loop)
        Mix().Mix_PlayMusic_(mixer.music, -1);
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
        entry->second = Mix().Mix_LoadWAV_(Assets::FileOf(path, ".ogg").c_str());
    const int channel = Mix().Mix_GroupAvailable_(-1);
    if (!entry->second || channel < 0)
        return;
    mixer.channels[channel] = this;
    Mix().Mix_Volume_(channel, MixerVolume(volume));
    Mix().Mix_PlayChannel_(channel, entry->second, 0);
}

bool Audio::Open() {
    if (mixer.open)
        return true;
    if (const std::string& error = Mix().library.Error(); !error.empty()) {
        Log::Warning(fmt::format("There is no sound: {}", error));
        return false;
    }
    mixer.open =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix().Mix_OpenAudio_(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (mixer.open)
        Mix().Mix_AllocateChannels_(channelCount);
    else
        Log::Warning(fmt::format("There is no sound: {}", SDL_GetError()));
    return mixer.open;
}

void Audio::Close() {
    StopMusic();
    if (mixer.open) {
        for (const auto& [path, sound] : mixer.sounds)
            Mix().Mix_FreeChunk_(sound);
        Mix().Mix_CloseAudio_();
        Mix().Mix_Quit_();
    }
    mixer = {};
}

} // namespace engine
