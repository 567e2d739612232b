// Font matching: a LOGFONT's face, weight, slant and pitch to an installed face, through fontconfig.
#pragma once

#include "win16/gdi.h"

#include <string>

namespace win16::gdi {

struct FaceMatch {
    std::string file; // empty when no face is installed at all
    int index = 0;    // face within the file
    std::string family;
    bool fixedPitch = false;
    BYTE familyClass = FF_SWISS; // FF_SWISS, FF_ROMAN or FF_MODERN
    int weight = FW_NORMAL;      // what the face itself has
    bool italic = false;
    bool embolden = false; // bold asked of a face that has none
    bool slant = false;    // italic asked of a face that has none
};

// A request's face name in lower case: classic names and lookups ignore case.
std::string faceKey(const LOGFONT& lf);

void startFontMatching();
void stopFontMatching();
// The best installed face; a face that is not installed falls back to the sans (or, by the
// request's pitch and family, the serif or mono) face. Never fails.
FaceMatch matchFace(const LOGFONT& lf);

} // namespace win16::gdi
