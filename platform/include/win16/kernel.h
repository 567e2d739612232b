// KERNEL: modules, global memory, version, clock, current directory, WinExec.
#pragma once

#include "win16/types.h"

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_DDESHARE = 0x2000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

extern "C" {

// Modules
int GetModuleFileName(HINSTANCE hModule, LPSTR lpFilename, int nSize);
int GetModuleUsage(HINSTANCE hModule);
HMODULE GetModuleHandle(LPCSTR lpModuleName);
FARPROC GetProcAddress(HINSTANCE hModule, LPCSTR lpProcName);

// Global memory
HGLOBAL GlobalAlloc(UINT uFlags, DWORD dwBytes);
void* GlobalLock(HGLOBAL hMem);
BOOL GlobalUnlock(HGLOBAL hMem);
HGLOBAL GlobalFree(HGLOBAL hMem);
DWORD GlobalSize(HGLOBAL hMem);
UINT GlobalFlags(HGLOBAL hMem); // low byte: lock count

// System
DWORD GetVersion();
DWORD GetCurrentTime();
DWORD GetTickCount();
// Current directory: "/" separated, no drive letters on this platform.
int GetCurrentDirectory(int nBufferLength, LPSTR lpBuffer);
BOOL SetCurrentDirectory(LPCSTR lpPathName);
// Starts a program registered with the layer by name; never goes through a shell.
// Returns the new task's instance (>= 32) or an error code below 32.
UINT WinExec(LPCSTR lpCmdLine, UINT nCmdShow);

// nNumber * nNumerator / nDenominator without overflow of the product, rounded half away from
// zero; -1 when the denominator is 0 or the result does not fit.
int MulDiv(int nNumber, int nNumerator, int nDenominator);

} // extern "C"
