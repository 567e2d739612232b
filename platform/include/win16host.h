// The layer's host interface: what a Linux program, a test or a driver needs beyond the
// Windows operations themselves. Start-up and shut-down, registration of system programs,
// libraries and icon resources, injected input, the virtual clock and snapshots.
#pragma once

#include "win16/types.h"

// How a program is started by WinExec: its instance, and the rest of the command line.
using Win16ProgramMain = int (*)(HINSTANCE hInstance, LPCSTR lpCmdLine, int nCmdShow);
// A library's start-up routine (nonzero = success) and its exit procedure.
using Win16LibMain = int (*)(HINSTANCE hInstance, WORD wDataSeg, WORD cbHeapSize, LPSTR lpszCmdLine);
using Win16Wep = int (*)(int nExitType);

constexpr int WEP_SYSTEM_EXIT = 1;
constexpr int WEP_FREE_DLL = 0;

// Mouse buttons for injected input.
enum class Win16Button { Left, Right, Middle };

extern "C" {

// Starts the layer: reads the settings, opens the display driver, creates the program's
// task and module (argv0 names its file) and runs the start-up routines of the libraries
// registered so far. Returns the program's instance, or 0. Settings errors exit with code 2.
HINSTANCE Win16Startup(const char* argv0);
// Runs WEP of every library, destroys the remaining windows and closes the driver.
void Win16Shutdown();
BOOL Win16IsStarted();

// A shared library of the layer's programs announces itself from a static initialiser with
// an address inside it (for its file name and exports), its start-up routine and its WEP.
// Libraries registered before Win16Startup are started by it; later ones at once.
HMODULE Win16RegisterLibrary(LPCSTR lpszModuleName, const void* addressInside, Win16LibMain lpfnInit,
                             Win16Wep lpfnWep);
// A system program started by WinExec under this name ("Notepad").
BOOL Win16RegisterProgram(LPCSTR lpszName, Win16ProgramMain lpfnMain);
// An icon resource of a module: w x h pixels, 0x00RRGGBB with the top byte 0 for transparent
// pixels and 0xFF for opaque ones.
BOOL Win16AddIconResource(HINSTANCE hInstance, WORD wId, int w, int h, const DWORD* pixels);

// Injected input, as the display driver produces it from the host. Coordinates are screen
// coordinates. Key codes are virtual keys; Win16InjectText types Windows ANSI characters.
void Win16InjectMouseMove(int x, int y);
void Win16InjectButton(Win16Button button, BOOL down);
void Win16InjectKey(WPARAM vk, BOOL down);
void Win16InjectText(LPCSTR text);
// Host lock-key state at start (bit 0 of the keyboard state of VK_CAPITAL, VK_NUMLOCK, VK_SCROLL).
void Win16SetHostLocks(BOOL caps, BOOL num, BOOL scroll);

// The clock: real by default; a test takes it over and moves it by hand.
void Win16UseVirtualClock(DWORD startMs);
void Win16AdvanceClock(DWORD ms);
// Dispatches the messages of every task until nothing waits (tests), without blocking.
void Win16RunPending();
// Called whenever a message loop (a program's, a modal dialog's, a menu's) would wait for input
// on the virtual clock: a test gives its next input here. Without one, such a wait moves the
// clock to the next timer, and stops the program with an error when no timer is set.
using Win16IdleProc = void (*)(void* context);
void Win16SetIdleProc(Win16IdleProc proc, void* context);

// Snapshot of the whole screen as a PNG file. TRUE on success.
BOOL Win16Snapshot(LPCSTR path);
// Screen pixel as COLORREF (for tests).
COLORREF Win16ScreenPixel(int x, int y);
// The window tree as text: classes, ids, texts, rectangles, status-window part texts.
// Returns the number of bytes needed; writes at most size bytes including the terminator.
int Win16DumpWindows(LPSTR buffer, int size);

} // extern "C"
