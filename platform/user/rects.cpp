// Rectangle helpers of USER. A rectangle includes its left and top edges, not its right and bottom.
#include "user/rect_math.h"
#include "win16/user.h"

using win16::user::isEmpty;

extern "C" {

// Implements the rectangle calls as null checks around the shared rectangle arithmetic. A null
// pointer gives FALSE and writes nothing, except that IsRectEmpty counts a null rectangle as
// empty. Coordinates are stored as given, without swapping reversed edges.
BOOL SetRect(RECT* lprc, int left, int top, int right, int bottom)
{
    if (!lprc)
        return FALSE;
    *lprc = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(RECT* lprc)
{
    return SetRect(lprc, 0, 0, 0, 0);
}

BOOL CopyRect(RECT* dst, const RECT* src)
{
    if (!dst || !src)
        return FALSE;
    *dst = *src;
    return TRUE;
}

BOOL IsRectEmpty(const RECT* lprc)
{
    return !lprc || isEmpty(*lprc) ? TRUE : FALSE;
}

BOOL PtInRect(const RECT* lprc, POINT pt)
{
    return lprc && win16::user::inside(*lprc, pt.x, pt.y) ? TRUE : FALSE;
}

BOOL OffsetRect(RECT* lprc, int dx, int dy)
{
    if (!lprc)
        return FALSE;
    *lprc = win16::user::offset(*lprc, dx, dy);
    return TRUE;
}

BOOL InflateRect(RECT* lprc, int dx, int dy)
{
    if (!lprc)
        return FALSE;
    *lprc = RECT{lprc->left - dx, lprc->top - dy, lprc->right + dx, lprc->bottom + dy};
    // Negative amounts shrink the rectangle and can turn it inside out: (0, 0, 10, 10) inflated by
    // -6 both ways becomes (6, 6, 4, 4).
    return TRUE;
}

BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b)
{
    if (!dst || !a || !b)
        return FALSE;
    *dst = win16::user::intersect(*a, *b);
    // The result is stored even when it is empty; FALSE only reports that.
    return isEmpty(*dst) ? FALSE : TRUE;
}

BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b)
{
    if (!dst || !a || !b)
        return FALSE;
    *dst = win16::user::unite(*a, *b);
    return isEmpty(*dst) ? FALSE : TRUE;
}

BOOL EqualRect(const RECT* a, const RECT* b)
{
    if (!a || !b)
        return FALSE;
    // Compares edges, not areas, so two empty rectangles at different places are not equal.
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom ? TRUE : FALSE;
}

} // extern "C"
