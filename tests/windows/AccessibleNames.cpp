// Prints what a screen reader gets from a window and each of its controls
// through Windows' accessibility interface (MSAA), one per line: class, role,
// name, description; for a list also its selected entry's name.
//   AccessibleNames <window caption>
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

// Converts in two passes: the first call, given length -1, returns the byte count including the
// terminating null, and the second fills a buffer of that size; a null or empty input returns an
// empty string without calling the API.
std::string Utf8(const wchar_t* text)
{
    if (!text || !*text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    // Drops the terminator that the -1 length copied in; for L"ab", size is 3, the buffer holds
    // "ab\0", and the result is "ab".
    result.resize(result.size() - 1);
    return result;
}

// Takes a BSTR returned by an IAccessible getter, converts it and frees it, so each getter's
// result passes through here exactly once; a getter that left it null prints as an empty field.
std::string Text(BSTR text)
{
    std::string result = Utf8(text);
    SysFreeString(text);
    return result;
}

void PrintObject(HWND window, const char* what)
{
    IAccessible* accessible = nullptr;
    // __uuidof: the import library's IID_IAccessible resolves to a thunk under mingw.
    const HRESULT result = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                      reinterpret_cast<void**>(&accessible));
    // A failed lookup still prints a row: the label, "?" in the role column, and the HRESULT as
    // eight hex digits.
    if (FAILED(result)) {
        std::printf("%s\t?\t\t%08lx\n", what, static_cast<unsigned long>(result));
        return;
    }
    // CHILDID_SELF in a VT_I4 variant asks about the object itself rather than one of its
    // children.
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    accessible->get_accName(self, &name);
    BSTR description = nullptr;
    accessible->get_accDescription(self, &description);
    VARIANT role;
    VariantInit(&role);
    accessible->get_accRole(self, &role);
    wchar_t roleText[64] = {};
    // Only an integer role is turned into text; any other variant leaves roleText empty and the
    // role column blank.
    if (role.vt == VT_I4)
        GetRoleTextW(static_cast<DWORD>(role.lVal), roleText, 64);
    std::printf("%s\t%s\t%s\t%s\n", what, Utf8(roleText).c_str(), Text(name).c_str(), Text(description).c_str());

    const LRESULT selected = SendMessageW(window, LB_GETCURSEL, 0, 0);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    // Only a list box with a selection gets an entry row; LB_GETCURSEL is negative when nothing is
    // selected.
    if (lstrcmpiW(className, L"ListBox") == 0 && selected >= 0) {
        VARIANT entry;
        VariantInit(&entry);
        entry.vt = VT_I4;
        // MSAA numbers a list's children from 1, so selected index 0 is asked for as child 1.
        entry.lVal = static_cast<LONG>(selected) + 1;
        BSTR entryName = nullptr;
        accessible->get_accName(entry, &entryName);
        std::printf("entry\t\t%s\t\n", Text(entryName).c_str());
    }
    accessible->Release();
}

// EnumChildWindows also visits grandchildren; each row is labelled with the control's window
// class, and returning TRUE keeps the walk going.
BOOL CALLBACK PrintControl(HWND control, LPARAM)
{
    wchar_t className[64] = {};
    GetClassNameW(control, className, 64);
    PrintObject(control, Utf8(className).c_str());
    return TRUE;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    // COM is initialised before any MSAA call and released once every control is printed.
    CoInitialize(nullptr);
    // Matches both the window class and the exact caption; exit code 2 means a wrong argument
    // count, 1 means no such window.
    const HWND window = FindWindowA("TolvaneForm", argv[1]);
    if (!window) {
        std::printf("no window \"%s\"\n", argv[1]);
        return 1;
    }
    PrintObject(window, "window");
    EnumChildWindows(window, PrintControl, 0);
    CoUninitialize();
    return 0;
}
