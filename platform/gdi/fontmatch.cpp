/*
 * Chooses an installed font file for a LOGFONT with the help of fontconfig. A request is first
 * looked up in a cache; on a miss its face name is checked against the classic aliases, then
 * against the installed families, and finally replaced by a generic sans, serif or mono family.
 * The result also says where boldness or slant must be synthesised. startFontMatching loads the
 * configuration that the searches use, and stopFontMatching drops it together with the cache.
 */
#include "gdi/fontmatch.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <string_view>

namespace win16::gdi {
namespace {

enum class Generic { Sans, Serif, Mono };

// Installed faces that stand for each classic kind, best first; fontconfig picks the first present.
constexpr std::array<const char*, 3> kSansFamilies = {"Liberation Sans", "DejaVu Sans", "sans-serif"};
constexpr std::array<const char*, 3> kSerifFamilies = {"Liberation Serif", "DejaVu Serif", "serif"};
constexpr std::array<const char*, 3> kMonoFamilies = {"Liberation Mono", "DejaVu Sans Mono", "monospace"};

// The classic face names and what they stand for.
constexpr std::array<std::pair<std::string_view, Generic>, 10> kAliases = {{
    {"helv", Generic::Sans},
    {"ms sans serif", Generic::Sans},
    {"system", Generic::Sans},
    {"ms serif", Generic::Serif},
    {"tms rmn", Generic::Serif},
    {"courier", Generic::Mono},
    {"terminal", Generic::Mono},
    {"fixedsys", Generic::Mono},
    {"sans-serif", Generic::Sans},
    {"monospace", Generic::Mono},
}};

FcConfig* config = nullptr;
// Results by the text key that matchFace builds. Requests that found no face are kept too, as an
// empty FaceMatch.
std::map<std::string, FaceMatch> matched;

std::string lowered(std::string_view s)
{
    std::string out(s);
    // The lambda takes unsigned char because tolower is undefined for negative values, which plain
    // char can hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string faceName(const LOGFONT& lf)
{
    // A name that fills the whole array has no terminator, so the length is bounded.
    return std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
}

// What a request without a known face gets: mono for fixed pitch or the modern family, serif
// for the roman family, sans otherwise.
Generic genericFor(const LOGFONT& lf)
{
    // The high four bits hold the family and the low two the pitch: 0x12 is FF_ROMAN with variable
    // pitch and gives Serif.
    const BYTE family = lf.lfPitchAndFamily & 0xF0;
    if ((lf.lfPitchAndFamily & 0x03) == FIXED_PITCH || family == FF_MODERN)
        return Generic::Mono;
    return family == FF_ROMAN ? Generic::Serif : Generic::Sans;
}

// The single auto return type works only while the three family arrays have the same length.
const auto& familiesOf(Generic g)
{
    switch (g) {
    case Generic::Serif:
        return kSerifFamilies;
    case Generic::Mono:
        return kMonoFamilies;
    default:
        return kSansFamilies;
    }
}

int requestedWeight(const LOGFONT& lf)
{
    // Zero means that the caller does not care and becomes 400, as do negative weights; the top is
    // 1000.
    return lf.lfWeight <= 0 ? FW_NORMAL : std::min<int>(lf.lfWeight, 1000);
}

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The installed face fontconfig finds for families in order, with the request's weight and slant.
Pattern findFace(std::span<const char* const> families, const LOGFONT& lf)
{
    Pattern pattern(FcPatternCreate());
    // The order of adding is the order of preference.
    for (const char* f : families)
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(f));
    // fontconfig has a weight scale of its own, so the 1 to 1000 value is converted here and back
    // again in describe.
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(requestedWeight(lf)));
    FcPatternAddInteger(pattern.get(), FC_SLANT, lf.lfItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must run before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // Returns the nearest font rather than an exact one, so a hit does not prove that the wanted
    // family is installed; match checks that with hasFamily.
    return Pattern(FcFontMatch(config, pattern.get(), &result));
}

bool hasFamily(FcPattern* font, std::string_view wanted)
{
    FcChar8* family = nullptr;
    // A font may carry several family names, for example in different languages, and one equal
    // name is enough.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        if (lowered(reinterpret_cast<const char*>(family)) == lowered(wanted))
            return true;
    }
    return false;
}

FaceMatch describe(FcPattern* font, const LOGFONT& lf, Generic generic)
{
    FaceMatch m;
    FcChar8* text = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &text) == FcResultMatch)
        m.file = reinterpret_cast<const char*>(text);
    if (FcPatternGetString(font, FC_FAMILY, 0, &text) == FcResultMatch)
        m.family = reinterpret_cast<const char*>(text);
    FcPatternGetInteger(font, FC_INDEX, 0, &m.index);
    int value = 0;
    if (FcPatternGetInteger(font, FC_SPACING, 0, &value) == FcResultMatch)
        m.fixedPitch = value == FC_MONO;
    // A face picked for a mono request counts as fixed pitch even if the font does not report its
    // spacing.
    m.fixedPitch = m.fixedPitch || generic == Generic::Mono;
    m.familyClass = m.fixedPitch ? FF_MODERN : generic == Generic::Serif ? FF_ROMAN : FF_SWISS;
    if (FcPatternGetInteger(font, FC_WEIGHT, 0, &value) == FcResultMatch)
        m.weight = FcWeightToOpenType(value);
    if (FcPatternGetInteger(font, FC_SLANT, 0, &value) == FcResultMatch)
        m.italic = value != FC_SLANT_ROMAN;
    // Bold is synthesised only across the 600 line: asking 700 of a 400 face does it, asking 500
    // of a 400 face or 700 of a 700 face does not.
    m.embolden = requestedWeight(lf) >= 600 && m.weight < 600;
    // An italic request that got an upright face is slanted artificially.
    m.slant = lf.lfItalic && !m.italic;
    return m;
}

FaceMatch match(const LOGFONT& lf)
{
    const std::string name = faceKey(lf);
    const auto alias = std::find_if(kAliases.begin(), kAliases.end(), [&](const auto& a) { return a.first == name; });
    // Aliases skip the search by name, so "Helv" goes straight to the sans families.
    if (alias == kAliases.end() && !name.empty()) {
        const char* const family[] = {lf.lfFaceName};
        Pattern font = findFace(family, lf);
        // If fontconfig answers with some other family, the answer is dropped and the pitch and
        // family bits decide below.
        if (font && hasFamily(font.get(), faceName(lf)))
            return describe(font.get(), lf, genericFor(lf));
    }
    const Generic generic = alias != kAliases.end() ? alias->second : genericFor(lf);
    Pattern font = findFace(familiesOf(generic), lf);
    return font ? describe(font.get(), lf, generic) : FaceMatch{};
}

} // namespace

std::string faceKey(const LOGFONT& lf)
{
    return lowered(faceName(lf));
}

void startFontMatching()
{
    if (config == nullptr)
        config = FcInitLoadConfigAndFonts();
}

void stopFontMatching()
{
    // Runs before FcFini, which needs the configuration released; the null test makes a second
    // call harmless.
    matched.clear();
    if (config != nullptr) {
        FcConfigDestroy(config);
        config = nullptr;
        FcFini();
    }
}

FaceMatch matchFace(const LOGFONT& lf)
{
    // "Helv" with weight 0, upright and pitch 0 gives "helv/400/0/0", the same entry as weight
    // 400. The key must cover each field the search reads; height is absent because the search
    // ignores it.
    std::string key = faceKey(lf) + '/' + std::to_string(requestedWeight(lf)) + '/' +
                      std::to_string(lf.lfItalic != 0) + '/' + std::to_string(lf.lfPitchAndFamily);
    auto it = matched.find(key);
    if (it == matched.end())
        it = matched.emplace(std::move(key), match(lf)).first;
    return it->second;
}

} // namespace win16::gdi
