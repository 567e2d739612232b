// The font system's lifetime and its caches: realised requests, and the faces at a pixel size
// (with their glyphs) that equal realisations share.
#include "gdi/fonts.h"
#include "gdi/freetype.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>

namespace win16::gdi {
namespace {

// Realised requests kept beyond the font objects that use them; the least recently used goes
// first. A program that asks for ever new heights so holds a bounded number of faces.
constexpr std::size_t kCachedRequests = 48;

FT_Library library = nullptr;

// What tells two requests apart for realisation.
using RequestKey = std::tuple<std::string, int, int, int, int, int, int>;
// What tells two realisations apart for drawing: the face file, how it is synthesised, its size.
using SizeKey = std::tuple<std::string, int, bool, bool, int>;

struct CachedRequest {
    std::shared_ptr<RealFont> font;
    std::uint64_t lastUse = 0;
};

std::map<RequestKey, CachedRequest> requests;
std::uint64_t useClock = 0;
// The faces at a size that a realised request still holds, by what they draw.
std::map<SizeKey, std::weak_ptr<SizedFace>> sizes;

RequestKey requestKey(const LOGFONT& lf)
{
    return {faceKey(lf), lf.lfHeight, lf.lfWeight, lf.lfItalic != 0, lf.lfUnderline != 0, lf.lfStrikeOut != 0,
            lf.lfPitchAndFamily};
}

// The face at the request's size, shared with every realisation that draws the same.
std::shared_ptr<SizedFace> sizedFace(const FaceMatch& match, const LOGFONT& lf)
{
    auto candidate = std::make_shared<SizedFace>(match, lf);
    const SizeKey key{match.file, match.index, match.embolden, match.slant, candidate->pixelSize()};
    std::erase_if(sizes, [](const auto& entry) { return entry.second.expired(); });
    if (std::shared_ptr<SizedFace> shared = sizes[key].lock())
        return shared;
    sizes[key] = candidate;
    return candidate;
}

void dropLeastRecentRequest()
{
    auto oldest = std::min_element(requests.begin(), requests.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    });
    requests.erase(oldest);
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
    requests.clear();
    sizes.clear();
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
    RequestKey key = requestKey(font.logfont);
    auto it = requests.find(key);
    if (it == requests.end()) {
        if (requests.size() >= kCachedRequests)
            dropLeastRecentRequest();
        const FaceMatch match = matchFace(font.logfont);
        auto real = std::make_shared<RealFont>(match, font.logfont, sizedFace(match, font.logfont));
        it = requests.emplace(std::move(key), CachedRequest{std::move(real)}).first;
    }
    it->second.lastUse = ++useClock;
    font.real = it->second.font;
    return *font.real;
}

} // namespace win16::gdi
