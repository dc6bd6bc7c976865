/// A cut-out rig and its motions, as the documents of "Graphics/Rigs/" and "Graphics/Motions/" give them.
/// Lengths are design pixels with y down, and turns are degrees clockwise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/name.h"
#include "engine/draw/picture.h"

namespace engine {

/// How a bone differs from its rest: the first two add, the others multiply.
struct BonePose {
    Vec2 shift;
    float turn = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
};

struct Rig {
    static constexpr std::size_t MostBones = 48;

    /// All that a frame reads of a bone lies on one line.
    struct alignas(64) Bone {
        Name name;
        /// -1 for none.
        int parent = -1;
        Vec2 position;
        float rotation = 0;
        Picture picture;
        /// Its frame in its parent's while no motion moves it; its x axis is the direction of its rest turn.
        Affine rest;
    };
    struct Motion {
        /// Of a bone's pose: x, y, turn, scale x, scale y, alpha.
        struct Channel {
            std::uint32_t firstKey = 0;
            std::uint16_t keys = 0;
            /// Where its value lies among a pose's values: `Values` for each bone, in the order of `BonePose`.
            std::uint16_t slot = 0;
        };
        static constexpr std::size_t Values = sizeof(BonePose) / sizeof(float);

        /// Where a bone has no track it keeps still.
        bool Moves(std::size_t bone) const { return moving >> bone & 1; }
        /// For a bone that it moves, at `t` from 0 to 1.
        BonePose At(std::size_t bone, float t) const;
        /// What `At` gives every bone that it moves, in one go: into `values`, `Values` for each bone, each value that
        /// a channel sets. The others are left as they are.
        void Sample(float t, float* values) const;

        Name name;
        /// A bit for each bone that has a track.
        std::uint64_t moving = 0;
        /// The channels of each bone with keys, one bone after the other, and where each bone's begin: a bone's
        /// end is where the next one begins.
        std::vector<std::uint16_t> firstChannel;
        std::vector<Channel> channels;
        /// The curves' keys side by side, so that a pose reads a few lines rather than a list for each curve. Each
        /// curve's last key is followed by one whose time is not a number, which ends the search for the key before a
        /// time without counting.
        std::vector<Vec2> keys;
    };

    /// Only looks for the file. A missing one is a fault and gives null, as an empty path does.
    static Rig* Find(std::string_view path);
    /// Reads the documents at the first call. A bad one throws then, and leaves the rig without bones.
    const Rig& Loaded() { return loaded ? *this : Load(); }
    const Motion* FindMotion(Name name) const;

    bool loaded = false;
    float height = 0;
    /// The root, then the others from back to front.
    std::vector<Bone> bones;
    /// The bones again, each after its parent.
    std::vector<int> parentsFirst;
    /// A bit for each bone with a picture, the root's never: the bones that are drawn.
    std::uint64_t pictured = 0;
    std::vector<Motion> motions;
    /// Their names again, side by side, so that finding one reads a line rather than one for each motion passed.
    std::vector<Name> motionNames;
    std::string path;

private:
    const Rig& Load();
};

} // namespace engine
