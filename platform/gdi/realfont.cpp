// A request realised: the TEXTMETRIC of its face at its size, with what the request itself asks.
#include "gdi/fonts.h"

#include <algorithm>
#include <utility>

namespace win16::gdi {

// sized must not be null: its extent, pixel size and glyphs are read during construction.
RealFont::RealFont(const FaceMatch& face, const LOGFONT& lf, std::shared_ptr<SizedFace> sized)
    : sized_(std::move(sized)), family_(face.family.empty() ? std::string("System") : face.family)
{
    const FaceExtent& x = sized_->extent();
    TEXTMETRIC& tm = metrics_;
    tm.tmAscent = static_cast<SHORT>(x.ascent);
    tm.tmDescent = static_cast<SHORT>(x.descent);
    tm.tmExternalLeading = static_cast<SHORT>(x.externalLeading);
    tm.tmHeight = static_cast<SHORT>(tm.tmAscent + tm.tmDescent);
    // What the cell height has beyond the pixel size: ascent 13 and descent 3 at pixel size 13
    // give 3.
    tm.tmInternalLeading = static_cast<SHORT>(tm.tmHeight - sized_->pixelSize());
    // Asks for the glyph of 'x' right away; the floor of 1 keeps the width positive even when its
    // advance is 0.
    tm.tmAveCharWidth = static_cast<SHORT>(std::max(1, advance('x')));
    tm.tmMaxCharWidth = static_cast<SHORT>(std::max<int>(x.maxAdvance, tm.tmAveCharWidth));
    // A synthesised bold reports FW_BOLD instead of the face's own weight.
    tm.tmWeight = static_cast<SHORT>(face.embolden ? FW_BOLD : face.weight);
    tm.tmItalic = lf.lfItalic ? 1 : 0;
    tm.tmUnderlined = lf.lfUnderline ? 1 : 0;
    tm.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
    tm.tmFirstChar = 0x1E;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = ' ';
    // TMPF_FIXED_PITCH is set for variable pitch, the reverse of its name, as Windows defines it.
    tm.tmPitchAndFamily = static_cast<BYTE>(face.familyClass | TMPF_TRUETYPE | TMPF_VECTOR |
                                            (face.fixedPitch ? 0 : TMPF_FIXED_PITCH));
    tm.tmCharSet = ANSI_CHARSET;
    tm.tmOverhang = 0;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
}

} // namespace win16::gdi
