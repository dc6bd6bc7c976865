#include "engine/audio/audio_source.h"

#include "engine/base/log.h"
#include "engine/data/assets.h"

#include <set>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr int channelCount = 16;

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
        Mix_FreeMusic(std::exchange(mixer.music, nullptr));
    mixer.streaming = {};
}

} // namespace

void AudioSource::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    if (!mixer.open)
        return;
    if (mixer.streaming.Get() == this)
        Mix_VolumeMusic(MixerVolume(volume));
    for (int channel = 0; channel < channelCount; ++channel)
        if (mixer.channels[channel].Get() == this)
            Mix_Volume(channel, MixerVolume(volume));
}

void AudioSource::Play(std::string_view path) {
    ReportIfMissing(path);
    StopMusic();
    track = path;
    mixer.streaming = this;
    if (!mixer.open)
        return;
    mixer.music = Mix_LoadMUS(Assets::FileOf(path, ".ogg").c_str());
    Mix_VolumeMusic(MixerVolume(volume));
    // The mixer joins a loop without a gap. A source that stops looping meanwhile is cut off in `OnUpdate`.
    position = 0;
    if (mixer.music)
        Mix_PlayMusic(mixer.music, loop ? -1 : 0);
}

void AudioSource::OnUpdate() {
    if (!mixer.music || mixer.streaming.Get() != this || Time::Frame() % 6 != 0)
        return;
    const bool ended = !Mix_PlayingMusic();
    const double before = std::exchange(position, Mix_GetMusicPosition(mixer.music));
    if (ended && loop)
        Mix_PlayMusic(mixer.music, -1);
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
        entry->second = Mix_LoadWAV(Assets::FileOf(path, ".ogg").c_str());
    const int channel = Mix_GroupAvailable(-1);
    if (!entry->second || channel < 0)
        return;
    mixer.channels[channel] = this;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, entry->second, 0);
}

bool Audio::Open() {
    if (mixer.open)
        return true;
    mixer.open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (mixer.open)
        Mix_AllocateChannels(channelCount);
    else
        Log::Warning(fmt::format("There is no sound: {}", SDL_GetError()));
    return mixer.open;
}

void Audio::Close() {
    StopMusic();
    if (mixer.open) {
        for (const auto& [path, sound] : mixer.sounds)
            Mix_FreeChunk(sound);
        Mix_CloseAudio();
        Mix_Quit();
    }
    mixer = {};
}

} // namespace engine
