// Realised fonts: a matched face at a pixel size, its TEXTMETRIC, and a cache of its glyphs.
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

class RealFont {
public:
    RealFont(const FaceMatch& face, const LOGFONT& lf);
    ~RealFont();
    RealFont(const RealFont&) = delete;
    RealFont& operator=(const RealFont&) = delete;

    const TEXTMETRIC& metrics() const { return metrics_; }
    const std::string& family() const { return family_; }
    // The glyph of an ANSI byte, rendered on first use.
    const Glyph& glyph(unsigned char c);
    int advance(unsigned char c) { return glyph(c).advance; }
    // Decoration lines: offsets from the baseline (underline below, strikeout above).
    int underlineOffset() const { return underlineOffset_; }
    int strikeoutOffset() const { return strikeoutOffset_; }
    int lineThickness() const { return lineThickness_; }

private:
    void measure(const FaceMatch& face, const LOGFONT& lf);
    void render(unsigned char c, Glyph& g);

    struct FaceHandle;
    std::unique_ptr<FaceHandle> face_;
    bool embolden_ = false;
    bool slant_ = false;
    int pixelSize_ = 0;
    std::string family_;
    TEXTMETRIC metrics_{};
    int underlineOffset_ = 1;
    int strikeoutOffset_ = 3;
    int lineThickness_ = 1;
    std::array<Glyph, 256> glyphs_;
};

// Smallest character height a request gets, as the classic raster faces had; and the default.
constexpr int kMinCharHeight = 11;
constexpr int kDefaultCharHeight = 13;
// Largest character height, so that no request can ask for glyph bitmaps of unbounded size.
constexpr int kMaxCharHeight = 400;

void startFonts();
void stopFonts();
// The realised font of a font object (shared by every font object with the same request).
RealFont& realise(Font& font);

} // namespace win16::gdi
