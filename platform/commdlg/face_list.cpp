// Installed font families from fontconfig, merged with the classic face names that the GDI
// maps onto them. Read once: the fonts of a running system do not change under the dialog.
#include "commdlg/face_list.h"

#include "win16/gdi.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

namespace commdlg {
namespace {

constexpr std::array<const char*, 7> kClassicFaces{"Helv",   "MS Sans Serif", "MS Serif", "Tms Rmn",
                                                   "System", "Courier",       "Terminal"};

std::string lowered(const std::string& s)
{
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The terminator must fit too, so with an LF_FACESIZE of 32 a name of 31 characters passes and one
// of 32 fails. Bytes from 0x80 up are refused because fontconfig gives UTF-8, which an ANSI call
// would read as other characters.
bool usableName(const std::string& name)
{
    return !name.empty() && name.size() < static_cast<std::size_t>(LF_FACESIZE) &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7F; });
}

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* o) const { FcObjectSetDestroy(o); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* f) const { FcFontSetDestroy(f); }
};

// A failure at any step gives an empty list, so collectFaces can still offer the classic names.
std::vector<std::string> familiesFromFontconfig()
{
    std::vector<std::string> names;
    std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config)
        return names;
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    // The empty pattern matches all fonts; asking for the family alone keeps the styles of one
    // family from being listed separately.
    std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(FC_FAMILY, nullptr));
    if (!pattern || !objects)
        return names;
    std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(config.get(), pattern.get(), objects.get()));
    if (!fonts)
        return names;
    for (int i = 0; i < fonts->nfont; ++i) {
        // The string belongs to the pattern, so it is copied into names before the font set is
        // freed.
        FcChar8* family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
            names.emplace_back(reinterpret_cast<const char*>(family));
    }
    return names;
}

std::vector<std::string> collectFaces()
{
    std::vector<std::string> names = familiesFromFontconfig();
    names.insert(names.end(), kClassicFaces.begin(), kClassicFaces.end());
    std::erase_if(names, [](const std::string& n) { return !usableName(n); });
    // Equal names must be neighbours for unique to drop them. The stable sort leaves fontconfig's
    // names ahead of the classic ones, so of "courier" and "Courier" the fontconfig spelling
    // stays.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return lowered(a) < lowered(b); });
    names.erase(std::unique(names.begin(), names.end(),
                            [](const std::string& a, const std::string& b) { return lowered(a) == lowered(b); }),
                names.end());
    return names;
}

} // namespace

const std::vector<std::string>& installedFaces()
{
    // Built on the first call and constant afterwards, so a list box index taken from it keeps
    // naming the same face.
    static const std::vector<std::string> faces = collectFaces();
    return faces;
}

} // namespace commdlg
