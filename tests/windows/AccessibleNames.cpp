// Prints what a screen reader gets for each control of a window: class, role
// and name through Windows' accessibility interface (MSAA), one per line.
//   AccessibleNames <window caption>
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t* text)
{
    if (!text || !*text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.resize(result.size() - 1);
    return result;
}

BOOL CALLBACK PrintControl(HWND control, LPARAM)
{
    wchar_t className[64] = {};
    GetClassNameW(control, className, 64);
    IAccessible* accessible = nullptr;
    // __uuidof: the import library's IID_IAccessible resolves to a thunk under mingw.
    const HRESULT result = AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                      reinterpret_cast<void**>(&accessible));
    if (FAILED(result)) {
        std::printf("%s\t?\t%08lx\n", Utf8(className).c_str(), static_cast<unsigned long>(result));
        return TRUE;
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    accessible->get_accName(self, &name);
    VARIANT role;
    VariantInit(&role);
    accessible->get_accRole(self, &role);
    wchar_t roleText[64] = {};
    if (role.vt == VT_I4)
        GetRoleTextW(static_cast<DWORD>(role.lVal), roleText, 64);
    std::printf("%s\t%s\t%s\n", Utf8(className).c_str(), Utf8(roleText).c_str(), Utf8(name).c_str());
    SysFreeString(name);
    accessible->Release();
    return TRUE;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    CoInitialize(nullptr);
    const HWND window = FindWindowA("TolvaneForm", argv[1]);
    if (!window) {
        std::printf("no window \"%s\"\n", argv[1]);
        return 1;
    }
    EnumChildWindows(window, PrintControl, 0);
    CoUninitialize();
    return 0;
}
