// The library's frame: it announces itself to the layer, which starts it (registering the
// dialog's sample class for every program) and stops it again at shut-down.
#include "commdlg/library.h"
#include "commdlg/sample.h"
#include "win16host.h"

namespace commdlg {
namespace {

HINSTANCE self = 0;

int libMain(HINSTANCE instance, WORD, WORD, LPSTR)
{
    self = instance;
    return registerSampleClass(instance) ? 1 : 0;
}

int wep(int)
{
    unregisterSampleClass(self);
    self = 0;
    return 1;
}

const HMODULE registration =
    Win16RegisterLibrary("COMMDLG", reinterpret_cast<const void*>(&libMain), libMain, wep);

} // namespace

HINSTANCE libraryInstance()
{
    return self;
}

} // namespace commdlg
