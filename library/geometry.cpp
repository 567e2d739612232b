// The field functions that read a bar's geometry.
#include "edges.h"
#include "keltaris.h"
#include "layout.h"
#include "screendc.h"
#include "state.h"
#include "statusctl.h"
#include "win16.h"

#include <cstdlib>

using keltaris::fromShort;

extern "C" {

LRESULT KLX_FIELDCOUNT(HWND bar)
{
    return fromShort(keltaris::partCount(bar));
}

LRESULT KLX_FIELDBORDERX(HWND bar)
{
    return fromShort(keltaris::bordersOf(bar).bx);
}

LRESULT KLX_FIELDBORDERY(HWND bar)
{
    return fromShort(keltaris::bordersOf(bar).by);
}

LRESULT KLX_FIELDSPACE(HWND bar)
{
    return fromShort(keltaris::bordersOf(bar).bs);
}

LRESULT KLX_FIELDHEIGHT(HANDLE windowOrFont)
{
    const TEXTMETRIC tm = keltaris::ScreenDC(keltaris::fontFromArgument(windowOrFont)).metrics();
    // A font handle or stock number is not a bar and gives a border of 0, so only the font's own
    // height counts then.
    const int by = keltaris::bordersOf(windowOrFont).by;
    return fromShort(tm.tmHeight + tm.tmExternalLeading + tm.tmInternalLeading + 2 * by);
}

LRESULT KLX_FIELDPOS(HWND bar, SHORT index)
{
    const keltaris::EdgeArray edges(bar);
    if (index >= 0)
        return fromShort(edges.at(index));
    // The local edge array ends with this call, so the words are copied to the library's state
    // before their address is returned. The next call with a negative index overwrites them.
    std::vector<SHORT>& kept = keltaris::state().edges;
    kept = edges.words();
    return reinterpret_cast<LRESULT>(kept.data());
}

LRESULT KLX_FIELDWIDTH(HWND bar, SHORT index)
{
    const keltaris::EdgeArray edges(bar);
    // Widened to int first, because 32768, the absolute value of the smallest SHORT, does not fit
    // a SHORT.
    const int i = std::abs(static_cast<int>(index));
    if (i >= edges.fieldCount())
        return 0;
    // For a first field with edges 2 and 50 this gives 48.
    return fromShort(edges.at(i + 1) - edges.at(i));
}

LRESULT KLX_FIELDIDX(HWND bar, SHORT x)
{
    // The mouse handling relies on this -1: it adds 1 to the index, so 0 stands for no field.
    if (!keltaris::isStatusClass(bar))
        return -1;
    return fromShort(keltaris::EdgeArray(bar).fieldAt(x));
}

} // extern "C"
