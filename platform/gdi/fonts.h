// Realised fonts: a matched face at a pixel size with a cache of its glyphs, and the TEXTMETRIC
// of a request realised to it.
#pragma once

#include "gdi/fontmatch.h"
#include "gdi/objects.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace win16::gdi {

struct Glyph {
    bool ready = false;
    int advance = 0; // whole pixels
    int left = 0;    // bitmap position from the pen position, x to the right
    int top = 0;     // and y upwards from the baseline
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> coverage; // width x rows, 0..255
};

// The sizes of a face at one pixel size, in pixels.
struct FaceExtent {
    int ascent = 0;
    int descent = 0;
    int externalLeading = 0;
    int maxAdvance = 0;
    // Decoration lines: offsets from the baseline (underline below, strikeout above).
    int underlineOffset = 1;
    int strikeoutOffset = 3;
    int lineThickness = 1;
};

// A matched face opened at one pixel size, with its glyphs rendered on first use: what is
// actually drawn. Every request that comes to the same face and size shares one.
class SizedFace {
public:
    // Opens the face at the pixel size that the request's height gets of it.
    SizedFace(const FaceMatch& face, const LOGFONT& lf);
    ~SizedFace();
    SizedFace(const SizedFace&) = delete;
    SizedFace& operator=(const SizedFace&) = delete;

    int pixelSize() const { return pixelSize_; }
    const FaceExtent& extent() const { return extent_; }
    // The glyph of an ANSI byte, rendered on first use.
    const Glyph& glyph(unsigned char c);

private:
    void measure();
    void render(unsigned char c, Glyph& g);

    struct FaceHandle;
    std::unique_ptr<FaceHandle> face_;
    bool embolden_ = false;
    bool slant_ = false;
    int pixelSize_ = 0;
    FaceExtent extent_;
    std::array<Glyph, 256> glyphs_;
};

// A request realised: its face at its size, and the TEXTMETRIC the request reads.
class RealFont {
public:
    RealFont(const FaceMatch& face, const LOGFONT& lf, std::shared_ptr<SizedFace> sized);

    const TEXTMETRIC& metrics() const { return metrics_; }
    const std::string& family() const { return family_; }
    const Glyph& glyph(unsigned char c) { return sized_->glyph(c); }
    int advance(unsigned char c) { return glyph(c).advance; }
    int underlineOffset() const { return sized_->extent().underlineOffset; }
    int strikeoutOffset() const { return sized_->extent().strikeoutOffset; }
    int lineThickness() const { return sized_->extent().lineThickness; }

private:
    std::shared_ptr<SizedFace> sized_;
    std::string family_;
    TEXTMETRIC metrics_{};
};

// Smallest character height a request gets, as the classic raster faces had; and the default.
constexpr int kMinCharHeight = 11;
constexpr int kDefaultCharHeight = 13;
// Largest character height, so that no request can ask for glyph bitmaps of unbounded size.
constexpr int kMaxCharHeight = 400;

void startFonts();
void stopFonts();
// The realised font of a font object: shared by the font objects with the same request, and its
// glyphs by every request that comes to the same face and size.
RealFont& realise(Font& font);

} // namespace win16::gdi
