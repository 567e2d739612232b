// Start-up and shut-down of the GDI: screen, stock objects, font system.
#include "kernel/lifecycle.h"

#include "gdi/dc.h"
#include "gdi/fonts.h"
#include "gdi/framebuffer.h"
#include "gdi/icons.h"
#include "gdi/syscolors.h"
#include "kernel/settings.h"

namespace win16::gdi {

void startup()
{
    resizeScreen(settings().screenWidth, settings().screenHeight);
    startFonts();
    createStockObjects();
    createSysColorBrushes();
}

void shutdown()
{
    destroyAllDCs();
    destroyAllObjects();
    dropIconResources();
    stopFonts();
    resizeScreen(0, 0);
}

} // namespace win16::gdi
