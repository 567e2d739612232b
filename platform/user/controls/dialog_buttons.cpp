// Check boxes and radio buttons addressed by their dialog and identifier.
#include "win16.h"

extern "C" {

BOOL CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck)
{
    HWND button = GetDlgItem(hDlg, nIDButton);
    if (!button)
        return FALSE;
    SendMessage(button, BM_SETCHECK, uCheck, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND hDlg, int nIDButton)
{
    HWND button = GetDlgItem(hDlg, nIDButton);
    // A missing control reads as 0, the same as an unchecked button.
    return button ? static_cast<UINT>(SendMessage(button, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    if (nIDFirstButton > nIDLastButton)
        return FALSE;
    // Identifiers without a control are passed over, since the result is ignored. With 10 to 12
    // and 11 chosen, 10 and 12 are cleared and 11 is checked.
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        CheckDlgButton(hDlg, id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

} // extern "C"
