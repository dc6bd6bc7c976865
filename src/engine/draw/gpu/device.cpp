#include "engine/draw/gpu/device.h"

#include "platform/clock.h"
#include "platform/window.h"

#include <array>
#include <bit>
#include <chrono>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <fmt/format.h>

namespace engine::Device {
namespace {

/// Light is smooth, so a coarse map of it will do.
constexpr int lightMapWidth = 320;
constexpr int lightMapHeight = 180;

constexpr const char* vertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
attribute vec4 manner;
uniform vec2 screen;
varying vec4 places;
varying vec4 tint;
varying vec4 how;
void main() {
    vec2 onScreen = vec2(position.x / screen.x, 1.0 - position.y / screen.y);
    gl_Position = vec4(onScreen * 2.0 - 1.0, 0.0, 1.0);
    places = vec4(uv, onScreen);
    tint = color;
    how = manner;
})";

// Colours are premultiplied, so an additive quad is simply one that covers nothing. A ring's band has places below
// nought, its depths from each edge (`RingPlace`), and is white as far as they cover it.
// A light brings more of its own hue than a real one would, or on grass every light would be green.
constexpr const char* fragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
uniform sampler2D lights;
uniform vec4 night;
varying highp vec4 places;
varying vec4 tint;
varying vec4 how;
const vec3 luma = vec3(0.3, 0.59, 0.11);
void main() {
    vec4 texel = texture2D(picture, places.xy, -0.6);
    float ring = clamp(min(-places.x, -places.y) - 1.0, 0.0, 1.0);
    texel = places.x < 0.0 ? vec4(ring) : texel;
    vec3 rgb = texel.rgb * tint.rgb;
    rgb = mix(rgb, vec3(dot(rgb, luma)), how.y);
#ifdef NIGHT
    vec3 light = texture2D(lights, places.zw).rgb;
    vec3 moonlit = rgb * night.rgb * (1.0 - 0.5 * max(light.r, light.b));
    vec3 lamplit = light * (0.74 * mix(rgb, vec3(dot(rgb, luma)), 0.4) + 0.12 * texel.a);
    rgb = mix(rgb, min(moonlit + lamplit, texel.a), night.a * how.z);
#endif
    rgb = mix(rgb, vec3(texel.a), how.x);
    gl_FragColor = vec4(rgb, texel.a * (1.0 - how.w)) * tint.a;
})";

using Index = std::uint16_t;

/// Its indices count from its first corner, and run up to the next batch's first.
struct Batch {
    TextureId texture;
    Rect clip;
    int firstCorner;
    int firstIndex;
    /// Filled in by `Submit`.
    int indexCount;
    bool night;
};

struct State {
    SDL_GLContext context = nullptr;
    bool waitsForDisplay = false;
    /// Version 2 alone cannot end a chain of levels early, and goes without.
    bool hasLevels = false;
    GLint largestTexture = 0;
    GLuint dayProgram = 0;
    /// Linked when the first night is drawn, which the first screens never are.
    GLuint nightProgram = 0;
    GLuint lightMap = 0;
    GLuint lightTarget = 0;

    Scenery scenery;
    /// Only ever grow; the counts say how much of them is this frame's. A quad holds the indices of its corners, so
    /// quads that touch can share them, as the bands of a ring do, most of a crowded night's quads.
    std::vector<Vertex> vertices;
    int cornerCount = 0;
    std::vector<Index> indices;
    int indexCount = 0;
    std::vector<Batch> batches;
    std::size_t lightBatches = 0;
    /// The last batch, which the next quads may join; none at the start of the lights and of the screen's quads.
    Batch* open = nullptr;
    /// The sizes of `vertices` and `indices`.
    int cornerRoom = 0;
    int indexRoom = 0;
    TextureTime inTextureCalls;
} state;

/// Counts the time until it goes as the driver's.
class InDriver {
public:
    InDriver() : cpu(platform::Clock::ThreadMilliseconds()), real(std::chrono::steady_clock::now()) {}
    InDriver(const InDriver&) = delete;
    ~InDriver() {
        state.inTextureCalls.cpuMilliseconds += platform::Clock::ThreadMilliseconds() - cpu;
        state.inTextureCalls.realMilliseconds +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - real).count();
    }

private:
    double cpu;
    std::chrono::steady_clock::time_point real;
};

[[noreturn]] void Fail(std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot start the graphics (OpenGL ES 2): {}.", reason));
}

GLuint Link(const char* defines) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        const char* sources[] = {defines, source};
        glShaderSource(shader, 2, sources, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    for (GLuint index = 0; const char* attribute : {"position", "uv", "color", "manner"})
        glBindAttribLocation(program, index++, attribute);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Fail(log);
    }
    return program;
}

GLuint NewTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return texture;
}

void CreateBuffers() {
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    for (GLuint attribute = 0; attribute < 4; ++attribute)
        glEnableVertexAttribArray(attribute);

    state.lightMap = NewTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, lightMapWidth, lightMapHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &state.lightTarget);
    glBindFramebuffer(GL_FRAMEBUFFER, state.lightTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, state.lightMap, 0);
}

void Use(GLuint program) {
    const Scenery& scenery = state.scenery;
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screen"), scenery.width, scenery.height);
    glUniform1i(glGetUniformLocation(program, "lights"), 1);
    glUniform4f(glGetUniformLocation(program, "night"), scenery.nightColor.r, scenery.nightColor.g,
                scenery.nightColor.b, scenery.night);
}

GLuint NightProgram() {
    if (!state.nightProgram)
        state.nightProgram = Link("#define NIGHT\n");
    return state.nightProgram;
}

void Draw(const Batch& batch) {
    const auto at = [&](std::size_t member) {
        return reinterpret_cast<const void*>(batch.firstCorner * sizeof(Vertex) + member);
    };
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, manner)));
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(Index)));
}

void Aim(GLuint target, int width, int height, Color clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

void Start() {
    if (state.context)
        return;
    state.context = SDL_GL_CreateContext(platform::Window::Handle());
    if (!state.context)
        Fail(SDL_GetError());
    state.waitsForDisplay = SDL_GL_SetSwapInterval(1) == 0;
    state.hasLevels = !std::strstr(reinterpret_cast<const char*>(glGetString(GL_VERSION)), "ES 2");
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &state.largestTexture);
    state.dayProgram = Link("");
    CreateBuffers();
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

void Stop() {
    if (state.context)
        SDL_GL_DeleteContext(state.context);
    state = {};
}

bool WaitsForDisplay() {
    return state.waitsForDisplay;
}

int LargestTexture() {
    return state.largestTexture;
}

TextureId CreateTexture(int width, int height) {
    const InDriver timed;
    const GLuint texture = NewTexture();
    if (state.hasLevels) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, Levels - 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    for (int level = 0; level < (state.hasLevels ? Levels : 1); ++level)
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, width >> level, height >> level, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    return texture;
}

void Upload(TextureId texture, int x, int y, Bitmap bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    for (int level = 0; level < (state.hasLevels ? Levels : 1); ++level) {
        if (level > 0)
            Halve(bitmap);
        const InDriver timed;
        glTexSubImage2D(GL_TEXTURE_2D, level, x >> level, y >> level, bitmap.width, bitmap.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
}

// Two pixels side by side are read at once, and two channels of both are summed at a time, each with a spare byte to
// carry into. Where the processor has vectors, four pixels are made at a time from eight, each channel in 16 bits.
void Halve(Bitmap& bitmap) {
    const int stride = bitmap.width;
    bitmap.width /= 2;
    bitmap.height /= 2;
    std::uint32_t* out = bitmap.pixels.data();
    constexpr std::uint64_t mask = 0x00ff00ff00ff00ff;
    // The sums of a channel of the left and the right pixel, in the low and the high half, come together.
    const auto mean = [](std::uint64_t sums) {
        return static_cast<std::uint32_t>((sums + (sums >> 32) + 0x00020002) >> 2) & 0x00ff00ffu;
    };
#if defined(__SSE2__)
    // The means of two pairs side by side, from four pixels of a row and the four below them.
    const auto means = [stride](const std::uint32_t* from) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + stride));
        // The first two pixels' columns, then the last two's.
        const __m128i first = _mm_add_epi16(_mm_unpacklo_epi8(above, zero), _mm_unpacklo_epi8(below, zero));
        const __m128i last = _mm_add_epi16(_mm_unpackhi_epi8(above, zero), _mm_unpackhi_epi8(below, zero));
        const __m128i sums = _mm_add_epi16(_mm_unpacklo_epi64(first, last), _mm_unpackhi_epi64(first, last));
        return _mm_srli_epi16(_mm_add_epi16(sums, _mm_set1_epi16(2)), 2);
    };
#endif
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint32_t* in = bitmap.pixels.data() + 2 * y * stride;
        int x = 0;
#if defined(__SSE2__)
        // All eight are read before the four are written, which may fall on them.
        for (; x + 4 <= bitmap.width; x += 4, in += 8, out += 4) {
            const __m128i left = means(in), right = means(in + 4);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(left, right));
        }
#endif
        for (; x < bitmap.width; ++x, in += 2) {
            std::uint64_t above = 0, below = 0;
            std::memcpy(&above, in, sizeof above);
            std::memcpy(&below, in + stride, sizeof below);
            *out++ = mean((above & mask) + (below & mask)) | mean((above >> 8 & mask) + (below >> 8 & mask)) << 8;
        }
    }
}

TextureId Enlarge(TextureId texture, int width, int height, int newWidth, int newHeight) {
    const TextureId larger = CreateTexture(newWidth, newHeight);
    const InDriver timed;
    GLuint source = 0;
    glGenFramebuffers(1, &source);
    glBindFramebuffer(GL_FRAMEBUFFER, source);
    for (int level = 0; level < (state.hasLevels ? Levels : 1); ++level) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
        glCopyTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, width >> level, height >> level);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &source);
    return larger;
}

void DeleteTexture(TextureId texture) {
    const InDriver timed;
    glDeleteTextures(1, &texture);
}

TextureTime TakeTextureTime() {
    return std::exchange(state.inTextureCalls, {});
}

void BeginFrame(const Scenery& scenery) {
    state.scenery = scenery;
    state.cornerCount = 0;
    state.indexCount = 0;
    state.batches.clear();
    state.lightBatches = 0;
    state.open = nullptr;
}

void EndLights() {
    state.lightBatches = state.batches.size();
    state.open = nullptr;
}

namespace {

/// Where a piece of the frame's corners and indices goes, and the index of its first corner in its batch.
struct Piece {
    Vertex* corners;
    Index* indices;
    unsigned first;
};

/// As `==` compares them, all four at once where the processor can.
bool SameClip(const Rect& one, const Rect& other) {
#if defined(__SSE2__)
    static_assert(sizeof(Rect) == 4 * sizeof(float));
    return _mm_movemask_ps(_mm_cmpeq_ps(_mm_loadu_ps(&one.x), _mm_loadu_ps(&other.x))) == 0xf;
#else
    return one == other;
#endif
}

/// Whether `corners` more may join the batch, which its indices still reach.
bool Joins(const Batch* open, TextureId texture, const Rect& clip, bool night, int corners) {
    return open && open->texture == texture && open->night == night &&
           state.cornerCount - open->firstCorner <= CornersInBatch - corners && SameClip(open->clip, clip);
}

/// Whether the next `corners` and `indices` join the open batch, and the frame's buffers have room for them.
[[gnu::always_inline]] inline bool Fits(TextureId texture, const Rect& clip, bool night, int corners, int indices) {
    return Joins(state.open, texture, clip, night, corners) && state.cornerCount + corners <= state.cornerRoom &&
           state.indexCount + indices <= state.indexRoom;
}

/// Opens a batch for them or makes room for them, where they do not fit; out of the way of the quads that do.
[[gnu::noinline]] void Prepare(TextureId texture, const Rect& clip, bool night, int corners, int indices) {
    if (!Joins(state.open, texture, clip, night, corners))
        state.open = &state.batches.emplace_back(Batch{texture, clip, state.cornerCount, state.indexCount, 0, night});
    if (state.cornerCount + corners > state.cornerRoom)
        state.vertices.resize(static_cast<std::size_t>(state.cornerRoom = state.cornerCount + corners + 4096));
    if (state.indexCount + indices > state.indexRoom)
        state.indices.resize(static_cast<std::size_t>(state.indexRoom = state.indexCount + indices + 6144));
}

/// The next corners and indices, which fit.
[[gnu::always_inline]] inline Piece Take(int corners, int indices) {
    const Piece piece{state.vertices.data() + state.cornerCount, state.indices.data() + state.indexCount,
                      static_cast<unsigned>(state.cornerCount - state.open->firstCorner)};
    state.cornerCount += corners;
    state.indexCount += indices;
    return piece;
}

/// A quad's two triangles as six indices, from its four corners in order round it: the first, second and third, then
/// the first, third and fourth. They are held four in one word and two in another, 16 bits each, so that the same
/// quad further on, such as the next of a band, whose corners are each the one after, is one addition away. No index
/// reaches 65536, so none carries into its neighbour.
class QuadIndices {
public:
    QuadIndices(unsigned first, unsigned second, unsigned third, unsigned fourth)
        : head(first + (second << 16) + (std::uint64_t{third} << 32) + (std::uint64_t{first} << 48)),
          tail(third + (fourth << 16)) {}

    /// Moves every corner on by `count`.
    void Add(unsigned count) {
        head += count * std::uint64_t{0x0001000100010001};
        tail += count * 0x00010001u;
    }

    void WriteTo(Index* at) const {
        static_assert(std::endian::native == std::endian::little);
        std::memcpy(at, &head, sizeof head);
        std::memcpy(at + 4, &tail, sizeof tail);
    }

private:
    std::uint64_t head;
    std::uint32_t tail;
};

[[gnu::noinline]] Vertex* AddQuadSlowly(TextureId texture, const Rect& clip, bool night);

} // namespace

// Nearly every quad joins the open batch, and goes through no further call.
Vertex* AddQuad(TextureId texture, const Rect& clip, bool night) {
    if (!Fits(texture, clip, night, 4, 6)) [[unlikely]]
        return AddQuadSlowly(texture, clip, night);
    const Piece piece = Take(4, 6);
    QuadIndices quad(0, 1, 2, 3);
    quad.Add(piece.first);
    quad.WriteTo(piece.indices);
    return piece.corners;
}

namespace {

Vertex* AddQuadSlowly(TextureId texture, const Rect& clip, bool night) {
    Prepare(texture, clip, night, 4, 6);
    return AddQuad(texture, clip, night);
}

} // namespace

namespace {

/// How many indices past its own a piece's vector stores may write, where the processor has them.
constexpr int VectorsPast([[maybe_unused]] int past) {
#if defined(__SSE2__)
    return past;
#else
    return 0;
#endif
}

/// `Take`, once the piece fits with room for `past` indices more, which it may write and the next piece writes over.
[[gnu::always_inline]] inline Piece TakeWithRoomPast(TextureId texture, const Rect& clip, bool night, int corners,
                                                     int indices, int past) {
    if (!Fits(texture, clip, night, corners, indices + past))
        Prepare(texture, clip, night, corners, indices + past);
    return Take(corners, indices);
}

} // namespace

// The first quad is given room as `AddQuad` would give it, and the others only where they would each have joined the
// same batch after it, so that the batches come out as they would one quad at a time.
Vertex* QuadRoom(TextureId texture, const Rect& clip, bool night, int most, int& granted) {
    if (!Fits(texture, clip, night, 4, 6)) [[unlikely]]
        Prepare(texture, clip, night, 4, 6);
    granted = most > 1 && Fits(texture, clip, night, 4 * most, 6 * most) ? most : 1;
    return state.vertices.data() + state.cornerCount;
}

void AddQuads(int count) {
    const Piece piece = Take(4 * count, 6 * count);
    QuadIndices quad(0, 1, 2, 3);
    quad.Add(piece.first);
    for (Index* at = piece.indices; at != piece.indices + 6 * count; at += 6) {
        quad.WriteTo(at);
        quad.Add(4);
    }
}

Vertex* AddBands(TextureId texture, const Rect& clip, bool night, int circles, int sides) {
    const int corners = circles * sides, indices = 6 * (circles - 1) * sides;
    // A band's sides are written four at a time, and the last four may run three sides past its end: into the next
    // band, which is written after it, or into room that is asked for here but not taken.
    const Piece piece = TakeWithRoomPast(texture, clip, night, corners, indices, VectorsPast(18));
    Index* at = piece.indices;
    for (int band = 0; band + 1 < circles; ++band) {
        const unsigned first = piece.first + static_cast<unsigned>(band * sides);
        const unsigned next = first + static_cast<unsigned>(sides);
        Index* const end = at + 6 * sides;
#if defined(__SSE2__)
        // Four sides are 24 indices, three stores of eight, and the next four are the same, each index on by four. An
        // index is the side's first corner or the one after, on this circle or the next.
        static_assert(sizeof(Index) == 2);
        const __m128i firsts = _mm_set1_epi16(static_cast<short>(first));
        const __m128i circle = _mm_set1_epi16(static_cast<short>(sides));
        const auto eight = [&](__m128i along, __m128i onNext) {
            return _mm_add_epi16(_mm_add_epi16(firsts, along), _mm_and_si128(onNext, circle));
        };
        __m128i stores[] = {
            eight(_mm_setr_epi16(0, 1, 1, 0, 1, 0, 1, 2), _mm_setr_epi16(0, 0, -1, 0, -1, -1, 0, 0)),
            eight(_mm_setr_epi16(2, 1, 2, 1, 2, 3, 3, 2), _mm_setr_epi16(-1, 0, -1, -1, 0, 0, -1, 0)),
            eight(_mm_setr_epi16(3, 2, 3, 4, 4, 3, 4, 3), _mm_setr_epi16(-1, -1, 0, 0, -1, 0, -1, -1)),
        };
        const __m128i onByFour = _mm_set1_epi16(4);
        for (; at < end; at += 24)
            for (int i = 0; i < 3; ++i) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 8 * i), stores[i]);
                stores[i] = _mm_add_epi16(stores[i], onByFour);
            }
#else
        QuadIndices quad(first, first + 1, next + 1, next);
        for (; at + 6 < end; at += 6) {
            quad.WriteTo(at);
            quad.Add(1);
        }
#endif
        // The last side closes the band on its first corners, over what may have been written there.
        at = end;
        QuadIndices(next - 1, first, next, next + static_cast<unsigned>(sides) - 1).WriteTo(end - 6);
    }
    return piece.corners;
}

Vertex* AddGrid(TextureId texture, const Rect& clip, bool night, unsigned cells) {
    constexpr int corners = 16;
    static constexpr auto quadsOf = [] {
        std::array<unsigned char, 512> counts{};
        for (unsigned set = 0; set < counts.size(); ++set)
            counts[set] = static_cast<unsigned char>(std::popcount(set));
        return counts;
    }();
    const int indices = 6 * quadsOf[cells & 511];
    // Each cell's six indices are written as eight, and the last cell's two more go into room asked for here.
    const Piece piece = TakeWithRoomPast(texture, clip, night, corners, indices, VectorsPast(2));
    Index* at = piece.indices;
#if defined(__SSE2__)
    // A cell's quad from the grid's first corner: its own first, the one after, and those below them.
    alignas(16) static constexpr Index quads[9][8] = {
        {0, 1, 5, 0, 5, 4},    {1, 2, 6, 1, 6, 5},     {2, 3, 7, 2, 7, 6},
        {4, 5, 9, 4, 9, 8},    {5, 6, 10, 5, 10, 9},   {6, 7, 11, 6, 11, 10},
        {8, 9, 13, 8, 13, 12}, {9, 10, 14, 9, 14, 13}, {10, 11, 15, 10, 15, 14},
    };
    const __m128i first = _mm_set1_epi16(static_cast<short>(piece.first));
    for (unsigned left = cells; left != 0; left &= left - 1, at += 6)
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(at),
            _mm_add_epi16(first, _mm_load_si128(reinterpret_cast<const __m128i*>(quads[std::countr_zero(left)]))));
#else
    for (unsigned cell = 0; cell < 9; ++cell)
        if (cells >> cell & 1) {
            const unsigned first = piece.first + cell / 3 * 4 + cell % 3;
            QuadIndices(first, first + 1, first + 5, first + 4).WriteTo(at);
            at += 6;
        }
#endif
    return piece.corners;
}

int BatchCount() {
    return static_cast<int>(state.batches.size());
}

int QuadCount() {
    return state.indexCount / 6;
}

void Submit() {
    const Scenery& scenery = state.scenery;
    for (std::size_t i = 0; i < state.batches.size(); ++i)
        state.batches[i].indexCount =
            (i + 1 < state.batches.size() ? state.batches[i + 1].firstIndex : state.indexCount) -
            state.batches[i].firstIndex;
    const std::span<const Batch> batches = state.batches;
    glBufferData(GL_ARRAY_BUFFER, state.cornerCount * sizeof(Vertex), state.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, state.indexCount * sizeof(Index), state.indices.data(), GL_STREAM_DRAW);
    Use(state.dayProgram);

    if (scenery.night > 0) {
        // Overlapping lights approach white without ever burning out.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        Aim(state.lightTarget, lightMapWidth, lightMapHeight, {0, 0, 0});
        for (const Batch& batch : batches.first(state.lightBatches))
            Draw(batch);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, state.lightMap);
        glActiveTexture(GL_TEXTURE0);
    }

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Aim(0, scenery.width, scenery.height, scenery.background);
    glEnable(GL_SCISSOR_TEST);
    bool night = false;
    for (const Batch& batch : batches.subspan(state.lightBatches)) {
        if (std::exchange(night, batch.night) != batch.night)
            Use(night ? NightProgram() : state.dayProgram);
        const int left = RoundToInt(batch.clip.x);
        const int bottom = RoundToInt(batch.clip.Max().y);
        glScissor(left, scenery.height - bottom, RoundToInt(batch.clip.Max().x) - left,
                  bottom - RoundToInt(batch.clip.y));
        Draw(batch);
    }
}

void Show() {
    SDL_GL_SwapWindow(platform::Window::Handle());
}

std::vector<std::uint8_t> ReadPixels() {
    const int height = state.scenery.height;
    const std::ptrdiff_t stride = state.scenery.width * 4;
    std::vector<std::uint8_t> pixels(stride * height);
    glReadPixels(0, 0, state.scenery.width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + y * stride, pixels.begin() + (y + 1) * stride,
                         pixels.end() - (y + 1) * stride);
    return pixels;
}

} // namespace engine::Device
