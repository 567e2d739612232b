// Fixture for the text editor's tests: files in a fresh directory, the editor started as a
// program starts it (WinExec), and the clipboard and windows that the program uses to drive it.
#pragma once

#include "layer_test.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class NotepadTest : public LayerTest {
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("notepad_test_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override
    {
        LayerTest::TearDown();
        std::filesystem::remove_all(dir);
    }

    std::string file(const std::string& name) const { return (dir / name).string(); }
    std::string writeFile(const std::string& name, const std::string& content) const
    {
        std::ofstream(file(name), std::ios::binary) << content;
        return file(name);
    }
    static std::string readFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Starts the editor and returns its window: the one that became active.
    HWND start(const std::string& arguments)
    {
        const HWND before = GetActiveWindow();
        const std::string line = "Notepad " + arguments;
        EXPECT_GE(WinExec(line.c_str(), SW_SHOW), 32);
        pumpMessages();
        const HWND viewer = GetActiveWindow();
        EXPECT_NE(viewer, before);
        return viewer;
    }

    static HWND textArea(HWND viewer) { return GetDlgItem(viewer, 15); }
    static std::string text(HWND hwnd)
    {
        std::vector<char> buffer(static_cast<std::size_t>(GetWindowTextLength(hwnd)) + 1);
        GetWindowText(hwnd, buffer.data(), static_cast<int>(buffer.size()));
        return buffer.data();
    }
    static std::pair<int, int> selection(HWND edit)
    {
        const LRESULT sel = SendMessage(edit, EM_GETSEL, 0, 0);
        return {LOWORD(sel), HIWORD(sel)};
    }
    static void sendKey(HWND hwnd, WPARAM vk) { SendMessage(hwnd, WM_KEYDOWN, vk, 0); }

    static void putOnClipboard(const std::string& s)
    {
        HGLOBAL mem = GlobalAlloc(GHND, static_cast<DWORD>(s.size() + 1));
        std::memcpy(GlobalLock(mem), s.c_str(), s.size() + 1);
        GlobalUnlock(mem);
        ASSERT_TRUE(OpenClipboard(0));
        EmptyClipboard();
        SetClipboardData(CF_TEXT, mem);
        CloseClipboard();
    }

    // F3 posted to the viewer: its Find dialog becomes the active window.
    HWND openFinder(HWND viewer)
    {
        PostMessage(viewer, WM_KEYDOWN, VK_F3, 0);
        pumpMessages();
        return GetActiveWindow();
    }
    // What the program does with the finder: paste, search, close.
    static void searchPasted(HWND finder)
    {
        SendMessage(GetDlgItem(finder, 0x0480), WM_PASTE, 0, 0);
        SendMessage(finder, WM_COMMAND, IDOK, MAKELONG(GetDlgItem(finder, IDOK), 0));
        SendMessage(finder, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    // A synchronous press of a control, as the program gives it.
    static void press(HWND hDlg, int id)
    {
        const HWND button = GetDlgItem(hDlg, id);
        SendMessage(button, WM_LBUTTONDOWN, 0, 0);
        SendMessage(button, WM_LBUTTONUP, 0, 0);
    }
    // The dialogs the viewer owns (its Find dialog, question and notices).
    static std::vector<HWND> ownedDialogs(HWND viewer)
    {
        std::vector<HWND> out;
        for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
            char cls[16] = {};
            GetClassName(w, cls, sizeof cls);
            if (GetWindow(w, GW_OWNER) == viewer && std::strcmp(cls, "#32770") == 0 && IsWindowVisible(w))
                out.push_back(w);
        }
        return out;
    }
    // The text of a notice or question: its static control.
    static std::string dialogMessage(HWND hDlg)
    {
        for (HWND child = GetWindow(hDlg, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char cls[16] = {};
            GetClassName(child, cls, sizeof cls);
            if (std::strcmp(cls, "Static") == 0)
                return text(child);
        }
        return std::string();
    }

    std::filesystem::path dir;
};
