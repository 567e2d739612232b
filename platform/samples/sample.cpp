// The layer's sample program: a top-level window with text and shapes.
#include "win16.h"

int WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return 0;
}
