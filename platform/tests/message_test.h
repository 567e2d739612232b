// Fixture for the message-system tests: windows whose procedure logs every message it gets
// (and the program hook's calls), with an optional per-test reaction.
#pragma once

#include "layer_test.h"

#include <algorithm>
#include <functional>
#include <vector>

struct LoggedMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool fromHook;
};

class MessageTest : public LayerTest {
protected:
    static constexpr const char* kPlainClass = "LogWindow";
    static constexpr const char* kDoubleClickClass = "LogDblWindow";

    void SetUp() override
    {
        LayerTest::SetUp();
        log.clear();
        reaction = nullptr;
        registerLogClass(kPlainClass, 0);
        registerLogClass(kDoubleClickClass, CS_DBLCLKS);
    }

    void TearDown() override
    {
        reaction = nullptr;
        LayerTest::TearDown();
    }

    static inline std::vector<LoggedMessage> log;
    // Called for each message before the default handling; a nonzero result replaces it.
    static inline std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> reaction;

    static LRESULT logProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        log.push_back(LoggedMessage{hwnd, msg, wParam, lParam, false});
        if (reaction) {
            if (LRESULT r = reaction(hwnd, msg, wParam, lParam))
                return r;
        }
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }

    static void logHook(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        log.push_back(LoggedMessage{hwnd, msg, wParam, lParam, true});
    }

    void registerLogClass(const char* name, UINT style)
    {
        WNDCLASS wc{};
        wc.style = style;
        wc.lpfnWndProc = logProc;
        wc.hInstance = instance;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = name;
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    // A visible window at a screen (or parent client) rectangle, with its paints done.
    HWND makeWindow(RECT r, DWORD style = WS_POPUP, HWND parent = 0, const char* cls = kPlainClass)
    {
        HWND hwnd = CreateWindow(cls, "", style | WS_VISIBLE, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                 parent, 0, instance, nullptr);
        EXPECT_NE(hwnd, 0);
        pumpMessages();
        return hwnd;
    }

    // The logged messages of these kinds (any window when hwnd is 0), in order.
    static std::vector<LoggedMessage> logged(std::initializer_list<UINT> kinds, HWND hwnd = 0)
    {
        std::vector<LoggedMessage> out;
        for (const LoggedMessage& m : log)
            if ((!hwnd || m.hwnd == hwnd) && std::find(kinds.begin(), kinds.end(), m.message) != kinds.end())
                out.push_back(m);
        return out;
    }

    static std::vector<UINT> kindsOf(const std::vector<LoggedMessage>& messages)
    {
        std::vector<UINT> out;
        for (const LoggedMessage& m : messages)
            out.push_back(m.message);
        return out;
    }
};
