/// The look of an effect: plays a document of "Graphics/Effects/" (keyframed pictures, particles, a trail, a light).
///
/// It starts over whenever its object is enabled, and never hides or destroys anything itself. It is worked out from
/// its age alone, when drawn, so it costs the rules nothing. A missile flies along its object's x axis; an area is
/// drawn for radius 1, so scale the object by the radius.
#pragma once

#include "engine/draw/lines.h"

namespace engine {

struct EffectDocument;

class EffectView final : public Drawable {
public:
    /// A name such as "hit". One that has no document is a fault.
    explicit EffectView(std::string_view name, TimeBase base);
    static bool Exists(std::string_view name);
    /// In alphabetical order.
    static std::vector<std::string> Names();

    /// Starts over, with another look if one is named. This also clears the trail.
    void Restart(std::string_view name = {});
    /// Seconds until it has played out or, if it loops, of one round.
    float Duration() const;
    bool Loops() const;

    /// Above 1 it plays faster.
    float speed = 1;

    /// Whether its particles stay where they are, instead of moving with the object: those out already from now on,
    /// those born later where they are born. Only the look changes. Starting over brings them back with the object.
    void SetWorldSpace(bool stays);
    bool IsWorldSpace() const { return worldSpace; }

private:
    struct Mark {
        float age;
        Vec2 origin;
    };
    /// Where the object stood at that age, as far as the frames drawn tell.
    Vec2 OriginAt(float age) const;

    void OnEnable() override;
    void Paint(const Canvas& canvas) override;
    float Reach() const override;
    unsigned Layers() const override;

    EffectDocument* document = nullptr;
    TimeBase base;
    double start = 0;
    std::uint64_t seed = 0;
    Wake wake;
    bool worldSpace = false;
    float worldSince = 0;
    /// Where the object has been since the particles began to stay behind.
    std::vector<Mark> marks;
};

} // namespace engine
