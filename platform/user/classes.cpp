// Window classes: registration, lookup by name without regard to case, class data.
#include "user/classes.h"

#include "user/names.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>
#include <memory>

namespace win16::user {
namespace {

// Keeps the registered classes in one table that is scanned from the start for each lookup. A
// class is either private to its instance or global, and a private one hides a global one of the
// same name. Windows point straight at their WindowClass, so the class queries on a window need no
// lookup, and UnregisterClass refuses while a window still uses the class. dropAllClasses makes no
// such check, so windows must not be used after it.
struct ClassEntry {
    std::unique_ptr<WindowClass> cls;
    ATOM atom;
};

std::vector<ClassEntry>& classTable()
{
    static std::vector<ClassEntry> table;
    return table;
}

// Counts up by one for each successful registration: the first class gets 0xC000, the next 0xC001.
// Unregistering gives no number back.
ATOM nextAtom = 0xC000;
// Extra window bytes are addressed by 16-bit offsets.
constexpr int kMaxExtraBytes = 0x7FFF;

bool sameName(const std::string& a, LPCSTR b)
{
    return strcasecmp(a.c_str(), nameOrAtom(b).c_str()) == 0;
}

std::vector<ClassEntry>::iterator findEntry(LPCSTR name, HINSTANCE instance, bool globalToo)
{
    auto& table = classTable();
    auto own = std::find_if(table.begin(), table.end(), [&](const ClassEntry& e) {
        return !e.cls->global && e.cls->instance == instance && sameName(e.cls->name, name);
    });
    // A miss is reported as the table's end, which callers compare against. The iterator is good
    // only until the table next grows or shrinks.
    if (own != table.end() || !globalToo)
        return own;
    return std::find_if(table.begin(), table.end(),
                        [&](const ClassEntry& e) { return e.cls->global && sameName(e.cls->name, name); });
}

bool classInUse(const WindowClass* cls)
{
    // Compares addresses, not names, so windows of another instance's class with the same name do
    // not count.
    return std::ranges::any_of(allWindows(), [cls](HWND h) { return windowFromHandle(h)->cls == cls; });
}

} // namespace

bool NoCaseLess::operator()(const std::string& a, const std::string& b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The casts matter: tolower is undefined for a negative char, which letters above 127 can
        // be.
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

WindowClass* findClass(LPCSTR name, HINSTANCE instance)
{
    if (!name)
        return nullptr;
    auto it = findEntry(name, instance, true);
    return it == classTable().end() ? nullptr : it->cls.get();
}

void dropAllClasses()
{
    classTable().clear();
    nextAtom = 0xC000;
}
} // namespace win16::user

using namespace win16::user;

extern "C" {

ATOM RegisterClass(const WNDCLASS* wc)
{
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc || wc->cbWndExtra < 0 || wc->cbWndExtra > kMaxExtraBytes ||
        wc->cbClsExtra < 0)
        return 0;
    std::string name = nameOrAtom(wc->lpszClassName);
    if (name.empty())
        return 0;
    bool global = (wc->style & CS_GLOBALCLASS) != 0;
    auto& table = classTable();
    // Global classes are left out of this search, so an instance may register a private class
    // under a global class's name.
    if (findEntry(wc->lpszClassName, wc->hInstance, false) != table.end())
        return 0;
    // Instance 0 is passed only to reach the global classes; the last test keeps a private class
    // of instance 0 from counting as a duplicate.
    if (global && findClass(wc->lpszClassName, 0) && findClass(wc->lpszClassName, 0)->global)
        return 0;
    auto cls = std::make_unique<WindowClass>();
    cls->name = name;
    cls->style = wc->style;
    cls->proc = wc->lpfnWndProc;
    cls->cbWndExtra = wc->cbWndExtra;
    cls->instance = wc->hInstance;
    cls->icon = wc->hIcon;
    cls->cursor = wc->hCursor;
    cls->background = wc->hbrBackground;
    cls->global = global;
    ATOM atom = nextAtom++;
    // The table owns the class through a pointer, so the WindowClass stays at its address when the
    // vector moves its entries.
    table.push_back(ClassEntry{std::move(cls), atom});
    return atom;
}

BOOL UnregisterClass(LPCSTR lpClassName, HINSTANCE hInstance)
{
    if (!lpClassName)
        return FALSE;
    auto& table = classTable();
    auto it = findEntry(lpClassName, hInstance, false);
    if (it == table.end())
        it = std::find_if(table.begin(), table.end(), [&](const ClassEntry& e) {
            return e.cls->global && e.cls->instance == hInstance && sameName(e.cls->name, lpClassName);
        });
    if (it == table.end() || classInUse(it->cls.get()))
        return FALSE;
    table.erase(it);
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE hInstance, LPCSTR lpClassName, WNDCLASS* lpWndClass)
{
    // The class found may be global, and then the instance reported is the one that registered it.
    // The name returned is the caller's own pointer, not a copy.
    const WindowClass* cls = findClass(lpClassName, hInstance);
    if (!cls || !lpWndClass)
        return FALSE;
    *lpWndClass = WNDCLASS{cls->style, cls->proc, 0, cls->cbWndExtra, cls->instance, cls->icon, cls->cursor,
                           cls->background, nullptr, lpClassName};
    return TRUE;
}

int GetClassName(HWND hwnd, LPSTR lpClassName, int nMaxCount)
{
    const Window* w = windowFromHandle(hwnd);
    if (!w || !lpClassName || nMaxCount <= 0)
        return 0;
    // One byte is kept for the terminator: "Button" with nMaxCount 5 gives "Butt" and returns 4.
    int n = std::min<int>(static_cast<int>(w->cls->name.size()), nMaxCount - 1);
    std::memcpy(lpClassName, w->cls->name.data(), static_cast<std::size_t>(n));
    lpClassName[n] = '\0';
    return n;
}

LONG_PTR GetClassLong(HWND hwnd, int nIndex)
{
    const Window* w = windowFromHandle(hwnd);
    if (!w || nIndex != GCL_WNDPROC)
        return 0;
    return reinterpret_cast<LONG_PTR>(w->cls->proc);
}

WORD GetClassWord(HWND hwnd, int nIndex)
{
    const Window* w = windowFromHandle(hwnd);
    if (!w)
        return 0;
    switch (nIndex) {
    case GCW_HBRBACKGROUND:
        return w->cls->background;
    case GCW_HICON:
        return w->cls->icon;
    case GCW_STYLE:
        return w->cls->style;
    default:
        return 0;
    }
}

} // extern "C"
