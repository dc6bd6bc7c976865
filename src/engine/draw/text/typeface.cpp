/*
 * Turns UTF-8 text into positioned glyphs and paints them from cached images. Shape cuts the text
 * into runs of one font, and ShapeRun has HarfBuzz measure each run in fractions of the text's
 * size. Paint then takes a glyph and a Sizing, has FreeType draw it into the atlas when no usable
 * image is there, and stretches that image into place. The table of faces ties the two halves
 * together: each entry holds a HarfBuzz font and a FreeType face, both opened at first use.
 * SetLanguage picks the CJK face and raises the edition, since earlier glyphs may name another
 * face.
 */
#include "engine/draw/text/typeface.h"

#include "engine/draw/gpu/atlas.h"
#include "engine/draw/text.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <ft2build.h>
#include <hb.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine::Typeface {
namespace {

constexpr const char* cjkFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

struct Face {
    const char* file;
    int index;
    /// Evens out how large the fonts look beside each other.
    float scale;
    /// Thickens the strokes by this part of the size, for a face whose boldest weight is still lighter than the
    /// Latin one beside it.
    float embolden = 0;

    hb_font_t* shaper = nullptr;
    float unitsPerEm = 0;
    FT_Face outlines = nullptr;
};

// The values index `faces`, so both must keep the same order.
enum FaceId { Latin, Thai, Japanese, Korean, Simplified, Traditional };

Face faces[] = {
    {"/usr/share/fonts/truetype/open-sans/OpenSans-ExtraBold.ttf", 0, 1},
    {"/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf", 0, 1.08f, 0.05f},
    {cjkFile, 0, 1},
    {cjkFile, 1, 1},
    {cjkFile, 2, 1},
    {cjkFile, 3, 1},
};

std::string locale = "en";
FaceId cjkFace = Simplified;
int edition = 0;

/// The file is mapped, not read. One that is missing gives a font without characters.
hb_font_t* ShaperOf(int id) {
    Face& face = faces[id];
    if (face.shaper)
        return face.shaper;
    // Only Latin is required, as Shape falls back on it for characters that no font has.
    if (id == Latin && !std::filesystem::exists(face.file))
        throw std::runtime_error(fmt::format("The font {} is missing. Install fonts-open-sans.", face.file));
    hb_blob_t* blob = hb_blob_create_from_file(face.file);
    hb_face_t* tables = hb_face_create(blob, face.index);
    face.shaper = hb_font_create(tables);
    face.unitsPerEm = hb_face_get_upem(tables);
    // The font holds its own reference to the face, and the face to the blob, so only the local
    // references end here.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
    return face.shaper;
}

bool Has(int face, char32_t character) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(ShaperOf(face), character, &glyph);
}

// Latin is asked first, so digits and punctuation that it has come from it in any language. Beyond
// it, only one other font is tried.
std::optional<int> FaceWith(char32_t character) {
    const bool thai = character >= 0x0e00 && character <= 0x0e7f;
    for (const int face : {Latin, thai ? Thai : cjkFace})
        if (Has(face, character))
            return face;
    return std::nullopt;
}

void ShapeRun(std::string_view text, int start, int end, int face, std::vector<Glyph>& glyphs) {
    static hb_buffer_t* const buffer = hb_buffer_create();
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole text with the run's range, so clusters count bytes from the start of
    // the text, not of the run.
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), start, end - start);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(locale.c_str(), -1));
    // Direction and language are set already, which leaves the script to be guessed from the
    // characters.
    hb_buffer_guess_segment_properties(buffer);
    // Ligatures would straddle colour tags, and clot under an outline.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(ShaperOf(face), buffer, &noLigatures, face == Thai ? 0 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // HarfBuzz answers in font units here, as no other scale is set. With 1000 units per em and a
    // scale of 1.08, an advance of 500 becomes 0.54 of the size.
    const float unit = faces[face].scale / faces[face].unitsPerEm;
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({face,
                          infos[i].codepoint,
                          infos[i].cluster,
                          places[i].x_advance * unit,
                          {places[i].x_offset * unit, -places[i].y_offset * unit}});
}

struct Image {
    Region region;
    /// About the pen, in the pixels it was drawn at.
    Rect bounds;
    // Set for a glyph without an outline, such as a space, and for one that failed to load or
    // draw. Paint then never tries it again.
    bool blank = false;
};

/// Draws the glyph in white, with a clear pixel all round.
void Rasterise(Image& image, const Glyph& glyph, float pixels, float outline) {
    static FT_Library library = nullptr;
    static FT_Stroker stroker = nullptr;
    if (!library && (FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker)))
        throw std::runtime_error("Cannot start FreeType.");

    Face& face = faces[glyph.face];
    FT_Glyph shape = nullptr;
    // FreeType returns nonzero on failure, so the chain stops at the first step that fails. Sizes
    // are in 64ths of a point, and at 72 dpi a point is a pixel.
    image.blank = (!face.outlines && FT_New_Face(library, face.file, face.index, &face.outlines)) ||
                  FT_Set_Char_Size(face.outlines, 0, RoundToInt(pixels * face.scale * 64), 72, 72) ||
                  FT_Load_Glyph(face.outlines, glyph.id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
                  face.outlines->glyph->outline.n_points == 0 ||
                  (face.embolden > 0 &&
                   FT_Outline_Embolden(&face.outlines->glyph->outline, RoundToInt(face.embolden * pixels * 64))) ||
                  FT_Get_Glyph(face.outlines->glyph, &shape);
    if (!image.blank && outline > 0) {
        FT_Stroker_Set(stroker, RoundToInt(outline * pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Keeps only the outer border, which gives a filled, grown glyph instead of a hollow line.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    }
    image.blank = image.blank || FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true);
    if (!image.blank) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
        Bitmap bitmap{static_cast<int>(drawn.bitmap.width) + 2, static_cast<int>(drawn.bitmap.rows) + 2};
        bitmap.pixels.resize(bitmap.width * bitmap.height, 0);
        // Copies the coverage into all four channels, so 0x80 becomes 0x80808080. The offset of 1
        // leaves the clear edge.
        for (int y = 0; y < bitmap.height - 2; ++y)
            for (int x = 0; x < bitmap.width - 2; ++x)
                bitmap.pixels[(y + 1) * bitmap.width + x + 1] =
                    drawn.bitmap.buffer[y * drawn.bitmap.pitch + x] * 0x01010101u;
        // FreeType's top counts upwards from the baseline, hence the minus. A left of 2 and a top
        // of 30 give a corner at (1, -31), clear pixel included.
        image.bounds = {drawn.left - 1.f, -drawn.top - 1.f, static_cast<float>(bitmap.width),
                        static_cast<float>(bitmap.height)};
        Atlas::Place(image.region, bitmap);
    }
    // Each conversion above replaced the shape and freed the one before, so one release is enough;
    // null is accepted.
    FT_Done_Glyph(shape);
}

} // namespace

std::vector<Glyph> Shape(std::string_view text) {
    std::vector<Glyph> glyphs;
    const int length = static_cast<int>(text.size());
    int runStart = 0;
    int runFace = Latin;
    for (int at = 0, next = 0; at < length; at = next) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(text.data(), next, length, character);
        // A mark stays with its letter.
        const bool stays = character < ' ' || (u_charType(character) == U_NON_SPACING_MARK && Has(runFace, character));
        const int face = stays ? runFace : FaceWith(character).value_or(Latin);
        if (face != runFace) {
            // Text that opens in another font first shapes an empty Latin run, which adds no
            // glyphs.
            ShapeRun(text, std::exchange(runStart, at), at, runFace, glyphs);
            runFace = face;
        }
    }
    ShapeRun(text, runStart, length, runFace, glyphs);
    return glyphs;
}

Sizing SizingOf(const Painter& painter, float size, float outline) {
    // Glyphs are drawn somewhat larger than they are shown, at sizes half an octave apart. So they are sharp at any
    // scale, and a growing window needs only a few sizes.
    const float shown = size * painter.PixelScale();
    // Aims a quarter above the shown size, but the margin alone never goes past 64 pixels. A shown
    // size of 20 asks for 25, which rounds up to step 10, or 32 pixels. The steps 8 to 16 span 16
    // to 256 pixels; anything larger is stretched.
    const int step = std::clamp(CeilToInt(2 * std::log2(std::max(shown, std::min(shown * 1.25f, 64.f)))), 8, 16);
    return {size, step, std::exp2(step / 2.f), std::clamp(RoundToInt(outline * 100), 0, 255)};
}

void Paint(const Painter& painter, const Sizing& sizing, const Glyph& glyph, Vec2 pen, Color color) {
    const auto [size, step, pixels, hundredths] = sizing;
    static auto& images = *new std::unordered_map<std::uint64_t, Image>;
    // Each part has its own bits: SizingOf keeps the step and the hundredths within a byte each. A
    // wider range there would let different glyphs share an image.
    Image& image = images[static_cast<std::uint64_t>(glyph.id) << 32 | glyph.face << 16 | step << 8 | hundredths];
    if (!image.blank && !Atlas::Use(image.region))
        Rasterise(image, glyph, pixels, hundredths / 100.f);
    if (image.blank)
        return;
    // From drawn pixels back to the text's units: a size of 20 drawn at 32 gives 0.625.
    const float scale = size / pixels;
    const Vec2 corner = pen + glyph.offset * size + image.bounds.Min() * scale;
    painter.Stretch(image.region, {corner.x, corner.y, image.bounds.width * scale, image.bounds.height * scale},
                    {0, 0, 1, 1}, {color});
}

const std::string& Locale() {
    return locale;
}

int Edition() {
    return edition;
}

} // namespace engine::Typeface

namespace engine::Fonts {

void SetLanguage(std::string_view culture) {
    using namespace Typeface;
    const auto mentions = [&](std::string_view part) { return culture.find(part) != culture.npos; };
    locale = culture;
    // "zh-TW" gives Traditional; "zh-CN" gives Simplified, as does "en".
    cjkFace = culture.starts_with("ja")                              ? Japanese
              : culture.starts_with("ko")                            ? Korean
              : mentions("TW") || mentions("HK") || mentions("Hant") ? Traditional
                                                                     : Simplified;
    ++edition;
}

bool HasCharacter(char32_t character) {
    return Typeface::FaceWith(character).has_value();
}

} // namespace engine::Fonts
