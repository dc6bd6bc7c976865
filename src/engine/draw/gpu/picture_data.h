/// What a `Picture` points at: its row of the index, and its pixels once they are on the device.
#pragma once

#include "engine/draw/gpu/atlas.h"
#include "engine/draw/picture.h"

namespace engine {

struct Picture::Data {
    /// Loads the file if need be. A crowded night asks thousands of times a frame, nearly always for pixels in place.
    const Region& Pixels() {
        if (!Atlas::Use(region)) [[unlikely]]
            Load();
        return region;
    }
    void Load();

    std::string_view path;
    Vec2 size;
    Vec2 pivot;
    Border border;
    /// Known once its pixels are read.
    Rect opaque{0, 0, 1, 1};
    Region region;
    Reach reach;
};

} // namespace engine
