// The font dialog's procedure: fills the lists from the record's start, follows the user's
// selections in the sample, and writes the choice into the record only on OK.
#include "commdlg/font_dialog.h"

#include "commdlg/face_list.h"
#include "commdlg/font_dialog_layout.h"
#include "commdlg/library.h"
#include "commdlg/sample.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>

namespace commdlg {
namespace {

// A font the dialog owns for its sample.
class SampleFont {
public:
    SampleFont() = default;
    ~SampleFont() { reset(0); }
    // A copy would hold the same handle, and both destructors would delete it.
    SampleFont(const SampleFont&) = delete;
    SampleFont& operator=(const SampleFont&) = delete;
    // Takes ownership of the new font and deletes the one held before; 0 just releases.
    void reset(HFONT font)
    {
        if (handle)
            DeleteObject(handle);
        handle = font;
    }
    HFONT get() const { return handle; }

private:
    HFONT handle = 0;
};

// The state of one running dialog. It lives on runFontDialog's stack, and cf refers to the
// caller's own record, which stays unchanged until OK.
struct FontDialog {
    CHOOSEFONT& cf;
    FontStart start;
    FontChoice choice;
    std::vector<int> sizes;
    bool effects;
    SampleFont sampleFont;
};

// Leads from a window to its state. onInitDialog adds the entry and WM_DESTROY removes it, so no
// entry outlasts the state it points to.
std::unordered_map<HWND, FontDialog*>& openDialogs()
{
    static std::unordered_map<HWND, FontDialog*> dialogs;
    return dialogs;
}

FontDialog* dialogOf(HWND hDlg)
{
    auto it = openDialogs().find(hDlg);
    return it == openDialogs().end() ? nullptr : it->second;
}

LRESULT send(HWND hDlg, int id, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return SendDlgItemMessage(hDlg, id, msg, wParam, lParam);
}

// The lists are created without LBS_SORT, so strings keep the order in which they are added.
// onSelection relies on this to use a list index directly as an index into the source data.
void addString(HWND hDlg, int id, const std::string& text)
{
    send(hDlg, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// A negative index, the "not found" of the lookups below, leaves the list without a selection.
void select(HWND hDlg, int id, int index)
{
    if (index >= 0)
        send(hDlg, id, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Negative (LB_ERR) when nothing is selected.
int selection(HWND hDlg, int id)
{
    return static_cast<int>(send(hDlg, id, LB_GETCURSEL, 0, 0));
}

void setCheck(HWND hDlg, int id, bool on)
{
    send(hDlg, id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool isChecked(HWND hDlg, int id)
{
    return send(hDlg, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Case is ignored because the record may spell a face differently from the list. An empty face
// finds nothing, as usableName keeps empty names out.
int faceIndex(const std::string& face)
{
    const auto& faces = installedFaces();
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (faces[i].size() == face.size() &&
            std::equal(face.begin(), face.end(), faces[i].begin(),
                       [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }))
            return static_cast<int>(i);
    return -1;
}

// Finds nothing when no size is chosen or when CF_LIMITSIZE has removed the start's size.
int sizeIndex(const FontDialog& d, int points)
{
    for (std::size_t i = 0; i < d.sizes.size(); ++i)
        if (d.sizes[i] == points)
            return static_cast<int>(i);
    return -1;
}

// Only an exact match counts. Another colour shows no selection but stays in the choice until the
// user picks one from the list.
int colourIndex(COLORREF colour)
{
    const auto colours = standardColours();
    for (std::size_t i = 0; i < colours.size(); ++i)
        if (colours[i].colour == colour)
            return static_cast<int>(i);
    return -1;
}

void fillLists(HWND hDlg, FontDialog& d)
{
    for (const std::string& face : installedFaces())
        addString(hDlg, IDC_CF_FACE, face);
    for (const char* style : styleNames())
        addString(hDlg, IDC_CF_STYLE, style);
    for (int size : d.sizes)
        addString(hDlg, IDC_CF_SIZE, std::to_string(size));
    // Selections follow the filling, since an index can only be set once its string is in the
    // list.
    select(hDlg, IDC_CF_FACE, faceIndex(d.choice.face));
    select(hDlg, IDC_CF_STYLE, d.choice.style);
    select(hDlg, IDC_CF_SIZE, sizeIndex(d, d.choice.points));
    // Without CF_EFFECTS the layout has no colour list or check boxes to fill.
    if (!d.effects)
        return;
    for (const NamedColour& c : standardColours())
        addString(hDlg, IDC_CF_COLOR, c.name);
    select(hDlg, IDC_CF_COLOR, colourIndex(d.choice.colour));
    setCheck(hDlg, IDC_CF_STRIKEOUT, d.choice.strikeout);
    setCheck(hDlg, IDC_CF_UNDERLINE, d.choice.underline);
}

// Builds the sample's font with the same function that writeChoice uses, so the sample shows what
// OK would store. The sample window only borrows the handle; sampleFont keeps it alive.
void showSample(HWND hDlg, FontDialog& d)
{
    const LOGFONT lf = chosenLogFont(d.start, d.choice, d.effects);
    d.sampleFont.reset(CreateFontIndirect(&lf));
    const COLORREF colour = d.effects ? d.choice.colour : RGB(0, 0, 0);
    send(hDlg, IDC_CF_SAMPLE, SMP_SETCOLOR, 0, static_cast<LPARAM>(colour));
    send(hDlg, IDC_CF_SAMPLE, WM_SETFONT, d.sampleFont.get(), TRUE);
}

void centreOverOwner(HWND hDlg, HWND owner)
{
    RECT area;
    if (owner && IsWindow(owner))
        GetWindowRect(owner, &area);
    else
        SetRect(&area, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    RECT r;
    GetWindowRect(hDlg, &r);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    // Centres on the area: an owner from 100 to 500 and a dialog 300 wide give 100 + (400 - 300) /
    // 2 = 150.
    int x = area.left + (area.right - area.left - w) / 2;
    int y = area.top + (area.bottom - area.top - h) / 2;
    // The lower bound is applied last, so a dialog larger than the screen starts at 0 and keeps
    // its top left corner visible.
    x = std::max(0, std::min(x, GetSystemMetrics(SM_CXSCREEN) - w));
    y = std::max(0, std::min(y, GetSystemMetrics(SM_CYSCREEN) - h));
    SetWindowPos(hDlg, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL onInitDialog(HWND hDlg, LPARAM param)
{
    auto* d = reinterpret_cast<FontDialog*>(param);
    // From here on dialogOf finds the state, which lets fontDialogProc handle later messages.
    openDialogs()[hDlg] = d;
    fillLists(hDlg, *d);
    showSample(hDlg, *d);
    centreOverOwner(hDlg, GetWindow(hDlg, GW_OWNER));
    return TRUE;
}

// A list's selection becomes part of the choice; the sample follows.
void onSelection(HWND hDlg, FontDialog& d, int id)
{
    const int index = selection(hDlg, id);
    // Nothing is selected; a negative index must not reach the lookups below.
    if (index < 0)
        return;
    const auto i = static_cast<std::size_t>(index);
    switch (id) {
    case IDC_CF_FACE:
        d.choice.face = installedFaces()[i];
        break;
    case IDC_CF_STYLE:
        d.choice.style = index;
        break;
    case IDC_CF_SIZE:
        d.choice.points = d.sizes[i];
        break;
    case IDC_CF_COLOR:
        d.choice.colour = standardColours()[i].colour;
        break;
    default:
        return;
    }
    showSample(hDlg, d);
}

// The boxes are BS_AUTOCHECKBOX and have already toggled when the click is reported, so reading
// both gives the new state.
void onEffect(HWND hDlg, FontDialog& d)
{
    d.choice.strikeout = isChecked(hDlg, IDC_CF_STRIKEOUT);
    d.choice.underline = isChecked(hDlg, IDC_CF_UNDERLINE);
    showSample(hDlg, d);
}

BOOL onCommand(HWND hDlg, FontDialog& d, WPARAM id, WORD code)
{
    switch (id) {
    case IDOK:
        // The record is written before the dialog ends; the Cancel branch skips this and so leaves
        // the record alone.
        writeChoice(d.cf, d.start, d.choice);
        EndDialog(hDlg, IDOK);
        return TRUE;
    case IDCANCEL:
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    case IDC_CF_STRIKEOUT:
    case IDC_CF_UNDERLINE:
        if (code == BN_CLICKED)
            onEffect(hDlg, d);
        return TRUE;
    default:
        // The code alone does not tell which control sent it; onSelection ignores ids that are not
        // its lists.
        if (code == LBN_SELCHANGE)
            onSelection(hDlg, d, id);
        return TRUE;
    }
}

BOOL fontDialogProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_INITDIALOG)
        return onInitDialog(hDlg, lParam);
    // Messages that arrive before WM_INITDIALOG or after WM_DESTROY have no state and get default
    // handling.
    FontDialog* d = dialogOf(hDlg);
    if (!d)
        return FALSE;
    switch (msg) {
    case WM_COMMAND:
        // In the 16-bit message layout wParam is the control's id and the high word of lParam the
        // notification code.
        return onCommand(hDlg, *d, wParam, HIWORD(lParam));
    case WM_DESTROY:
        openDialogs().erase(hDlg);
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

int runFontDialog(CHOOSEFONT& cf)
{
    FontStart start = startOf(cf);
    // The choice begins as a copy of the start's, so chosenLogFont can tell a changed size from an
    // untouched one.
    FontDialog d{cf, start, start.choice, offeredSizes(cf, start.choice.points), (cf.Flags & CF_EFFECTS) != 0, {}};
    // desc keeps a bare pointer into this vector, so it must live until the modal call returns.
    const std::vector<DLGITEMDESC> items = fontDialogItems(d.effects);
    const DLGDESC desc{"Font", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "Helv", -8, FW_BOLD, 0, 0,
                       kFontDialogWidth, kFontDialogHeight, 0, items.data(), static_cast<int>(items.size())};
    return DialogBoxIndirectParam(libraryInstance(), &desc, cf.hwndOwner, fontDialogProc,
                                  reinterpret_cast<LPARAM>(&d));
}

} // namespace commdlg
