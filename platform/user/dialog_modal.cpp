// Modeless and modal dialogs: creation, the modal loop with its WM_ENTERIDLE, and EndDialog.
#include "user/dialog_modal.h"

#include "user/dialog_create.h"
#include "user/dialog_state.h"
#include "win16.h"

namespace win16::user {
namespace {

// Disables the owner for the lifetime of a modal dialog, and gives it back its state.
class OwnerDisabled {
public:
    // An owner that is null or already disabled is left alone at both ends, so nested dialogs do
    // not enable a window that an outer one disabled.
    explicit OwnerDisabled(HWND owner) : owner(owner), wasEnabled(owner && IsWindowEnabled(owner))
    {
        if (wasEnabled)
            EnableWindow(owner, FALSE);
    }
    ~OwnerDisabled()
    {
        // The owner may have been destroyed while the dialog ran.
        if (wasEnabled && IsWindow(owner))
            EnableWindow(owner, TRUE);
    }
    OwnerDisabled(const OwnerDisabled&) = delete;
    OwnerDisabled& operator=(const OwnerDisabled&) = delete;

private:
    HWND owner;
    bool wasEnabled;
};

bool running(HWND hDlg)
{
    // Looked up afresh on each turn, because a handled message may destroy the dialog; a lost
    // state counts as ended.
    const DialogState* d = dialogState(hDlg);
    return d && !d->ended;
}

// Takes and handles messages until the dialog ends.
void modalLoop(HWND hDlg, HWND owner)
{
    // Kept across turns, so the owner gets one WM_ENTERIDLE per idle period; nextModalMessage
    // clears it with each message taken.
    bool idleSent = false;
    while (running(hDlg)) {
        MSG msg;
        switch (nextModalMessage(msg, idleSent)) {
        case ModalTurn::Quit:
            return;
        case ModalTurn::EnterIdle:
            if (owner)
                SendMessage(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, hDlg);
            break;
        case ModalTurn::Message:
            // IsDialogMessage dispatches what belongs to the dialog and its children; only
            // messages for other windows are left to dispatch here.
            if (!IsDialogMessage(hDlg, &msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
            break;
        }
    }
}

} // namespace

ModalTurn nextModalMessage(MSG& msg, bool& idleSent)
{
    for (;;) {
        if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
            idleSent = false;
            if (msg.message != WM_QUIT)
                return ModalTurn::Message;
            // The peek has removed WM_QUIT; without this the loops outside the dialog would not
            // see it.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return ModalTurn::Quit;
        }
        if (!idleSent) {
            idleSent = true;
            return ModalTurn::EnterIdle;
        }
        // After waking, the queue is checked again; idleSent is still true, so a wake without a
        // message does not report idle twice.
        WaitMessage();
    }
}

int runModalDialog(HWND hDlg, HWND owner)
{
    int result = 0;
    // Tells EndDialog not to hide the window, since it is destroyed below.
    if (DialogState* d = dialogState(hDlg))
        d->modal = true;
    {
        // The inner scope enables the owner again before the dialog is destroyed, so that the
        // owner can take the activation.
        OwnerDisabled disabled(owner);
        ShowWindow(hDlg, SW_SHOW);
        modalLoop(hDlg, owner);
        // Read before DestroyWindow, which drops the state together with the result.
        if (const DialogState* d = dialogState(hDlg))
            result = d->ended ? d->result : 0;
    }
    if (owner && IsWindow(owner) && GetActiveWindow() == hDlg)
        SetActiveWindow(owner);
    DestroyWindow(hDlg);
    return result;
}

HWND topLevelOwner(HWND owner)
{
    while (owner && (GetWindowLong(owner, GWL_STYLE) & WS_CHILD))
        owner = GetParent(owner);
    return owner;
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

HWND CreateDialogIndirectParam(HINSTANCE hInstance, const DLGDESC* lpDialog, HWND hwndOwner, DLGPROC lpDialogFunc,
                               LPARAM lParamInit)
{
    if (!lpDialog)
        return 0;
    HWND hDlg = createDialog(hInstance, *lpDialog, hwndOwner, lpDialogFunc, lParamInit);
    // createDialog masks WS_VISIBLE out, so the window appears only after WM_INITDIALOG has been
    // handled.
    if (hDlg && (lpDialog->style & WS_VISIBLE))
        ShowWindow(hDlg, SW_SHOW);
    return hDlg;
}

HWND CreateDialogIndirect(HINSTANCE hInstance, const DLGDESC* lpDialog, HWND hwndOwner, DLGPROC lpDialogFunc)
{
    return CreateDialogIndirectParam(hInstance, lpDialog, hwndOwner, lpDialogFunc, 0);
}

int DialogBoxIndirectParam(HINSTANCE hInstance, const DLGDESC* lpDialog, HWND hwndOwner, DLGPROC lpDialogFunc,
                           LPARAM lParamInit)
{
    if (!lpDialog)
        return -1;
    const HWND owner = topLevelOwner(hwndOwner);
    // Works on a copy, as the caller's description is const and a modal dialog must not be a child
    // window.
    DLGDESC desc = *lpDialog;
    desc.style &= ~WS_CHILD;
    HWND hDlg = createDialog(hInstance, desc, owner, lpDialogFunc, lParamInit);
    if (!hDlg)
        return -1;
    if (DialogState* d = dialogState(hDlg)) {
        d->modal = true;
        // The procedure may call EndDialog during WM_INITDIALOG; the result is then returned
        // without disabling the owner or entering the loop.
        if (d->ended) {
            const int result = d->result;
            DestroyWindow(hDlg);
            return result;
        }
    }
    return runModalDialog(hDlg, owner);
}

int DialogBoxIndirect(HINSTANCE hInstance, const DLGDESC* lpDialog, HWND hwndOwner, DLGPROC lpDialogFunc)
{
    return DialogBoxIndirectParam(hInstance, lpDialog, hwndOwner, lpDialogFunc, 0);
}

// Only marks the dialog as ended: a modal loop notices at its next turn, and runModalDialog
// destroys the window. A modeless dialog is hidden and stays for its creator to destroy.
BOOL EndDialog(HWND hDlg, int nResult)
{
    DialogState* d = dialogState(hDlg);
    if (!d)
        return FALSE;
    d->ended = true;
    d->result = nResult;
    if (!d->modal)
        ShowWindow(hDlg, SW_HIDE);
    return TRUE;
}

} // extern "C"
