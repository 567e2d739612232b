// Random specifications and random sequences of KLX_ calls with random arguments, on a layer
// started headless once. Every input gets a fresh parent window; its bars' records are freed
// before the window goes.
#include "keltaris.h"
#include "win16.h"
#include "win16host.h"

#include <commctrl.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMaxText = 400;
// Bounds the work of one input, however many bytes it has.
constexpr int kMaxCalls = 64;

// The field functions that take a bar and an index and only read.
using IndexQuery = LRESULT (*)(HWND, SHORT);
// The shared signature lets a single call number in Session::call reach all of these, with the
// input choosing the entry.
constexpr IndexQuery kIndexQueries[] = {KLX_FIELDSTYLEGET, KLX_FIELDPOS, KLX_FIELDWIDTH, KLX_TEXTGET, KLX_TEXTLEN};

// Filled in once by startLayer and then read by each Session when it creates its parent window.
HINSTANCE instance = 0;

LRESULT parentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

bool startLayer()
{
    setenv("WIN16_DRIVER", "headless", 1);
    Win16UseVirtualClock(1000);
    instance = Win16Startup("fuzz_keltaris");
    WNDCLASS wc{};
    wc.lpfnWndProc = parentProc;
    wc.hInstance = instance;
    wc.lpszClassName = "FuzzParent";
    return instance != 0 && RegisterClass(&wc) != 0;
}

// Runs the queue empty. Notifications and the WM_SIZE of KELTARIS are posted, not sent, so they
// take effect only when messages are dispatched.
void pump()
{
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    Win16RunPending();
}

// The run of one input: it owns a parent window and remembers the bars that KLX_SET returned. It
// keeps only a reference to the data provider, which must therefore outlive it.
class Session {
public:
    explicit Session(FuzzedDataProvider& data)
        : data_(data),
          parent_(CreateWindow("FuzzParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 300, 0, 0, instance, nullptr))
    {
    }
    // The records go first, while the bars can still be found from their handles. A reused bar may
    // be listed more than once; the later KLX_FREE then finds no record and returns 0. The last
    // pump empties the queue, so that the next input does not meet this one's messages.
    ~Session()
    {
        for (HWND bar : bars_)
            KLX_FREE(bar);
        DestroyWindow(parent_);
        pump();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void run()
    {
        set(data_.ConsumeRandomLengthString(kMaxText));
        // Stops when the bytes run out, since the provider would from then on give the same fixed
        // values on each call.
        for (int i = 0; i < kMaxCalls && data_.remaining_bytes() > 0; ++i)
            call(data_.ConsumeIntegralInRange<int>(0, 12));
    }

private:
    // A window argument: mostly a bar, sometimes its parent, nothing or any handle value.
    HWND window()
    {
        // Three of the six values pick a bar, so about half the arguments are useful ones.
        switch (data_.ConsumeIntegralInRange<int>(0, 5)) {
        case 0:
            return parent_;
        case 1:
            return 0;
        case 2:
            return data_.ConsumeIntegral<HWND>();
        default:
            // The empty case must be caught first: size() - 1 would wrap round to the largest
            // std::size_t.
            return bars_.empty() ? parent_ : bars_[data_.ConsumeIntegralInRange<std::size_t>(0, bars_.size() - 1)];
        }
    }

    // The narrow range covers the record indices -1 to -3, the fields up to the limit of 256
    // parts, and a few values past either end; the other half takes any 16-bit value.
    SHORT index() { return data_.ConsumeBool() ? data_.ConsumeIntegralInRange<SHORT>(-4, 260) : data_.ConsumeIntegral<SHORT>(); }

    // A text argument: a random text, or none.
    LPCSTR text(std::string& keep)
    {
        // One value in eight gives a null pointer, which the library reads as the empty text.
        if (data_.ConsumeIntegralInRange<int>(0, 7) == 0)
            return nullptr;
        // The caller's string holds the characters, so the returned address is good only while
        // that string lives unchanged.
        keep = data_.ConsumeRandomLengthString(kMaxText);
        return keep.c_str();
    }

    // A style value: a text address, or a 16-bit number, or one of the two "minus one" values.
    LPARAM styleValue(std::string& keep)
    {
        switch (data_.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            keep = data_.ConsumeRandomLengthString(8);
            return reinterpret_cast<LPARAM>(keep.c_str());
        case 1:
            return LPARAM{-1};
        case 2:
            // Not the same as the case above: LPARAM is wider than 32 bits here, so this is the
            // positive number 4294967295, which the library has to tell from a text address.
            return LPARAM{0xFFFFFFFF};
        default:
            return data_.ConsumeIntegral<WORD>();
        }
    }

    void set(const std::string& spec)
    {
        // With so few identifiers, repeated calls often name an existing bar and reuse it; 0 never
        // creates one.
        const WORD id = data_.ConsumeIntegralInRange<WORD>(0, 3);
        // 0x0464 is a valid notification message; a free 16-bit value also tries those outside
        // 0x0415 to 0x7FFF, which switch notifications off.
        const WORD message = data_.ConsumeBool() ? 0x0464 : data_.ConsumeIntegral<WORD>();
        const WORD flags = data_.ConsumeIntegralInRange<WORD>(0, 7);
        const SHORT right = data_.ConsumeBool() ? 0 : data_.ConsumeIntegral<SHORT>();
        // The range holds the stock font numbers the library accepts, 10 to 14 and 16, and also
        // 15, which is not among them.
        const HANDLE font = data_.ConsumeBool() ? 0 : data_.ConsumeIntegralInRange<HANDLE>(10, 16);
        const auto bar = static_cast<HWND>(KLX_SET(window(), id, message, flags, right, font, spec.c_str()));
        if (bar)
            bars_.push_back(bar);
    }

    // Changes the parts by a message straight to the window, without KLX_SET, so the number of
    // parts can differ from what the bar's record was made for. The edges need not ascend, and -1
    // means to the window's edge.
    void setPartsBehindTheBack()
    {
        const int count = data_.ConsumeIntegralInRange<int>(1, SB_MAXPARTS);
        std::vector<int> edges(static_cast<std::size_t>(count));
        for (int& edge : edges)
            edge = data_.ConsumeIntegralInRange<int>(-1, 2000);
        SendMessage(window(), SB_SETPARTS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(edges.data()));
    }

    void mouse()
    {
        // The parent covers 640 x 300 from the origin, so these ranges centre on its lower edge,
        // where a status bar sits, and run a little past the sides.
        Win16InjectMouseMove(data_.ConsumeIntegralInRange<int>(-10, 700), data_.ConsumeIntegralInRange<int>(250, 310));
        const auto button = static_cast<Win16Button>(data_.ConsumeIntegralInRange<int>(0, 2));
        // Press and release come at the same point, which is what the bar's procedure requires for
        // a click.
        Win16InjectButton(button, TRUE);
        Win16InjectButton(button, FALSE);
        if (data_.ConsumeBool()) {
            Win16InjectKey(VK_SPACE, TRUE);
            Win16InjectKey(VK_SPACE, FALSE);
        }
        Win16AdvanceClock(data_.ConsumeIntegralInRange<DWORD>(0, 1000));
        pump();
    }

    void call(int which)
    {
        // Declared outside the switch so that the texts live until the library call returns; two
        // are needed because KLX_TEXTSET takes a style and a text at once.
        std::string a;
        std::string b;
        switch (which) {
        case 0:
            set(data_.ConsumeRandomLengthString(kMaxText));
            break;
        case 1: {
            // The values are taken in separate statements because C++ leaves the order of
            // evaluating arguments open; this way the same bytes give the same call with any
            // compiler.
            const HWND bar = window();
            const SHORT i = index();
            const LPCSTR style = text(a);
            const COLORREF textColour = data_.ConsumeIntegral<COLORREF>();
            // Half the calls ask for a plain text, the others mostly for painting in colour.
            const COLORREF back = data_.ConsumeBool() ? PAINT_PLAIN : data_.ConsumeIntegral<COLORREF>();
            KLX_TEXTSET(bar, i, style, textColour, back, text(b));
            break;
        }
        case 2: {
            const HWND bar = window();
            const SHORT i = index();
            KLX_FIELDSTYLESET(bar, i, styleValue(a));
            break;
        }
        case 3: {
            const HWND bar = window();
            kIndexQueries[data_.ConsumeIntegralInRange<std::size_t>(0, std::size(kIndexQueries) - 1)](bar, index());
            break;
        }
        case 4: {
            const HWND bar = window();
            KLX_FIELDIDX(bar, data_.ConsumeIntegral<SHORT>());
            break;
        }
        case 5:
            KLX_FIELDHEIGHT(data_.ConsumeBool() ? window() : data_.ConsumeIntegralInRange<HANDLE>(0, 20));
            break;
        case 6:
            // The bar stays in bars_, so later calls also meet bars that have no record.
            KLX_FREE(window());
            break;
        case 7:
            KELTARIS(window());
            pump();
            break;
        case 8:
            setPartsBehindTheBack();
            break;
        case 9:
            mouse();
            break;
        case 10:
            KLX_HWNDFIND(window());
            KLX_HWNDIS(window());
            break;
        case 11:
            NAME_DIR(data_.ConsumeIntegral<HANDLE>());
            break;
        default:
            KLX_FIELDCOUNT(window());
            KLX_FIELDBORDERX(window());
            KLX_FIELDBORDERY(window());
            KLX_FIELDSPACE(window());
            break;
        }
    }

    FuzzedDataProvider& data_;
    HWND parent_;
    std::vector<HWND> bars_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    // A static local, so the layer starts with the first input and is kept for the following ones.
    static const bool started = startLayer();
    if (!started)
        std::abort();
    FuzzedDataProvider data(bytes, size);
    // Declared after the provider and so destroyed before it.
    Session session(data);
    session.run();
    return 0;
}
