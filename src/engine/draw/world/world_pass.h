/// One drawing of the world: gathers the drawables in view, sorts them and paints them.
#pragma once

#include "engine/draw/drawable.h"

namespace engine {

struct WorldPass {
    /// `world` paints in world units. With a diorama, the pass is of that alone.
    explicit WorldPass(const Painter& world, const SortingGroup* diorama = nullptr);

    void PaintLights() const;
    void PaintLayers(bool night) const;

private:
    struct Entry {
        /// Sorts the entries, but for ties of the y.
        std::uint64_t key;
        DrawLayer layer;
        float y;
        unsigned group;
        int order;
        unsigned serial;
        Drawable* drawable;
        Color tint;
    };

    class GroupTable;

    /// A group kept in sight, as the standing part of it covers the world.
    struct Sight {
        unsigned group;
        float y;
        Rect area;
    };
    /// A standing entry that fades where it covers a sight.
    struct Cover {
        std::size_t entry;
        Rect area;
        float opacity;
    };

    void FadeCovers(std::span<Sight> sights, std::span<const Cover> covers);
    void Sort();
    void Paint(const Entry& entry, bool night) const;

    Painter world;
    std::vector<Entry> entries;
};

} // namespace engine
