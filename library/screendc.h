// A screen device context with a font selected, for measuring text.
#pragma once

#include "win16/gdi.h"

#include <string_view>

namespace keltaris {

class ScreenDC {
public:
    // font 0 keeps the context's default font.
    explicit ScreenDC(HFONT font);
    ~ScreenDC();
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;

    TEXTMETRIC metrics() const;
    // The width of a text; for the empty text the font's average character width.
    int textWidth(std::string_view text) const;

private:
    HDC dc_;
    HGDIOBJ previous_ = 0;
};

} // namespace keltaris
