#include "engine/draw/gpu/atlas.h"

#include "engine/scene/time.h"

namespace engine::Atlas {

Current current;

namespace {

/// One texel of the smallest level, of which the margin is half.
constexpr int grain = 1 << (Device::Levels - 1);
constexpr int margin = Margin;
static_assert(margin * 2 == grain);
constexpr int largeArea = 800 * 800;
constexpr double unusedSeconds = 20;
constexpr std::size_t mostPages = 3;
constexpr int mostPageChanges = 24;
/// Starting over reads every picture in use again, which must never happen frame after frame.
constexpr int framesBetweenRestarts = 600;

struct Shelf {
    TextureId texture;
    int y;
    int height;
    int filled = 0;
};

struct Large {
    Region* region;
    double usedAt;
};

/// A page starts small, so that the first screens need not wait for a large one to be cleared, and doubles when full.
struct Page {
    TextureId texture;
    int size;
};

struct State {
    std::vector<Page> pages;
    /// Of the last page.
    int filledHeight = 0;
    std::vector<Shelf> shelves;
    std::vector<Region*> packed;
    std::vector<Large> large;

    std::int64_t nextRestart = 0;
    std::int64_t areaInUse = 0;
    int pageChanges = 0;
    /// Replaced by larger pages in this frame, but still drawn from until it ends.
    std::vector<TextureId> outgrown;
} state;

/// The largest a page grows.
int PageSize() {
    return std::min(4096, Device::LargestTexture());
}

/// What the splash draws fits several times over; a first page of 1024 would have four megabytes cleared for nothing
/// before the first picture.
int FirstPageSize() {
    return std::min(256, PageSize());
}

/// The margin repeats the edge, so that a picture which fills its box has no seam.
void FillMargin(Framed& framed) {
    Bitmap& padded = framed.pixels;
    const auto row = [&](int y) { return &padded.pixels[static_cast<std::size_t>(y) * padded.width]; };
    for (int y = margin; y < margin + framed.height; ++y) {
        std::uint32_t* out = row(y);
        std::fill_n(out, margin, out[margin]);
        std::fill(out + margin + framed.width, out + padded.width, out[margin + framed.width - 1]);
    }
    for (int y = 0; y < padded.height; ++y)
        if (y < margin || y >= margin + framed.height)
            std::copy_n(row(std::clamp(y, margin, margin + framed.height - 1)), padded.width, row(y));
}

/// The pixels stay where they are, and what lies on the page is told of its new texture and of the smaller share of
/// it that it takes.
void Grow(Page& page) {
    const int size = page.size * 2;
    const TextureId larger = Device::Enlarge(page.texture, page.size, page.size, size, size);
    const float share = static_cast<float>(page.size) / static_cast<float>(size);
    for (Region* region : state.packed)
        if (region->texture == page.texture) {
            region->texture = larger;
            region->uv = {region->uv.x * share, region->uv.y * share, region->uv.width * share,
                          region->uv.height * share};
        }
    for (Shelf& shelf : state.shelves)
        if (shelf.texture == page.texture)
            shelf.texture = larger;
    if (current.page == page.texture)
        current.page = larger;
    state.outgrown.push_back(std::exchange(page.texture, larger));
    page.size = size;
}

Shelf& ShelfFor(int width, int height) {
    for (;;) {
        if (!state.pages.empty()) {
            Page& page = state.pages.back();
            // Pictures go where they would go on a page of the largest size, which it grows into when they would
            // reach beyond it.
            bool wider = false;
            for (Shelf& shelf : state.shelves)
                if (shelf.texture == page.texture && shelf.height >= height && shelf.height <= height * 3 / 2) {
                    if (shelf.filled + width <= page.size)
                        return shelf;
                    wider = wider || shelf.filled + width <= PageSize();
                }
            if (!wider && state.filledHeight + height <= page.size && width <= page.size) {
                state.filledHeight += height;
                return state.shelves.emplace_back(Shelf{page.texture, state.filledHeight - height, height});
            }
            if (page.size < PageSize()) {
                Grow(page);
                continue;
            }
        }
        state.pages.push_back({Device::CreateTexture(FirstPageSize(), FirstPageSize()), FirstPageSize()});
        state.filledHeight = 0;
    }
}

void DeleteOutgrown() {
    for (const TextureId texture : state.outgrown)
        Device::DeleteTexture(texture);
    state.outgrown.clear();
}

void Drop(Region& region) {
    Device::DeleteTexture(std::exchange(region.texture, 0));
}

void DropPages() {
    for (const Page& page : state.pages)
        Device::DeleteTexture(page.texture);
    for (Region* region : state.packed)
        region->texture = 0;
    state.pages.clear();
    state.shelves.clear();
    state.packed.clear();
}

} // namespace

bool UseSlowly(Region& region) {
    if (std::exchange(region.usedInFrame, current.frame) != current.frame)
        state.areaInUse += region.area;
    if (region.texture && region.area > 0 && std::exchange(current.page, region.texture) != region.texture)
        ++state.pageChanges;
    return region.texture != 0;
}

Framed Frame(int width, int height) {
    const auto pad = [](int size) { return (size + 2 * margin + grain - 1) / grain * grain; };
    Framed framed{{pad(width), pad(height)}, width, height};
    framed.pixels.pixels.resize(static_cast<std::size_t>(framed.pixels.width) * framed.pixels.height);
    return framed;
}

void Place(Region& region, const Bitmap& bitmap) {
    Framed framed = Frame(bitmap.width, bitmap.height);
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(&bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width], bitmap.width,
                    &framed.pixels.pixels[static_cast<std::size_t>(y + margin) * framed.pixels.width + margin]);
    Place(region, std::move(framed));
}

void Place(Region& region, Framed framed) {
    FillMargin(framed);
    Bitmap& padded = framed.pixels;
    const Vec2 size{static_cast<float>(framed.width), static_cast<float>(framed.height)};
    if (padded.width * padded.height > largeArea || std::max(padded.width, padded.height) > PageSize() / 2) {
        const Vec2 textureSize{static_cast<float>(padded.width), static_cast<float>(padded.height)};
        region.uv = {margin / textureSize.x, margin / textureSize.y, size.x / textureSize.x, size.y / textureSize.y};
        region.texture = Device::CreateTexture(padded.width, padded.height);
        state.large.push_back({&region, Time::Now(TimeBase::Real)});
        Device::Upload(region.texture, 0, 0, std::move(padded));
        return;
    }
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    const int x = std::exchange(shelf.filled, shelf.filled + padded.width);
    const auto textureSize = static_cast<float>(state.pages.back().size);
    region.texture = shelf.texture;
    region.area = padded.width * padded.height;
    region.uv = {(x + margin) / textureSize, (shelf.y + margin) / textureSize, size.x / textureSize,
                 size.y / textureSize};
    state.packed.push_back(&region);
    Device::Upload(region.texture, x, shelf.y, std::move(padded));
}

void Tidy() {
    DeleteOutgrown();
    const double now = Time::Now(TimeBase::Real);
    for (Large& large : state.large) {
        if (large.region->usedInFrame == current.frame)
            large.usedAt = now;
        else if (now - large.usedAt > unusedSeconds)
            Drop(*large.region);
    }
    std::erase_if(state.large, [](const Large& large) { return large.region->texture == 0; });

    const bool jumbled =
        state.pages.size() > mostPages || (state.pages.size() > 1 && state.pageChanges > mostPageChanges);
    if (jumbled && state.areaInUse < PageSize() * PageSize() / 2 && current.frame >= state.nextRestart) {
        DropPages();
        state.nextRestart = current.frame + framesBetweenRestarts;
    }
    ++current.frame;
    state.areaInUse = 0;
    state.pageChanges = 0;
}

void Clear() {
    DeleteOutgrown();
    DropPages();
    for (const Large& large : state.large)
        Drop(*large.region);
    state.large.clear();
}

int TextureCount() {
    return static_cast<int>(state.pages.size() + state.large.size());
}

} // namespace engine::Atlas
