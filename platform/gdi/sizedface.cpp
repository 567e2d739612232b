// A face at one pixel size: the size a request's height gets of it, its sizes in pixels, and its
// glyphs, rendered anti-aliased.
#include "gdi/cp1252.h"
#include "gdi/fonts.h"
#include "gdi/freetype.h"

#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace win16::gdi {

// Sole owner of the FreeType face. A null face is a valid state: the font file could not be used,
// and measuring and rendering then fall back to sizes derived from pixelSize_.
struct SizedFace::FaceHandle {
    FT_Face face = nullptr;
    ~FaceHandle()
    {
        if (face != nullptr)
            FT_Done_Face(face);
    }
};

namespace {

// The ascent and descent Windows measures a face by (the OS/2 table's), in font units.
struct DesignExtent {
    double ascent;
    double descent;
    double lineGap; // beyond ascent + descent, as the horizontal header has it
};

// Uses the OS/2 table's Windows extents unless the table is absent or both are zero, then the
// face's own ascender and descender. FreeType counts the descender negative below the baseline, so
// its sign is flipped. With a height of 2400 units, ascent 1900 and descent 400, lineGap is 100;
// it never drops below 0.
DesignExtent designExtent(FT_Face face)
{
    const double hheaHeight = face->height;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
        const double a = os2->usWinAscent;
        const double d = os2->usWinDescent;
        return {a, d, std::max(0.0, hheaHeight - (a + d))};
    }
    return {static_cast<double>(face->ascender), static_cast<double>(-face->descender),
            std::max(0.0, hheaHeight - (face->ascender - face->descender))};
}

// Font units to pixels, rounded up so that no part of the extent is cut off. The small subtraction
// keeps a whole result with a tiny floating-point excess from gaining a pixel.
int scaled(double units, int pixelSize, FT_Face face)
{
    return static_cast<int>(std::ceil(units * pixelSize / face->units_per_EM - 1e-6));
}

// Rounds ascent and descent up separately, just as measure() does, so the height tested here is
// the height the face will report.
int cellHeight(const DesignExtent& e, int pixelSize, FT_Face face)
{
    return scaled(e.ascent, pixelSize, face) + scaled(e.descent, pixelSize, face);
}

// Negative heights name the character height, positive ones the cell height.
int pixelSizeFor(const LOGFONT& lf, FT_Face face)
{
    int size = kDefaultCharHeight;
    if (lf.lfHeight < 0) {
        size = -lf.lfHeight;
    } else if (lf.lfHeight > 0 && face != nullptr) {
        const DesignExtent e = designExtent(face);
        // The estimate ignores rounding, so the loop then steps down until the cell fits. With
        // 2048 units per em, ascent 1900 and descent 400, height 20 gives 17.8, hence 18; its cell
        // is 17 + 4 = 21, too tall, so 17 is taken with 16 + 4 = 20.
        size = std::max(1, static_cast<int>(std::lround(lf.lfHeight * face->units_per_EM / (e.ascent + e.descent))));
        while (size > 1 && cellHeight(e, size, face) > lf.lfHeight)
            --size;
    } else if (lf.lfHeight > 0) {
        // Mirrors the fallback in measure(), where the descent is a quarter of the ascent: a cell
        // of 20 gives 16, measured as 16 + 4.
        size = lf.lfHeight * 4 / 5;
    }
    // The limits are applied last and so take precedence over the requested height.
    return std::clamp(size, kMinCharHeight, kMaxCharHeight);
}

// The caller owns the returned face. Null stands for a missing library, an empty file name or a
// file that FreeType cannot open.
FT_Face openFace(const FaceMatch& match)
{
    FT_Face face = nullptr;
    if (freetypeLibrary() == nullptr || match.file.empty() ||
        FT_New_Face(freetypeLibrary(), match.file.c_str(), match.index, &face) != 0)
        return nullptr;
    return face;
}

} // namespace

// The order matters: the size is computed from the open face's design units, and measure() reads
// the scaled metrics that exist only once FreeType has been given that size.
SizedFace::SizedFace(const FaceMatch& face, const LOGFONT& lf)
    : face_(std::make_unique<FaceHandle>()), embolden_(face.embolden), slant_(face.slant)
{
    face_->face = openFace(face);
    pixelSize_ = pixelSizeFor(lf, face_->face);
    // A face that refuses the size is dropped and treated like one that never opened. Clearing the
    // pointer keeps FaceHandle from freeing it a second time.
    if (face_->face != nullptr && FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize_)) != 0) {
        FT_Done_Face(face_->face);
        face_->face = nullptr;
    }
    measure();
}

// Defined here because the unique_ptr needs the complete FaceHandle to delete it.
SizedFace::~SizedFace() = default;

void SizedFace::measure()
{
    FaceExtent& x = extent_;
    FT_Face face = face_->face;
    if (face == nullptr) {
        x.ascent = pixelSize_;
        x.descent = pixelSize_ / 4;
        x.maxAdvance = pixelSize_;
        return;
    }
    const DesignExtent e = designExtent(face);
    const double em = face->units_per_EM;
    x.ascent = scaled(e.ascent, pixelSize_, face);
    x.descent = scaled(e.descent, pixelSize_, face);
    x.externalLeading = static_cast<int>(std::lround(e.lineGap * pixelSize_ / em));
    // FreeType gives this in 64ths of a pixel; adding 63 before the shift rounds up.
    x.maxAdvance = static_cast<int>((face->size->metrics.max_advance + 63) >> 6);
    // The face's underline position is negative below the baseline; it becomes a downward distance
    // of at least one pixel.
    x.underlineOffset = std::max(1, static_cast<int>(std::lround(-face->underline_position * pixelSize_ / em)));
    x.lineThickness = std::max(1, static_cast<int>(std::lround(face->underline_thickness * pixelSize_ / em)));
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    x.strikeoutOffset =
        os2 != nullptr ? static_cast<int>(std::lround(os2->yStrikeoutPosition * pixelSize_ / em)) : pixelSize_ / 3;
}

// Renders a character on first use and keeps it. A failed rendering is marked ready too, so it is
// not tried again.
const Glyph& SizedFace::glyph(unsigned char c)
{
    Glyph& g = glyphs_[c];
    if (!g.ready) {
        render(c, g);
        g.ready = true;
    }
    return g;
}

// Unassigned bytes and control characters show the face's missing-character box.
void SizedFace::render(unsigned char c, Glyph& g)
{
    FT_Face face = face_->face;
    if (face == nullptr) {
        g.advance = pixelSize_ / 2;
        return;
    }
    const char32_t code = c < 0x20 ? 0 : ansiToUnicode(c);
    const FT_UInt index = code == 0 ? 0 : FT_Get_Char_Index(face, code);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0)
        return;
    FT_GlyphSlot slot = face->glyph;
    // Slant and weight must change the outline before it is rendered, and emboldening also widens
    // the advance read below.
    if (slant_)
        FT_GlyphSlot_Oblique(slot);
    if (embolden_)
        FT_GlyphSlot_Embolden(slot);
    // Rounds 64ths to the nearest pixel, so 480 (7.5 pixels) gives 8. It is set before rendering
    // so that a glyph whose rendering fails still moves the pen.
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return;
    const FT_Bitmap& bm = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.rows = static_cast<int>(bm.rows);
    g.coverage.resize(static_cast<std::size_t>(g.width) * g.rows);
    for (int y = 0; y < g.rows; ++y) {
        // FreeType's rows lie pitch bytes apart, which may exceed the width; the copy drops that
        // padding, so coverage has a stride of exactly g.width.
        const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        std::memcpy(g.coverage.data() + static_cast<std::size_t>(y) * g.width, src, static_cast<std::size_t>(g.width));
    }
}

} // namespace win16::gdi
