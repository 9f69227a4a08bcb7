// What a screen reader reads beyond Windows' own accessible objects (MSAA):
// a description and a role for a window or control, and names for a list's
// entries. Windows' standard object answers everything else. oleacc and
// oleaut32 are loaded when a screen reader first asks, so the program
// imports neither and starts as fast without one.
#pragma once

#include <windows.h>

#include <map>
#include <string>

struct AccessibleExtras {
    std::wstring description;                 // empty: Windows' own answer
    long role = 0;                            // ROLE_SYSTEM_...; 0: Windows' own
    std::map<long, std::wstring> entryNames;  // a list's entries by child id (position + 1)
};

// Sets or replaces the extras of `window`. A control's own WM_GETOBJECT is
// answered from them from now on; a window of ours answers through
// AnswerAccessibleObject in its window procedure. Screen readers are told
// when the description changes.
void SetAccessibleExtras(HWND window, AccessibleExtras extras, bool controlOfWindows);

// For WM_GETOBJECT: Windows' standard client object with the window's extras
// on top; 0 when it has none or oleacc is missing (DefWindowProc answers then).
LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam);

// Frees a window's extras (a control's go with it on WM_NCDESTROY).
void ForgetAccessibleExtras(HWND window);
