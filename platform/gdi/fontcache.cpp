// The font system's lifetime and the cache of realised fonts shared by equal requests.
#include "gdi/fonts.h"
#include "gdi/freetype.h"

#include <map>
#include <tuple>

namespace win16::gdi {
namespace {

FT_Library library = nullptr;

// What tells two requests apart for realisation.
using FontKey = std::tuple<std::string, int, int, int, int, int, int>;

std::map<FontKey, std::unique_ptr<RealFont>> realised;

FontKey keyOf(const LOGFONT& lf)
{
    return {faceKey(lf), lf.lfHeight, lf.lfWeight, lf.lfItalic != 0, lf.lfUnderline != 0, lf.lfStrikeOut != 0,
            lf.lfPitchAndFamily};
}

} // namespace

FT_Library freetypeLibrary()
{
    return library;
}

void startFonts()
{
    if (library == nullptr && FT_Init_FreeType(&library) != 0)
        library = nullptr;
    startFontMatching();
}

void stopFonts()
{
    realised.clear();
    stopFontMatching();
    if (library != nullptr) {
        FT_Done_FreeType(library);
        library = nullptr;
    }
}

RealFont& realise(Font& font)
{
    if (font.real != nullptr)
        return *font.real;
    FontKey key = keyOf(font.logfont);
    auto it = realised.find(key);
    if (it == realised.end()) {
        auto real = std::make_unique<RealFont>(matchFace(font.logfont), font.logfont);
        it = realised.emplace(std::move(key), std::move(real)).first;
    }
    font.real = it->second.get();
    return *font.real;
}

} // namespace win16::gdi
