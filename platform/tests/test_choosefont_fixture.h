// Fixture for the font dialog's tests: an owner window, the record the program fills, and a
// script of steps that the idle procedure plays into the dialog's modal loop, one step each
// time the loop waits for input.
#pragma once

#include "commdlg.h"
#include "layer_test.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

class ChooseFontTest : public LayerTest {
public:
    using Step = std::function<void(HWND dialog)>;

    static void key(WPARAM vk, WPARAM modifier = 0) { injectKey(vk, modifier); }
    static void clickControl(HWND dialog, int id)
    {
        RECT r;
        GetWindowRect(GetDlgItem(dialog, id), &r);
        Win16InjectMouseMove((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        Win16InjectButton(Win16Button::Left, TRUE);
        Win16InjectButton(Win16Button::Left, FALSE);
    }

protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.hInstance = instance;
        wc.lpszClassName = "FontOwner";
        ASSERT_NE(RegisterClass(&wc), 0);
        owner = CreateWindow("FontOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600, 0, 0, instance,
                             nullptr);
        ASSERT_NE(owner, 0);
        pumpMessages();
        std::strcpy(logFont.lfFaceName, "Helv");
        logFont.lfHeight = -8;
        logFont.lfWeight = FW_BOLD;
        std::strcpy(style, "Regular");
        record.lStructSize = sizeof record;
        record.hwndOwner = owner;
        record.lpLogFont = &logFont;
        record.Flags = CF_SCREENFONTS | CF_PRINTERFONTS | CF_INITTOLOGFONTSTRUCT | CF_USESTYLE | CF_EFFECTS;
        record.rgbColors = RGB(255, 0, 0);
        record.lpszStyle = style;
    }
    void TearDown() override
    {
        Win16SetIdleProc(nullptr, nullptr);
        LayerTest::TearDown();
    }

    // Runs ChooseFont with the steps; once they are done, Escape ends a dialog still open.
    BOOL choose(std::vector<Step> steps)
    {
        script = std::move(steps);
        next = 0;
        idleCalls = 0;
        Win16SetIdleProc(playStep, this);
        record.hDC = GetDC(owner);
        const BOOL result = ChooseFont(&record);
        ReleaseDC(owner, record.hDC);
        Win16SetIdleProc(nullptr, nullptr);
        return result;
    }

    static std::string selectedText(HWND dialog, int id)
    {
        const auto index = static_cast<WPARAM>(SendDlgItemMessage(dialog, id, LB_GETCURSEL, 0, 0));
        if (index == static_cast<WPARAM>(LB_ERR))
            return "(none)";
        return itemText(dialog, id, index);
    }
    static std::string itemText(HWND dialog, int id, WPARAM index)
    {
        char buffer[64] = {};
        SendDlgItemMessage(dialog, id, LB_GETTEXT, index, reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    static std::vector<std::string> items(HWND dialog, int id)
    {
        std::vector<std::string> out;
        const auto count = static_cast<WPARAM>(SendDlgItemMessage(dialog, id, LB_GETCOUNT, 0, 0));
        for (WPARAM i = 0; i < count; ++i)
            out.push_back(itemText(dialog, id, i));
        return out;
    }
    static bool checked(HWND dialog, int id)
    {
        return SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    HWND owner = 0;
    LOGFONT logFont{};
    char style[LF_FACESIZE] = {};
    CHOOSEFONT record{};
    int idleCalls = 0;

private:
    static void playStep(void* context)
    {
        auto* self = static_cast<ChooseFontTest*>(context);
        ++self->idleCalls;
        const HWND dialog = GetActiveWindow();
        if (self->next < self->script.size())
            self->script[self->next++](dialog);
        else
            key(VK_ESCAPE);
        // A step that only looks gives no input: a moment passes, so that the loop goes on.
        Win16AdvanceClock(1);
    }

    std::vector<Step> script;
    std::size_t next = 0;
};
