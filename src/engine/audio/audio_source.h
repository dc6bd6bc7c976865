/// Music and sounds, by resource path. Until `Audio::Open`, and without a sound device, a source keeps its state and
/// makes no noise.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class AudioSource final : public Component {
public:
    /// From 0 to 1. It applies to what is already playing too.
    void SetVolume(float newVolume);
    float Volume() const { return volume; }
    /// It applies to the track that is already playing too.
    void SetLoop(bool newLoop) { loop = newLoop; }
    bool Loop() const { return loop; }

    /// Streams a track from its start. One track plays at a time, so this stops any other source's. A missing track
    /// plays nothing.
    void Play(std::string_view path);
    void Stop();
    /// The last one given to `Play`.
    const std::string& Track() const { return track; }
    /// Without a device a track never ends by itself.
    bool IsPlaying() const;

    /// Mixes a short sound over whatever else is playing. A missing sound plays nothing.
    void PlayOnce(std::string_view path);

private:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

    std::string track;
    std::string lastSound;
    float volume = 1;
    bool loop = false;
    /// Seconds into the track when it was last looked at.
    double position = 0;
};

namespace Audio {

/// Answers whether there is a device.
bool Open();
void Close();

} // namespace Audio
} // namespace engine
