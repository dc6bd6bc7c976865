/*
 * Plays music and interface sounds through one Speakers object with a source for each, and sends
 * haptic pulses to the device. Music changes run as a routine over several frames: the old track
 * fades out, the new one starts and fades in. The volume heard is the player's setting times the
 * current fade, and both the settings and the routine write it from those two fields.
 */
#include "core/sound/sound_manager.h"

#include "core/objects/singleton.h"
#include "core/player/setting_service.h"
#include "engine/audio/audio_source.h"
#include "platform/device.h"

namespace duskhold {
namespace {

constexpr float fadeSeconds = 0.5f;

class Speakers final : public SingletonBehaviour<Speakers> {
public:
    void SetVolumes(float sound, float music) {
        soundSource->SetVolume(sound);
        musicVolume = music;
        // Halfway through a fade, a setting of 0.8 gives 0.8 * 0.5 = 0.4.
        musicSource->SetVolume(musicVolume * musicFade);
    }

    void ChangeMusic(std::string track, bool isLoop) {
        // The request is dropped, not queued for when the music is turned up again.
        if (musicVolume == 0)
            return;
        musicSource->SetLoop(isLoop);
        // Two fades running together would both write musicFade, so the earlier one ends first.
        StopRoutines();
        Run(CrossFade(std::move(track)));
    }

    void StopMusic() {
        StopRoutines();
        Run(CrossFade({}));
    }

    void PlayOnce(std::string_view path) {
        // At volume 0 the clip is not even started.
        if (soundSource->Volume() > 0)
            soundSource->PlayOnce(path);
    }

private:
    void OnAttach() override {
        musicSource = Owner().AddChild("MusicSource").Add<engine::AudioSource>();
        soundSource = Owner().AddChild("SoundSource").Add<engine::AudioSource>();
        // Needs both sources, so it comes after they are added.
        SetVolumes(SettingService::GetSoundVolume(), SettingService::GetMusicVolume());
    }

    /// Into silence when `track` is empty.
    engine::Task<> CrossFade(std::string track) {
        co_await FadeTo(0);
        if (track.empty()) {
            musicSource->Stop();
            co_return;
        }
        musicSource->Play(track);
        co_await FadeTo(1);
    }

    engine::Task<> FadeTo(float goal) {
        // Starts from the level already reached, so a change that interrupts another does not jump
        // in loudness. The fade takes the full time even when little is left to cover.
        const float from = musicFade;
        for (float elapsed = 0; elapsed < fadeSeconds;) {
            co_await engine::WaitFrames();
            elapsed += engine::Time::RealDelta;
            musicFade = engine::Lerp(from, goal, elapsed / fadeSeconds);
            musicSource->SetVolume(musicVolume * musicFade);
        }
    }

    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> soundSource;
    float musicVolume = 1;
    /// Kept apart from the volume, so that the slider also works during a change of music.
    float musicFade = 1;
};

struct Pulse {
    float strength;
    float seconds;
};

/// By `HapticType`.
constexpr Pulse pulses[] = {{0.15f, 0.02f}, {0.5f, 0.08f}, {0.6f, 0.12f}, {0.8f, 0.2f},
                            {0.3f, 0.03f},  {0.6f, 0.05f}, {1, 0.08f}};

} // namespace

void SoundManager::Initialize() {
    Speakers::Instance();
}

void SoundManager::UpdateVolumes(float sound, float music) {
    Speakers::Instance().SetVolumes(sound, music);
}

void SoundManager::Play(MusicType music, bool isLoop) {
    Speakers::Instance().ChangeMusic("Audio/Music/" + engine::EnumName(music), isLoop);
}

void SoundManager::StopMusic() {
    Speakers::Instance().StopMusic();
}

void SoundManager::Play(SoundUI sound) {
    // "none" is a described value with a name of its own, and without this test it would be
    // requested as a clip.
    if (sound != SoundUI::none)
        Play(engine::EnumName(sound));
}

void SoundManager::Play(std::string_view sound) {
    Speakers::Instance().PlayOnce("Audio/SoundUI/" + std::string(sound));
}

void SoundManager::DoTaptic(HapticType type) {
    // A negative value becomes a huge index in the unsigned cast, so one comparison guards both
    // ends of the table.
    if (const auto index = static_cast<std::size_t>(type); index < std::size(pulses))
        platform::CurrentDevice().Vibrate(pulses[index].strength, pulses[index].seconds);
}

} // namespace duskhold
