// Icon resources of modules and the icons loaded from them.
#pragma once

namespace win16::gdi {

// Forgets every icon resource (shutdown; the icon objects go with the other GDI objects).
void dropIconResources();

} // namespace win16::gdi
