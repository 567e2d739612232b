// ChooseFont: checks the record, runs the dialog and keeps the error of the last call.
#include "commdlg.h"
#include "commdlg/font_dialog.h"

namespace commdlg {
namespace {

DWORD lastError = 0;

// The record's problem, or 0 when the dialog can run on it.
DWORD checkRecord(const CHOOSEFONT* cf)
{
    if (!cf || !cf->lpLogFont)
        return CDERR_INITIALIZATION;
    // Programs that fill the classic record with zeros and set only the fields they use leave
    // the size at 0; that is read as the classic record.
    const DWORD size = cf->lStructSize;
    if (size != 0 && size != sizeof(CHOOSEFONT) && size != CHOOSEFONT_CLASSIC_SIZE)
        return CDERR_STRUCTSIZE;
    if (!(cf->Flags & CF_BOTH))
        return CFERR_NOFONTS;
    if ((cf->Flags & CF_LIMITSIZE) && cf->nSizeMax < cf->nSizeMin)
        return CFERR_MAXLESSTHANMIN;
    return 0;
}

} // namespace
} // namespace commdlg

using namespace commdlg;

extern "C" {

BOOL ChooseFont(CHOOSEFONT* lpcf)
{
    lastError = checkRecord(lpcf);
    if (lastError)
        return FALSE;
    const int result = runFontDialog(*lpcf);
    if (result == -1) {
        lastError = CDERR_INITIALIZATION;
        return FALSE;
    }
    return result == IDOK ? TRUE : FALSE;
}

DWORD CommDlgExtendedError()
{
    return lastError;
}

} // extern "C"
