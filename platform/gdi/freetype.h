// The FreeType library instance of the font system, alive between startFonts and stopFonts.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

namespace win16::gdi {

FT_Library freetypeLibrary();

} // namespace win16::gdi
