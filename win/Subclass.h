// Window-procedure subclassing, as the skin and the accessibility extras put
// their own procedure in front of a control's. Each keeps the procedure it
// replaced in a window property of its own name, so that both can sit on the
// same control; the property goes and the procedure is put back as the
// control is destroyed.
#pragma once

#include <windows.h>

// Puts `procedure` in front of the window's present procedure; `procedure`
// hands every message on with CallSubclassed(key, ...).
inline void Subclass(HWND window, const wchar_t* key, WNDPROC procedure)
{
    SetPropW(window, key, reinterpret_cast<HANDLE>(GetWindowLongPtrW(window, GWLP_WNDPROC)));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

inline LRESULT CallSubclassed(const wchar_t* key, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto original = reinterpret_cast<WNDPROC>(GetPropW(window, key));
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropW(window, key);
    }
    return CallWindowProcW(original, window, message, wParam, lParam);
}
