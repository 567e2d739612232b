// Three lists side by side (face, style, size) with OK and Cancel to their right; below them
// the effects and the sample.
#include "commdlg/font_dialog_layout.h"

#include "commdlg.h"
#include "commdlg/sample.h"

namespace commdlg {
namespace {

// LBS_NOTIFY makes a list report LBN_SELCHANGE, on which the sample's updates depend. LBS_SORT
// must stay out: the dialog treats list positions as indexes into its own data.
constexpr DWORD kList = WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY;
constexpr DWORD kLabel = SS_LEFT;

} // namespace

std::vector<DLGITEMDESC> fontDialogItems(bool effects)
{
    // The order is the tab order, and a label's mnemonic moves to the next control that takes the
    // focus, so each label stands directly before its list.
    std::vector<DLGITEMDESC> items{
        {"Static", "&Font:", -1, kLabel, 6, 3, 94, 9},
        {"ListBox", nullptr, IDC_CF_FACE, kList | WS_GROUP, 6, 13, 94, 64},
        {"Static", "Font St&yle:", -1, kLabel, 106, 3, 64, 9},
        {"ListBox", nullptr, IDC_CF_STYLE, kList | WS_GROUP, 106, 13, 64, 64},
        {"Static", "&Size:", -1, kLabel, 176, 3, 32, 9},
        {"ListBox", nullptr, IDC_CF_SIZE, kList | WS_GROUP, 176, 13, 32, 64},
        {"Button", "OK", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 216, 13, 42, 14},
        {"Button", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 216, 31, 42, 14},
    };
    // These controls exist only with effects; the sample's position does not depend on them.
    if (effects) {
        items.insert(items.end(), {
            {"Button", "Effects", -1, BS_GROUPBOX, 6, 80, 100, 74},
            {"Button", "Stri&keout", IDC_CF_STRIKEOUT, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 12, 91, 80, 10},
            {"Button", "&Underline", IDC_CF_UNDERLINE, BS_AUTOCHECKBOX | WS_TABSTOP, 12, 103, 80, 10},
            {"Static", "&Color:", -1, kLabel, 12, 116, 80, 9},
            {"ListBox", nullptr, IDC_CF_COLOR, kList | WS_GROUP, 12, 126, 88, 24},
        });
    }
    // The frame ends at 112 + 146 = 258, six units inside the dialog's width of 264, and the
    // sample keeps six units from the frame's sides.
    items.insert(items.end(), {
        {"Button", "Sample", -1, BS_GROUPBOX, 112, 80, 146, 74},
        {kSampleClass, nullptr, IDC_CF_SAMPLE, 0, 118, 92, 134, 56},
    });
    return items;
}

} // namespace commdlg
