#include "engine/draw/painter.h"

#include "engine/draw/gpu/picture_data.h"

#include <array>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr Rect whole{0, 0, 1, 1};

#if defined(__SSE2__)
/// What `Pack` makes of the four, in the lowest lane.
__m128i PackLanes(__m128 channels) {
    // The maximum takes nought for a channel that is not a number, as `Clamp01` does, and for -0.
    const __m128 clamped = _mm_min_ps(_mm_max_ps(channels, _mm_setzero_ps()), _mm_set1_ps(1));
    const __m128i words = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(clamped, _mm_set1_ps(255)), _mm_set1_ps(0.5f)));
    const __m128i halves = _mm_packs_epi32(words, words);
    return _mm_packus_epi16(halves, halves);
}
#endif

/// Four channels from 0 to 1 as bytes, rounded, the first lowest. Every quad packs two such sets, so the four are
/// worked out side by side where the processor can, to the same bytes.
std::uint32_t Pack(float first, float second, float third, float fourth) {
#if defined(__SSE2__)
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(PackLanes(_mm_setr_ps(first, second, third, fourth))));
#else
    const auto byte = [](float value) { return static_cast<std::uint32_t>(Clamp01(value) * 255 + 0.5f); };
    return byte(first) | byte(second) << 8 | byte(third) << 16 | byte(fourth) << 24;
#endif
}

[[gnu::noinline]] void PlaceStencil(Region& region, int size, float (*opacity)(float distance)) {
    Bitmap bitmap{size, size};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float alpha = opacity(Distance({(x + 0.5f) / size, (y + 0.5f) / size}, {0.5f, 0.5f}) * 2);
            bitmap.pixels.push_back(Pack(alpha, alpha, alpha, alpha));
        }
    Atlas::Place(region, bitmap);
}

/// A white square whose opacity is given by the distance from its centre, 1 at the middle of a side. Every ring, bar
/// and glow asks for one, nearly always already in place, so it is made out of the way of the asking.
const Region& Stencil(Region& region, int size, float (*opacity)(float distance)) {
    if (!Atlas::Use(region)) [[unlikely]]
        PlaceStencil(region, size, opacity);
    return region;
}

const Region& Solid() {
    static Region region;
    return Stencil(region, 8, [](float) { return 1.f; });
}

const Region& Disc() {
    static Region region;
    return Stencil(region, 64, [](float distance) { return (1 - distance) * 32; });
}

const Region& Haze() {
    static Region region;
    return Stencil(region, 128, [](float distance) {
        const float near = Clamp01(1 - distance);
        return near * near * (3 - 2 * near);
    });
}

const Region& SoftDisc() {
    static Region region;
    return Stencil(region, 32, [](float distance) { return (0.95f - distance) * 2; });
}

constexpr int fewestSides = 12, mostSides = 128;

/// The corners of a regular polygon on the unit circle, from {1, 0} round, worked out once for each count. They are
/// kept in fours, the four xs and then the four ys, as the rings work them out four at a time; the last four are filled
/// out with copies of the first corner.
struct Polygon {
    int sides;
    const float* fours;

    Vec2 operator[](int corner) const {
        const float* four = fours + corner / 4 * 8 + corner % 4;
        return {four[0], four[4]};
    }
};

std::array<std::vector<float>, mostSides + 1> polygons;

[[gnu::noinline]] const float* MakePolygon(int sides) {
    std::vector<float>& fours = polygons[static_cast<std::size_t>(sides)];
    fours.resize(static_cast<std::size_t>((sides + 3) / 4 * 8));
    for (int side = 0; side < (sides + 3) / 4 * 4; ++side) {
        const Vec2 corner = side == 0 || side >= sides ? Vec2{1, 0} : Vec2::FromAngle(360.f * side / sides);
        fours[static_cast<std::size_t>(side / 4 * 8 + side % 4)] = corner.x;
        fours[static_cast<std::size_t>(side / 4 * 8 + side % 4 + 4)] = corner.y;
    }
    return fours.data();
}

Polygon PolygonOf(int sides) {
    const std::vector<float>& fours = polygons[static_cast<std::size_t>(sides)];
    return {sides, fours.empty() ? MakePolygon(sides) : fours.data()};
}

/// How many sides an ellipse's polygon has, for its larger radius in real pixels.
int Sides(Vec2 radii, float pixelScale) {
    // `CeilToInt` to the same count without a call: below the most sides the number is cut and, where it had a
    // fraction, taken one up; the most or more, or not a number, are the ends.
    const float count = 4.5f * std::sqrt(std::max(radii.x, radii.y) * pixelScale);
    if (!(count < mostSides))
        return count != count ? fewestSides : mostSides;
    const int whole = static_cast<int>(count);
    return std::clamp(whole + (static_cast<float>(whole) < count), fewestSides, mostSides);
}

} // namespace

struct Painter::Corner {
    Vec2 position;
    /// In fractions of the region.
    Vec2 uv;
    Color color;
};

Painter Painter::Clipped(const Rect& area) const {
    const Rect inner = InPixels(area);
    Painter copy = *this;
    copy.clip.x = std::max(clip.x, inner.x);
    copy.clip.y = std::max(clip.y, inner.y);
    copy.clip.width = std::max(0.f, std::min(clip.Max().x, inner.Max().x) - copy.clip.x);
    copy.clip.height = std::max(0.f, std::min(clip.Max().y, inner.Max().y) - copy.clip.y);
    return copy;
}

namespace {

/// The upright bounds in real pixels of an area in a painter's coordinates.
Rect Bounds(const Affine& transform, const Rect& area) {
    const Vec2 across = transform.xAxis * area.width;
    const Vec2 down = transform.yAxis * area.height;
    return Rect::Around(transform.Point(area.Centre()),
                        {std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)});
}

#if defined(__SSE2__)
/// Whether the clip overlaps the upright bounds from `low` to `high`, in their lower two lanes.
[[gnu::always_inline]] inline bool Meets(const Rect& clip, __m128 low, __m128 high) {
    const __m128 clipped = _mm_loadu_ps(&clip.x);
    const __m128 clipEnds = _mm_add_ps(clipped, _mm_movehl_ps(clipped, clipped));
    // The clip's start before the bounds' end, and the bounds' start before the clip's end, across and down.
    return _mm_movemask_ps(_mm_cmplt_ps(_mm_movelh_ps(clipped, low), _mm_movelh_ps(high, clipEnds))) == 0xf;
}
#endif

/// Whether the clip overlaps those bounds. Every picture stretched asks (one drawn at a point asks of its corners
/// instead), so where the processor can, this is worked out in the steps of `Bounds` and `Rect::Overlaps`, two
/// numbers at a time, to the same answer.
bool Overlaps(const Rect& clip, const Affine& transform, const Rect& area) {
#if defined(__SSE2__)
    const __m128 axes = _mm_loadu_ps(&transform.xAxis.x);
    const __m128 place = _mm_loadu_ps(&area.x);
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128 centre = _mm_add_ps(place, _mm_mul_ps(_mm_movehl_ps(place, place), half));
    const __m128 start = _mm_mul_ps(axes, _mm_shuffle_ps(centre, centre, _MM_SHUFFLE(1, 1, 0, 0)));
    const __m128 origin = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&transform.origin)));
    const __m128 middle = _mm_add_ps(origin, _mm_add_ps(start, _mm_movehl_ps(start, start)));
    const __m128 steps =
        _mm_andnot_ps(_mm_set1_ps(-0.f), _mm_mul_ps(axes, _mm_shuffle_ps(place, place, _MM_SHUFFLE(3, 3, 2, 2))));
    const __m128 size = _mm_add_ps(steps, _mm_movehl_ps(steps, steps));
    const __m128 low = _mm_sub_ps(middle, _mm_mul_ps(size, half));
    return Meets(clip, low, _mm_add_ps(low, size));
#else
    return clip.Overlaps(Bounds(transform, area));
#endif
}

} // namespace

Rect Painter::InPixels(const Rect& area) const {
    return Bounds(transform, area);
}

bool Painter::Shows(const Rect& area) const {
    return tint.a > 0 && clip.width > 0 && clip.height > 0 && Overlaps(clip, transform, area);
}

float Painter::PixelScale() const {
    return std::sqrt(std::max(transform.xAxis.LengthSquared(), transform.yAxis.LengthSquared()));
}

void Painter::Quad(const Region& region, const Corner (&corners)[4], const Brush& brush) const {
    Vertex* vertex = Device::AddQuad(region.texture, clip, night);
    const std::uint32_t manner = Pack(brush.flash, brush.grey, brush.night, brush.additive);
    // Most corners are white, which changes nothing that it multiplies, so their colour is worked out once.
    const Color plain = brush.color * tint;
    const std::uint32_t packedPlain = Pack(plain.r, plain.g, plain.b, plain.a);
    const auto packed = [&](Color color) {
        if (color == Color{})
            return packedPlain;
        color = color * brush.color * tint;
        return Pack(color.r, color.g, color.b, color.a);
    };
    for (const Corner& corner : corners)
        *vertex++ = {transform.Point(corner.position), region.uv.Min() + region.uv.Size() * corner.uv,
                     packed(corner.color), manner};
}

#if defined(__SSE2__)
namespace {

/// An upright area's corners in real pixels, as `Affine::Point` adds them up, two numbers at a time to the same bits:
/// the first corner, then the one along the width and the one along the height, then the far one.
struct Corners {
    __m128 first;
    __m128 sides;
    __m128 far;
};

/// Of a transform whose axes lie side by side in `axes` and whose origin lies in the lower lanes of `origin`.
[[gnu::always_inline]] inline Corners CornersOf(__m128 axes, __m128 origin, const Rect& area) {
    static_assert(sizeof(Rect) == 4 * sizeof(float));
    // How far the area's corner, width and height go along the axes.
    const __m128 place = _mm_loadu_ps(&area.x);
    const __m128 start = _mm_mul_ps(axes, _mm_shuffle_ps(place, place, _MM_SHUFFLE(1, 1, 0, 0)));
    const __m128 steps = _mm_mul_ps(axes, _mm_shuffle_ps(place, place, _MM_SHUFFLE(3, 3, 2, 2)));
    const __m128 first = _mm_add_ps(origin, _mm_add_ps(start, _mm_movehl_ps(start, start)));
    // The corner and the width, the corner and the height, then the corner, the width and the height.
    const __m128 sides = _mm_add_ps(_mm_movelh_ps(first, first), steps);
    return {first, sides, _mm_add_ps(sides, _mm_movehl_ps(steps, steps))};
}

[[gnu::always_inline]] inline Corners CornersOf(const Affine& transform, const Rect& area) {
    static_assert(sizeof(Affine) == 6 * sizeof(float));
    return CornersOf(_mm_loadu_ps(&transform.xAxis.x),
                     _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&transform.origin))), area);
}

/// Whether the clip's inside meets the upright bounds of the corners.
[[gnu::always_inline]] inline bool Overlaps(const Rect& clip, const Corners& corners) {
    const __m128 ends = _mm_movelh_ps(corners.first, corners.far);
    const __m128 low = _mm_min_ps(_mm_min_ps(ends, _mm_movehl_ps(ends, ends)),
                                  _mm_min_ps(corners.sides, _mm_movehl_ps(corners.sides, corners.sides)));
    const __m128 high = _mm_max_ps(_mm_max_ps(ends, _mm_movehl_ps(ends, ends)),
                                   _mm_max_ps(corners.sides, _mm_movehl_ps(corners.sides, corners.sides)));
    return Meets(clip, low, high);
}

/// The quad's corners, each in two stores: its place and picture, then its colour and manner, which are the lower two
/// lanes of `paint`.
[[gnu::always_inline]] inline void WriteQuad(Vertex* vertex, const Corners& corners, const Region& region,
                                             const Rect& part, __m128i paint) {
    static_assert(offsetof(Vertex, color) == 4 * sizeof(float) &&
                  offsetof(Vertex, manner) == offsetof(Vertex, color) + 4);
    const __m128 uv = _mm_loadu_ps(&region.uv.x);
    const __m128 scaled = _mm_mul_ps(_mm_movehl_ps(uv, uv), _mm_loadu_ps(&part.x));
    const __m128 low = _mm_add_ps(uv, scaled);
    const __m128 high = _mm_add_ps(low, _mm_movehl_ps(scaled, scaled));
    const __m128 both = _mm_movelh_ps(low, high);
    const __m128 places[] = {
        _mm_movelh_ps(corners.first, low), _mm_shuffle_ps(corners.sides, both, _MM_SHUFFLE(1, 2, 1, 0)),
        _mm_movelh_ps(corners.far, high), _mm_shuffle_ps(corners.sides, both, _MM_SHUFFLE(3, 0, 3, 2))};
    for (int i = 0; i < 4; ++i) {
        _mm_storeu_ps(&vertex[i].position.x, places[i]);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&vertex[i].color), paint);
    }
}

[[gnu::always_inline]] inline void WriteQuad(Vertex* vertex, const Corners& corners, const Region& region,
                                             const Rect& part, Color tint, const Brush& brush) {
    static_assert(sizeof(Color) == 4 * sizeof(float));
    WriteQuad(vertex, corners, region, part,
              _mm_unpacklo_epi32(PackLanes(_mm_mul_ps(_mm_loadu_ps(&brush.color.r), _mm_loadu_ps(&tint.r))),
                                 PackLanes(_mm_setr_ps(brush.flash, brush.grey, brush.night, brush.additive))));
}

} // namespace
#endif

/// Nearly all quads are of this kind, so it does not go through `Quad`.
void Painter::Stretch(const Region& region, const Rect& area, const Rect& part, const Brush& brush) const {
    // Asked first, so that nothing worked out below has to be kept across the call.
    Vertex* vertex = Device::AddQuad(region.texture, clip, night);
#if defined(__SSE2__)
    WriteQuad(vertex, CornersOf(transform, area), region, part, tint, brush);
#else
    const Color tinted = brush.color * tint;
    const std::uint32_t color = Pack(tinted.r, tinted.g, tinted.b, tinted.a);
    const std::uint32_t manner = Pack(brush.flash, brush.grey, brush.night, brush.additive);
    const Vec2 corner = transform.Point(area.Min());
    const Vec2 across = transform.xAxis * area.width;
    const Vec2 down = transform.yAxis * area.height;
    const Vec2 low = region.uv.Min() + region.uv.Size() * part.Min();
    const Vec2 high = low + region.uv.Size() * part.Size();
    vertex[0] = {corner, low, color, manner};
    vertex[1] = {corner + across, {high.x, low.y}, color, manner};
    vertex[2] = {corner + across + down, high, color, manner};
    vertex[3] = {corner + down, {low.x, high.y}, color, manner};
#endif
}

void Painter::Draw(Picture picture, Vec2 at, const Brush& brush) const {
    // A rig draws a picture for each bone, so this is `Stretch` with its test worked out here, from the very corners
    // that it writes.
    Picture::Data* const data = picture.data;
    if (!data || !(brush.color.a > 0) || !(tint.a > 0) || !(clip.width > 0) || !(clip.height > 0))
        return;
    const Rect area{at.x - data->pivot.x, at.y - data->pivot.y, data->size.x, data->size.y};
#if defined(__SSE2__)
    const Corners corners = CornersOf(transform, area);
    if (!Overlaps(clip, corners))
        return;
    const Region& region = data->Pixels();
    WriteQuad(Device::AddQuad(region.texture, clip, night), corners, region, whole, tint, brush);
#else
    if (Overlaps(clip, transform, area))
        Stretch(data->Pixels(), area, whole, brush);
#endif
}

Painter::Figure::Figure(const Painter& painter, const Brush& brush, int most)
    : painter(painter), brush(brush), shows(painter.tint.a > 0 && painter.clip.width > 0 && painter.clip.height > 0),
      left(most) {
#if defined(__SSE2__)
    // As `Pack` makes them: nought comes to a byte of nought, so the opacity and the flash are left out by a mask.
    static_assert(sizeof(Color) == 4 * sizeof(float));
    color = static_cast<std::uint32_t>(
                _mm_cvtsi128_si32(PackLanes(_mm_mul_ps(_mm_loadu_ps(&brush.color.r), _mm_loadu_ps(&painter.tint.r))))) &
            0xffffff;
    manner = Pack(brush.flash, brush.grey, brush.night, brush.additive);
    still = manner & ~0xffu;
#endif
}

#if defined(__SSE2__)
namespace {

/// A figure's quad at its frame, as `Draw` works it out at {0, 0}.
[[gnu::always_inline]] inline Corners CornersAt(const Affine& transform, const Affine& frame,
                                                const Picture::Data& data) {
    const Rect area{0.f - data.pivot.x, 0.f - data.pivot.y, data.size.x, data.size.y};
    // `transform * frame`, its axes four numbers at a time and its origin two, in the same steps.
    const __m128 outer = _mm_loadu_ps(&transform.xAxis.x);
    const __m128 x = _mm_movelh_ps(outer, outer);
    const __m128 y = _mm_movehl_ps(outer, outer);
    const __m128 inner = _mm_loadu_ps(&frame.xAxis.x);
    const __m128 at = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&frame.origin)));
    const __m128 axes = _mm_add_ps(_mm_mul_ps(x, _mm_shuffle_ps(inner, inner, _MM_SHUFFLE(2, 2, 0, 0))),
                                   _mm_mul_ps(y, _mm_shuffle_ps(inner, inner, _MM_SHUFFLE(3, 3, 1, 1))));
    const __m128 origin =
        _mm_add_ps(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&transform.origin))),
                   _mm_add_ps(_mm_mul_ps(x, _mm_shuffle_ps(at, at, _MM_SHUFFLE(0, 0, 0, 0))),
                              _mm_mul_ps(y, _mm_shuffle_ps(at, at, _MM_SHUFFLE(1, 1, 1, 1)))));
    return CornersOf(axes, origin, area);
}

} // namespace
#endif

void Painter::Figure::Draw(Picture picture, const Affine& frame, float alpha, bool flashes) {
    --left;
    Picture::Data* const data = picture.data;
    if (!data || !(alpha > 0) || !shows)
        return;
#if defined(__SSE2__)
    const Corners corners = CornersAt(painter.transform, frame, *data);
    if (!Overlaps(painter.clip, corners))
        return;
    if (alpha != lastAlpha) [[unlikely]] {
        // The opacity's byte, in the steps of `PackLanes`.
        const __m128 opacity = _mm_mul_ss(_mm_set_ss(alpha), _mm_set_ss(painter.tint.a));
        const __m128 clamped = _mm_min_ss(_mm_max_ss(opacity, _mm_setzero_ps()), _mm_set_ss(1));
        const auto byte = static_cast<std::uint32_t>(
            _mm_cvttss_si32(_mm_add_ss(_mm_mul_ss(clamped, _mm_set_ss(255)), _mm_set_ss(0.5f))));
        lastAlpha = alpha;
        paint[0] = (color | byte << 24) | std::uint64_t{still} << 32;
        paint[1] = (color | byte << 24) | std::uint64_t{manner} << 32;
    }
    // Where `Atlas::Use` would need its call, or the quad needs room, all is left to a call of its own, so that
    // nothing worked out here has to be kept across a call.
    const Region& region = data->region;
    if (!Atlas::InUse(region) || room == 0 || region.texture != texture) [[unlikely]]
        return Open(data, frame, flashes);
    WriteQuad(out, corners, region, whole, _mm_cvtsi64_si128(static_cast<long long>(paint[flashes])));
    out += 4;
    --room;
    ++written;
#else
    Brush own = brush;
    own.color.a = alpha;
    if (!flashes)
        own.flash = 0;
    painter.Within(frame).Draw(picture, {}, own);
#endif
}

void Painter::Figure::Open([[maybe_unused]] Picture::Data* data, [[maybe_unused]] const Affine& frame,
                           [[maybe_unused]] bool flashes) {
#if defined(__SSE2__)
    // As `Picture::Data::Pixels` asks; the picture is loaded where it is not in place.
    const bool ready = Atlas::Use(data->region);
    if (!ready)
        data->Load();
    if (!ready || room == 0 || data->region.texture != texture) {
        Add();
        texture = data->region.texture;
        out = Device::QuadRoom(texture, painter.clip, painter.night, std::max(left + 1, 1), room);
    }
    WriteQuad(out, CornersAt(painter.transform, frame, *data), data->region, whole,
              _mm_cvtsi64_si128(static_cast<long long>(paint[flashes])));
    out += 4;
    --room;
    ++written;
#endif
}

void Painter::Figure::Add() {
    if (written > 0)
        Device::AddQuads(written);
    written = 0;
    room = 0;
}

void Painter::Stretch(Picture picture, const Rect& area, const Brush& brush) const {
    if (picture && brush.color.a > 0 && Shows(area))
        Stretch(picture.data->Pixels(), area, whole, brush);
}

void Painter::StretchPart(Picture picture, const Rect& area, const Rect& part, const Brush& brush) const {
    if (!picture || !Shows(area))
        return;
    const Vec2 corner = area.Min() + area.Size() * part.Min();
    Stretch(picture.data->Pixels(), {corner.x, corner.y, area.width * part.width, area.height * part.height}, part,
            brush);
}

void Painter::Slice(const Region& region, const Rect& area, Border source, Border target, const Brush& brush) const {
    // Neighbours share their corners, so no seam can open between them. The lines of the grid are worked out once and
    // each corner is added up from them as `Affine::Point` does, to the same bits: a health bar is a slice, and a
    // crowded night has hundreds.
#if defined(__SSE2__)
    // The grid's lines, four across and four down: the start, the start and the end of the middle, and the end. The
    // picture's lines are made the same way, from 0 to 1. Only the grid's are kept over the call for its indices.
    static_assert(sizeof(Border) == 4 * sizeof(float));
    // Each from the starts, the ends of the first border, the starts of the second and the ends, across and down.
    const auto lines = [](__m128 starts, __m128 nears, __m128 fars, __m128 ends) {
        const __m128 outer = _mm_unpacklo_ps(starts, nears), inner = _mm_unpacklo_ps(fars, ends);
        return std::pair{_mm_movelh_ps(outer, inner), _mm_movehl_ps(inner, outer)};
    };
    const __m128 place = _mm_loadu_ps(&area.x), border = _mm_loadu_ps(&target.left);
    const __m128 starts = _mm_movelh_ps(place, place), ends = _mm_add_ps(starts, _mm_movehl_ps(place, place));
    const auto [xs, ys] =
        lines(starts, _mm_add_ps(starts, border), _mm_sub_ps(ends, _mm_movehl_ps(border, border)), ends);
    // The cells of a column that has width and a row that has height.
    const auto spans = [](__m128 grid) {
        return _mm_movemask_ps(_mm_cmplt_ps(grid, _mm_shuffle_ps(grid, grid, _MM_SHUFFLE(3, 3, 2, 1)))) & 7;
    };
    static constexpr unsigned rowsOf[8] = {0, 0007, 0070, 0077, 0700, 0707, 0770, 0777};
    const unsigned cells = static_cast<unsigned>(spans(xs)) * 0111 & rowsOf[spans(ys)];
    if (cells == 0)
        return;
    Vertex* const vertex = Device::AddGrid(region.texture, clip, night, cells);
    const __m128 part = _mm_loadu_ps(&source.left), ones = _mm_set1_ps(1);
    const auto [us, vs] = lines(_mm_setzero_ps(), part, _mm_sub_ps(ones, _mm_movehl_ps(part, part)), ones);
    const __m128 u = _mm_add_ps(_mm_set1_ps(region.uv.x), _mm_mul_ps(_mm_set1_ps(region.uv.width), us));
    const __m128 v = _mm_add_ps(_mm_set1_ps(region.uv.y), _mm_mul_ps(_mm_set1_ps(region.uv.height), vs));
    const __m128 axes = _mm_loadu_ps(&transform.xAxis.x);
    const __m128 xAxes = _mm_movelh_ps(axes, axes), yAxes = _mm_movehl_ps(axes, axes);
    const __m128 origin = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&transform.origin)));
    const __m128 origins = _mm_movelh_ps(origin, origin);
    const __m128 columns[] = {_mm_mul_ps(xAxes, _mm_unpacklo_ps(xs, xs)), _mm_mul_ps(xAxes, _mm_unpackhi_ps(xs, xs))};
    const __m128 uColumns[] = {u, _mm_movehl_ps(u, u)};
    const __m128 paint = _mm_castsi128_ps(
        _mm_unpacklo_epi32(PackLanes(_mm_mul_ps(_mm_loadu_ps(&brush.color.r), _mm_loadu_ps(&tint.r))),
                           PackLanes(_mm_setr_ps(brush.flash, brush.grey, brush.night, brush.additive))));
    // A row's corners two at a time, which are three stores: the first's place and picture, its colour and manner with
    // the second's place, then the second's picture, colour and manner.
    static_assert(sizeof(Vertex) == 24 && offsetof(Vertex, uv) == 8 && offsetof(Vertex, color) == 16);
    auto* out = reinterpret_cast<float*>(vertex);
    const auto row = [&]<int Row>(std::integral_constant<int, Row>) {
        const __m128 line = _mm_mul_ps(yAxes, _mm_shuffle_ps(ys, ys, _MM_SHUFFLE(Row, Row, Row, Row)));
        const __m128 height = _mm_shuffle_ps(v, v, _MM_SHUFFLE(Row, Row, Row, Row));
        for (int half = 0; half < 2; ++half, out += 12) {
            const __m128 places = _mm_add_ps(origins, _mm_add_ps(columns[half], line));
            const __m128 uvs = _mm_unpacklo_ps(uColumns[half], height);
            _mm_storeu_ps(out, _mm_movelh_ps(places, uvs));
            _mm_storeu_ps(out + 4, _mm_shuffle_ps(paint, places, _MM_SHUFFLE(3, 2, 1, 0)));
            _mm_storeu_ps(out + 8, _mm_shuffle_ps(uvs, paint, _MM_SHUFFLE(1, 0, 3, 2)));
        }
    };
    row(std::integral_constant<int, 0>{});
    row(std::integral_constant<int, 1>{});
    row(std::integral_constant<int, 2>{});
    row(std::integral_constant<int, 3>{});
#else
    const float xs[] = {area.x, area.x + target.left, area.Max().x - target.right, area.Max().x};
    const float ys[] = {area.y, area.y + target.top, area.Max().y - target.bottom, area.Max().y};
    const float us[] = {0, source.left, 1 - source.right, 1};
    const float vs[] = {0, source.top, 1 - source.bottom, 1};
    unsigned cells = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (xs[x] < xs[x + 1] && ys[y] < ys[y + 1])
                cells |= 1u << (3 * y + x);
    if (cells == 0)
        return;
    Vec2 across[4], down[4];
    float u[4], v[4];
    for (int i = 0; i < 4; ++i) {
        across[i] = transform.xAxis * xs[i];
        down[i] = transform.yAxis * ys[i];
        u[i] = region.uv.x + region.uv.width * us[i];
        v[i] = region.uv.y + region.uv.height * vs[i];
    }
    const Color plain = brush.color * tint;
    const std::uint32_t color = Pack(plain.r, plain.g, plain.b, plain.a);
    const std::uint32_t manner = Pack(brush.flash, brush.grey, brush.night, brush.additive);
    Vertex* const vertex = Device::AddGrid(region.texture, clip, night, cells);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            vertex[4 * y + x] = {transform.origin + (across[x] + down[y]), {u[x], v[y]}, color, manner};
#endif
}

void Painter::Slice(Picture picture, const Rect& area, const Brush& brush, float borderScale) const {
    if (!picture || !Shows(area))
        return;
    const auto [left, top, right, bottom] = picture.GetBorder();
    const Vec2 size = picture.Size();
    const float across = std::min(borderScale, Fraction(area.width, left + right));
    const float down = std::min(borderScale, Fraction(area.height, top + bottom));
    Slice(picture.data->Pixels(), area, {left / size.x, top / size.y, right / size.x, bottom / size.y},
          {left * across, top * down, right * across, bottom * down}, brush);
}

void Painter::StretchSector(Picture picture, const Rect& area, float start, float sweep, const Brush& brush) const {
    if (!picture || !Shows(area))
        return;
    const Region& region = picture.data->Pixels();
    const auto corner = [&](Vec2 uv) { return Corner{area.Min() + area.Size() * uv, uv}; };
    const auto onEdge = [&](float turns) {
        const Vec2 way = Vec2::FromAngle(turns * 360 - 90);
        return corner(Vec2{0.5f, 0.5f} + way * (0.5f / std::max(std::abs(way.x), std::abs(way.y))));
    };
    sweep = std::clamp(sweep, -1.f, 1.f);
    float from = std::fmod(std::min(start, start + sweep), 1.f);
    // One triangle for each eighth of a turn, since every corner of the area lies on such a line.
    for (const float end = from + std::abs(sweep); from < end;) {
        const float to = std::min(end, (std::floor(from * 8) + 1) / 8);
        Quad(region, {corner({0.5f, 0.5f}), onEdge(from), onEdge(to), onEdge(to)}, brush);
        from = to;
    }
}

void Painter::Fill(const Rect& area, const Brush& brush) const {
    if (brush.color.a > 0 && Shows(area))
        Stretch(Solid(), area, {0.5f, 0.5f, 0, 0}, brush);
}

void Painter::FillRounded(const Rect& area, float radius, const Brush& brush) const {
    radius = std::min({radius, area.width / 2, area.height / 2});
    if (brush.color.a > 0 && radius >= 0 && Shows(area))
        Slice(Disc(), area, {0.5f, 0.5f, 0.5f, 0.5f}, {radius, radius, radius, radius}, brush);
}

namespace {

/// An inset from an ellipse's edge, and the opacity there.
struct Inset {
    float depth = 0;
    float alpha = 0;
};

/// What a painter holds that the rings are written with.
struct RingFrame {
    const Affine& transform;
    const Rect& clip;
    Color tint;
    bool night = false;
    float pixelScale = 1;
};

/// A circle of a ring's corners, `transform.Point(centre + corner * reach)` for each, all with the same picture, colour
/// and manner. Four are worked out side by side where the processor can, in the same steps, to the same bits.
void Circle(Vertex* out, Polygon polygon, const Affine& transform, Vec2 centre, Vec2 reach, const Vertex& like) {
    const int sides = polygon.sides;
#if defined(__SSE2__)
    static_assert(offsetof(Vertex, uv) == sizeof(Vec2) && sizeof(Vertex) == sizeof(Vec2) + 16);
    const __m128 xx = _mm_set1_ps(transform.xAxis.x), xy = _mm_set1_ps(transform.xAxis.y);
    const __m128 yx = _mm_set1_ps(transform.yAxis.x), yy = _mm_set1_ps(transform.yAxis.y);
    const __m128 ox = _mm_set1_ps(transform.origin.x), oy = _mm_set1_ps(transform.origin.y);
    const __m128 cx = _mm_set1_ps(centre.x), cy = _mm_set1_ps(centre.y);
    const __m128 rx = _mm_set1_ps(reach.x), ry = _mm_set1_ps(reach.y);
    // What follows a corner's place: the picture, the colour and the manner.
    const __m128i rest = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&like.uv));
    // The places of four corners, as two pairs.
    const auto four = [&](const float* corners) {
        const __m128 x = _mm_add_ps(cx, _mm_mul_ps(_mm_loadu_ps(corners), rx));
        const __m128 y = _mm_add_ps(cy, _mm_mul_ps(_mm_loadu_ps(corners + 4), ry));
        const __m128 across = _mm_add_ps(ox, _mm_add_ps(_mm_mul_ps(xx, x), _mm_mul_ps(yx, y)));
        const __m128 down = _mm_add_ps(oy, _mm_add_ps(_mm_mul_ps(xy, x), _mm_mul_ps(yy, y)));
        return std::pair{_mm_unpacklo_ps(across, down), _mm_unpackhi_ps(across, down)};
    };
    const auto write = [&](Vertex& at, __m128 pair, bool second) {
        if (second)
            _mm_storeh_pi(reinterpret_cast<__m64*>(&at.position), pair);
        else
            _mm_storel_pi(reinterpret_cast<__m64*>(&at.position), pair);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&at.uv), rest);
    };
    const float* corners = polygon.fours;
    for (const float* const end = corners + 2 * (sides & ~3); corners != end; corners += 8, out += 4) {
        const auto [low, high] = four(corners);
        write(out[0], low, false);
        write(out[1], low, true);
        write(out[2], high, false);
        write(out[3], high, true);
    }
    if (const int left = sides & 3) {
        const auto [low, high] = four(corners);
        write(out[0], low, false);
        if (left > 1)
            write(out[1], low, true);
        if (left > 2)
            write(out[2], high, false);
    }
#else
    for (int i = 0; i < sides; ++i, ++out) {
        *out = like;
        out->position = transform.Point(centre + polygon[i] * reach);
    }
#endif
}

/// The rings between each inset and the next, each in bands of its own whose colour carries the opacity: the way of an
/// ellipse whose inner edges would cross, and what the one band below is checked against.
template <std::size_t Count>
void Rings(const RingFrame& frame, Vec2 centre, Vec2 radii, const Inset (&insets)[Count], const Brush& brush) {
    static_assert(Count >= 2);
    const Region& region = Solid();
    const Polygon polygon = PolygonOf(Sides(radii, frame.pixelScale));
    Vertex* const vertices =
        Device::AddBands(region.texture, frame.clip, frame.night, static_cast<int>(Count), polygon.sides);
    const std::uint32_t manner = Pack(brush.flash, brush.grey, brush.night, brush.additive);
    const Vec2 uv = region.uv.Min() + region.uv.Size() * Vec2{0.5f, 0.5f};
    Vec2 reach[Count];
    Vertex like[Count];
    for (std::size_t i = 0; i < Count; ++i) {
        reach[i] = {std::max(0.f, radii.x - insets[i].depth), std::max(0.f, radii.y - insets[i].depth)};
        const Color color = Color{1, 1, 1, insets[i].alpha} * brush.color * frame.tint;
        like[i] = {{}, uv, Pack(color.r, color.g, color.b, color.a), manner};
    }
    for (std::size_t i = 0; i < Count; ++i)
        Circle(vertices + i * static_cast<std::size_t>(polygon.sides), polygon, frame.transform, centre, reach[i],
               like[i]);
}

bool bandedRings = false;

/// An ellipse's edge in to `depth`, as one band of shared corners whose opacity the shader works out from the depths
/// that its corners carry (`Device::RingPlace`): nought on the edge, whole a pixel in, and for a stroke nought again
/// at `depth`, a pixel on from where it is whole. Rings come by the hundred on a crowded night, most of them the marks
/// under the characters, and this writes two circles of corners and a band where separate bands took four and three.
/// Along each corner's line the depth runs evenly between the circles, as long as neither radius is less than
/// `depth`, which the caller sees to.
void Band(const RingFrame& frame, Vec2 centre, Vec2 radii, float depth, bool stroke, const Brush& brush) {
    const Region& region = Solid();
    const Polygon polygon = PolygonOf(Sides(radii, frame.pixelScale));
    Vertex* const vertices = Device::AddBands(region.texture, frame.clip, frame.night, 2, polygon.sides);
    const float pixels = depth * frame.pixelScale;
    const Color color = brush.color * frame.tint;
    const Vertex edge{{},
                      Device::RingPlace(0, stroke ? pixels : 1),
                      Pack(color.r, color.g, color.b, color.a),
                      Pack(brush.flash, brush.grey, brush.night, brush.additive)};
    Vertex inner = edge;
    inner.uv = Device::RingPlace(pixels, stroke ? 0 : 1);
    Circle(vertices, polygon, frame.transform, centre, radii, edge);
    Circle(vertices + polygon.sides, polygon, frame.transform, centre, {radii.x - depth, radii.y - depth}, inner);
}

} // namespace

void Painter::DrawRingsInBands(bool banded) {
    bandedRings = banded;
}

void Painter::FillEllipse(Vec2 centre, Vec2 radii, const Brush& brush) const {
    if (brush.color.a <= 0 || !Shows(Rect::Around(centre, radii * 2)))
        return;
    FillShownEllipse(centre, radii, PixelScale(), brush);
}

void Painter::StrokeEllipse(Vec2 centre, Vec2 radii, float thickness, const Brush& brush) const {
    if (brush.color.a <= 0 || !Shows(Rect::Around(centre, radii * 2)))
        return;
    StrokeShownEllipse(centre, radii, thickness, PixelScale(), brush);
}

void Painter::FillAndStrokeEllipse(Vec2 centre, Vec2 radii, float thickness, const Brush& fill,
                                   const Brush& line) const {
    // A mark under a character is both, and both ask the same of the painter.
    if ((fill.color.a <= 0 && line.color.a <= 0) || !Shows(Rect::Around(centre, radii * 2)))
        return;
    const float pixelScale = PixelScale();
    if (!(fill.color.a <= 0))
        FillShownEllipse(centre, radii, pixelScale, fill);
    if (!(line.color.a <= 0))
        StrokeShownEllipse(centre, radii, thickness, pixelScale, line);
}

void Painter::FillShownEllipse(Vec2 centre, Vec2 radii, float pixelScale, const Brush& brush) const {
    const float pixel = Fraction(1, pixelScale);
    if (std::max(radii.x, radii.y) < 32 * pixel)
        return Stretch(Disc(), Rect::Around(centre, radii * 2), whole, brush);
    const RingFrame frame{transform, clip, tint, night, pixelScale};
    // The band runs in to the shorter radius, where the inner circle is a line through the middle.
    if (const float depth = std::min(radii.x, radii.y); depth >= pixel && !bandedRings)
        return Band(frame, centre, radii, depth, false, brush);
    Rings(frame, centre, radii, {{0, 0}, {pixel, 1}, {std::max(radii.x, radii.y), 1}}, brush);
}

void Painter::StrokeShownEllipse(Vec2 centre, Vec2 radii, float thickness, float pixelScale, const Brush& brush) const {
    const float pixel = Fraction(1, pixelScale);
    thickness = std::max(thickness, pixel);
    const RingFrame frame{transform, clip, tint, night, pixelScale};
    if (thickness + pixel <= std::min(radii.x, radii.y) && !bandedRings)
        return Band(frame, centre, radii, thickness + pixel, true, brush);
    Rings(frame, centre, radii, {{0, 0}, {pixel, 1}, {thickness, 1}, {thickness + pixel, 0}}, brush);
}

void Painter::Glow(Vec2 centre, Vec2 radii, const Brush& brush) const {
    if (const Rect area = Rect::Around(centre, radii * 2); brush.color.a > 0 && Shows(area))
        Stretch(Haze(), area, whole, brush);
}

void Painter::Ribbon(std::span<const RibbonPoint> points, const Brush& brush) const {
    const Region& region = SoftDisc();
    Corner left, right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        const Vec2 along =
            (points[std::min(i + 1, points.size() - 1)].position - points[i ? i - 1 : 0].position).Normalized();
        // The soft edges take up a part of the band, which is made that much wider.
        const Vec2 aside = Vec2{-along.y, along.x} * (point.width * 0.7f);
        const Corner nextLeft{point.position + aside, {0.5f, 0}, point.color};
        const Corner nextRight{point.position - aside, {0.5f, 1}, point.color};
        if (i > 0)
            Quad(region, {left, nextLeft, nextRight, right}, brush);
        left = nextLeft;
        right = nextRight;
    }
}

} // namespace engine
