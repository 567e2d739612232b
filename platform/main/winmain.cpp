// Program entry of the layer's programs: starts the layer, runs WinMain, shuts the layer down.
#include "win16.h"
#include "win16host.h"

#include <string>

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);

int main(int argc, char** argv)
{
    HINSTANCE instance = Win16Startup(argv[0]);
    if (instance == 0)
        return 1;
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    int result = WinMain(instance, 0, commandLine.data(), SW_SHOWNORMAL);
    Win16Shutdown();
    return result;
}
