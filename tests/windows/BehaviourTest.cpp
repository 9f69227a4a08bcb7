// The launcher's behaviour table (tests/behaviour/LauncherBehaviour.h) played
// on the Win32 windows under Wine: real window messages to the real controls,
// the editor seam faked. The core and the Qt windows play the same table.
#include "Check.h"
#include "Support.h"

#include "FakePlatform.h"
#include "LauncherBehaviour.h"
#include "Main.h"
#include "SkinData.h"
#include "TemplateFrm.h"

#include <string>
#include <utility>

namespace {

constexpr UINT TickMilliseconds = 40;

void NeedsDisplay()
{
    if (GetEnvironmentVariableA("DISPLAY", nullptr, 0) == 0)
        check::Skip("no X display for Wine's windows");
}

LPARAM Centre(HWND window)
{
    RECT box;
    GetClientRect(window, &box);
    return MAKELPARAM(box.right / 2, box.bottom / 2);
}

// A click as the input queue delivers it: down and up at the same point.
void PostClick(HWND window, LPARAM at, bool twice = false)
{
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(window, WM_LBUTTONUP, 0, at);
    if (twice) {
        PostMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        PostMessageW(window, WM_LBUTTONUP, 0, at);
    }
}

void PostKey(HWND window, UINT key)
{
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

HWND ChooserWindow()
{
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM result) -> BOOL {
            wchar_t caption[64] = {};
            GetWindowTextW(window, caption, 64);
            if (std::wstring(caption) != L"Select Web Site Template")
                return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

class Win32Runner {
public:
    Win32Runner(const behaviour::Case& row, const std::string& programFolder)
        : platform(programFolder), row_(row), form_(skin_, platform, false)
    {
    }

    // Plays one step per timer tick, the modal chooser's message loop
    // included, until the welcome window has closed and every step was played.
    void run()
    {
        form_.create(nullptr, true);
        form_.show();
        welcome_ = form_.handle();
        current_ = this;
        const UINT_PTR timer = SetTimer(nullptr, 0, TickMilliseconds, &Tick);
        const DWORD started = GetTickCount();
        while (!finished_ && GetTickCount() - started < 20000) {
            // The welcome window's closing quits the loop; the steps after it
            // still arrive.
            if (!RunMessages([this] { return finished_; })) {
                MSG quit;
                PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
            }
        }
        KillTimer(nullptr, timer);
        current_ = nullptr;
        CHECK(finished_);
        MSG quit;
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }

    FakePlatform platform;
    int selected = 0;
    int previewed = 0;
    bool welcomeGone = false;

private:
    using A = behaviour::Action;

    // Wine stamps a posted message with the time it is taken from the queue,
    // not the time it was posted, so a click posted to the chooser would
    // look as late as the chooser is slow to show. The second click of the
    // double click is handed to the message loop's own delivery instead,
    // stamped as the display would: 100 ms after the first click, whose time
    // Button2Click is reading while the chooser's list is made.
    static LRESULT CALLBACK OnCreate(int code, WPARAM window, LPARAM detail)
    {
        if (code == HCBT_CREATEWND && current_ && current_->secondClickHook_) {
            const auto* create = reinterpret_cast<CBT_CREATEWNDW*>(detail)->lpcs;
            if (!IS_INTRESOURCE(create->lpszClass) && std::wstring(create->lpszClass) == L"LISTBOX") {
                UnhookWindowsHookEx(std::exchange(current_->secondClickHook_, nullptr));
                current_->secondClickAt_ = static_cast<DWORD>(GetMessageTime()) + 100;
                current_->secondClickPending_ = true;
            }
        }
        return CallNextHookEx(nullptr, code, window, detail);
    }

    void secondClick()
    {
        secondClickPending_ = false;
        const HWND list = chooser()->control("Templates");
        RECT entry;
        SendMessageW(list, LB_GETITEMRECT, 8, reinterpret_cast<LPARAM>(&entry));
        const LPARAM at = MAKELPARAM((entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2);
        MSG down{list, WM_LBUTTONDOWN, MK_LBUTTON, at, secondClickAt_, {}};
        MSG up{list, WM_LBUTTONUP, 0, at, secondClickAt_ + 60, {}};
        DeliverMessage(down);
        DeliverMessage(up);
    }

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        if (current_)
            current_->tick();
    }

    bool welcomeShown() const { return IsWindow(welcome_) && IsWindowVisible(welcome_) && IsWindowEnabled(welcome_); }
    TSelectTemplateForm* chooser() const
    {
        const HWND window = ChooserWindow();
        return window ? reinterpret_cast<TSelectTemplateForm*>(GetWindowLongPtrW(window, GWLP_USERDATA)) : nullptr;
    }
    bool chooserShown() const
    {
        const HWND window = ChooserWindow();
        return window && IsWindowVisible(window) && IsWindowEnabled(window);
    }

    void tick()
    {
        if (secondClickPending_ && chooserShown()) {
            secondClick();
            return;
        }
        if (index_ < row_.steps.size()) {
            const behaviour::Step& step = row_.steps[index_];
            // A later click must come after the double-click time, as a user's would.
            if (step.action == A::ClickEntry && GetTickCount() - openedAt_ <= GetDoubleClickTime() + 100)
                return;
            ++index_;
            play(step);
            return;
        }
        if (!lookedLast_) {
            lookedLast_ = true;
            look();
            if (chooserShown())
                PostMessageW(ChooserWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
            return;
        }
        welcomeGone = !IsWindow(welcome_);
        finished_ = welcomeGone || ++idleTicks_ > 25;
    }

    void play(const behaviour::Step& step)
    {
        switch (step.action) {
        case A::ClickNewPage:
            // A click queued before its window went away still arrives.
            if (welcomeShown())
                PostClick(form_.control("Button1"), Centre(form_.control("Button1")));
            else if (IsWindow(welcome_))
                form_.Button1Click();
            break;
        case A::ClickTemplates:
        case A::DoubleClickTemplates:
            if (welcomeShown()) {
                PostClick(form_.control("Button2"), Centre(form_.control("Button2")));
                openedAt_ = GetTickCount();
                if (step.action == A::DoubleClickTemplates)
                    secondClickHook_ = SetWindowsHookExW(WH_CBT, &OnCreate, nullptr, GetCurrentThreadId());
            }
            break;
        case A::CloseWelcome:
            if (IsWindow(welcome_))
                PostMessageW(welcome_, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case A::Down: key(VK_DOWN); break;
        case A::Up: key(VK_UP); break;
        case A::End: key(VK_END); break;
        case A::Home: key(VK_HOME); break;
        case A::ClickEntry:
            if (chooserShown()) {
                const HWND list = chooser()->control("Templates");
                SendMessageW(list, LB_SETTOPINDEX, 0, 0);
                RECT entry;
                SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(step.entry - 1), reinterpret_cast<LPARAM>(&entry));
                PostClick(list, MAKELPARAM((entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2));
            }
            break;
        case A::ClickLoad:
        case A::DoubleClickLoad:
            if (chooserShown()) {
                look();
                const HWND load = chooser()->control("Button1");
                PostClick(load, Centre(load), step.action == A::DoubleClickLoad);
            } else if (TSelectTemplateForm* queued = chooser()) {
                queued->Button1Click();
            }
            break;
        case A::CloseChooser:
            if (chooserShown()) {
                look();
                PostMessageW(ChooserWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            break;
        case A::Escape:
            if (chooserShown()) {
                look();
                PostKey(chooser()->control("Templates"), VK_ESCAPE);
            }
            break;
        }
    }

    void key(UINT key)
    {
        if (chooserShown())
            PostKey(chooser()->control("Templates"), key);
    }

    // What the user sees of the chooser now: the selection, and the colour
    // at the middle of the preview's area as painted on screen.
    void look()
    {
        if (!chooserShown())
            return;
        TSelectTemplateForm* shown = chooser();
        selected = shown->selectedPosition() + 1;
        const HWND picture = shown->control("Img");
        UpdateWindow(picture);
        RECT area;
        GetClientRect(picture, &area);
        const HDC dc = GetDC(picture);
        const COLORREF colour = GetPixel(dc, area.right / 2, area.bottom / 2);
        ReleaseDC(picture, dc);
        const std::uint32_t rgb = std::uint32_t(GetRValue(colour)) << 16 | std::uint32_t(GetGValue(colour)) << 8
                                  | GetBValue(colour);
        previewed = behaviour::TemplateShowing(rgb, row_.previews);
    }

    static Win32Runner* current_;
    const behaviour::Case& row_;
    SkinData skin_;
    TMainForm form_;
    HWND welcome_ = nullptr;
    std::size_t index_ = 0;
    DWORD openedAt_ = 0;
    HHOOK secondClickHook_ = nullptr;
    bool secondClickPending_ = false;
    DWORD secondClickAt_ = 0;
    bool lookedLast_ = false;
    bool finished_ = false;
    int idleTicks_ = 0;
};

Win32Runner* Win32Runner::current_ = nullptr;

}  // namespace

TEST(behavesAsTheTableSays)
{
    NeedsDisplay();
    for (const behaviour::Case& expected : behaviour::Cases()) {
        ROW(expected.tag);
        support::TempFolder folder;
        CHECK(support::MakeFolder(folder.path() + "Templates"));
        CHECK(behaviour::WritePreviews(folder.path(), '\\', expected.previews));

        Win32Runner runner(expected, folder.path());
        runner.run();

        CHECK(runner.welcomeGone);
        CHECK_EQ(runner.platform.starts.size(), expected.starts.size());
        for (std::size_t i = 0; i < expected.starts.size(); ++i) {
            const launch::EditorStart start = behaviour::ExpectedStart(expected.starts[i], folder.path(), '\\');
            CHECK_EQ(runner.platform.starts[i].parameters, start.parameters);
            CHECK_EQ(runner.platform.starts[i].workingDirectory, start.workingDirectory);
        }
        CHECK_EQ(runner.selected, expected.selected);
        CHECK_EQ(runner.previewed, expected.previewed);
    }
}
