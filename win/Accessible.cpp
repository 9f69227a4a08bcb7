/*
 * Lets a window carry extra accessibility text (a name per child id, a description and a role) and
 * answers WM_GETOBJECT with a wrapper around Windows' standard accessible object that takes name,
 * description and role from those extras and forwards everything else. The extras live on the
 * heap, owned by a window property, from SetAccessibleExtras until ForgetAccessibleExtras. The
 * oleacc and oleaut32 entry points are looked up once at run time. For a Windows control,
 * SetAccessibleExtras also subclasses it, so its procedure answers WM_GETOBJECT and frees the
 * extras on WM_NCDESTROY. Other windows reach these only through explicit calls to
 * AnswerAccessibleObject and ForgetAccessibleExtras.
 */
#include "Accessible.h"

#include "Subclass.h"

#include <oleacc.h>

namespace {

// Names of the two window properties: one holds the window's AccessibleExtras, the other the
// procedure replaced by subclassing.
const wchar_t* const ExtrasProperty = L"TolvaneAccessibleExtras";
const wchar_t* const OriginalProcedure = L"TolvaneAccessibleOriginalProcedure";

using CreateStdAccessibleObjectFunction = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using LresultFromObjectFunction = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using SysAllocStringFunction = BSTR(WINAPI*)(const OLECHAR*);

// Entry points resolved at run time; loaded() is true only when all three were found.
struct Oleacc {
    CreateStdAccessibleObjectFunction createStandardObject = nullptr;
    LresultFromObjectFunction resultFromObject = nullptr;
    SysAllocStringFunction allocateString = nullptr;
    bool loaded() const { return createStandardObject && resultFromObject && allocateString; }
};

template <typename Function>
Function Find(HMODULE module, const char* name)
{
    // A null module from a failed LoadLibraryW yields a null pointer, so a missing DLL leaves the
    // entry empty instead of failing here.
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

const Oleacc& LoadOleacc()
{
    // Built once on first use as a static local, and the libraries are never unloaded, so the
    // pointers stay valid for the rest of the process.
    static const Oleacc functions = [] {
        Oleacc loaded;
        const HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
        const HMODULE oleaut = LoadLibraryW(L"oleaut32.dll");
        loaded.createStandardObject = Find<CreateStdAccessibleObjectFunction>(oleacc, "CreateStdAccessibleObject");
        loaded.resultFromObject = Find<LresultFromObjectFunction>(oleacc, "LresultFromObject");
        loaded.allocateString = Find<SysAllocStringFunction>(oleaut, "SysAllocString");
        return loaded;
    }();
    return functions;
}

// Null when no extras were set or they were already forgotten; the pointer stays owned by the
// property.
const AccessibleExtras* ExtrasOf(HWND window)
{
    return static_cast<const AccessibleExtras*>(GetPropW(window, ExtrasProperty));
}

// True only for the object itself rather than a child element; the description and role overrides
// apply only then.
bool IsSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Windows' standard object, answering from the window's current extras where
// it has them: a screen reader may keep the object while they change.
class ExtendedAccessible final : public IAccessible {
public:
    // Takes over the one reference to standard that the caller obtained; it is released when this
    // object's own count reaches zero.
    ExtendedAccessible(HWND window, IAccessible* standard) : window_(window), standard_(standard) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        // The three interfaces implemented here return this wrapper, so callers of the IAccessible
        // methods reach the overrides below.
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return standard_->QueryInterface(id, object);  // IEnumVARIANT, IOleWindow
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // Interlocked, so concurrent AddRef and Release calls keep an exact count; the last
        // Release frees the standard object as well as this one.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            standard_->Release();
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override
    {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override
    {
        return standard_->Invoke(member, id, locale, flags, parameters, result, exception, argumentError);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        const AccessibleExtras* extras = ExtrasOf(window_);
        // Any child id with an entry in entryNames, CHILDID_SELF included, gets the stored name;
        // other ids and non-integer VARIANTs fall to the standard object.
        if (extras && child.vt == VT_I4) {
            const auto entry = extras->entryNames.find(child.lVal);
            if (entry != extras->entryNames.end())
                return Text(entry->second, name);
        }
        return standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        const AccessibleExtras* extras = ExtrasOf(window_);
        // An empty description counts as unset, and the standard object answers instead.
        if (extras && IsSelf(child) && !extras->description.empty())
            return Text(extras->description, description);
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        const AccessibleExtras* extras = ExtrasOf(window_);
        // Role 0 means no override; a null role pointer is passed on for the standard object to
        // report.
        if (extras && IsSelf(child) && extras->role != 0 && role) {
            role->vt = VT_I4;
            role->lVal = extras->role;
            return S_OK;
        }
        return standard_->get_accRole(child, role);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override
    {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return standard_->put_accValue(child, value);
    }

private:
    // Copies the text into a new BSTR that the caller owns and frees; allocateString is non-null
    // here because instances are only created after loaded() succeeded.
    static HRESULT Text(const std::wstring& text, BSTR* out)
    {
        if (!out)
            return E_POINTER;
        *out = LoadOleacc().allocateString(text.c_str());
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    // Starts at 1 for the creator's reference, which AnswerAccessibleObject releases once the
    // object has been handed over.
    LONG references_ = 1;
    HWND window_;
    IAccessible* standard_;
};

LRESULT CALLBACK ControlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A zero answer means no object was made, and the message goes on to the original procedure.
    if (message == WM_GETOBJECT) {
        if (const LRESULT answer = AnswerAccessibleObject(control, wParam, lParam))
            return answer;
    } else if (message == WM_NCDESTROY) {
        // The extras are freed first, and the message is still passed on so the original procedure
        // sees the window's last message.
        ForgetAccessibleExtras(control);
    }
    return CallSubclassed(OriginalProcedure, control, message, wParam, lParam);
}

}  // namespace

void SetAccessibleExtras(HWND window, AccessibleExtras extras, bool controlOfWindows)
{
    // The property doubles as the flag for first-time setup: subclassing happens only when none
    // was present yet.
    auto* current = static_cast<AccessibleExtras*>(GetPropW(window, ExtrasProperty));
    // Computed before the move below, comparing the old description with the new one; a first set
    // always counts as new.
    const bool describedAnew = !current || current->description != extras.description;
    if (current) {
        *current = std::move(extras);
    } else {
        // This heap copy is owned by the property and freed by ForgetAccessibleExtras.
        SetPropW(window, ExtrasProperty, new AccessibleExtras(std::move(extras)));
        if (controlOfWindows)
            Subclass(window, OriginalProcedure, ControlProcedure);
    }
    // Tells clients to re-read the description only when it actually changed.
    if (describedAnew)
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam)
{
    // Compares only the low 32 bits, since OBJID_CLIENT is negative and may arrive in lParam with
    // or without sign extension; windows without extras get 0, so default handling answers.
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT) || !ExtrasOf(window))
        return 0;
    const Oleacc& oleacc = LoadOleacc();
    if (!oleacc.loaded())
        return 0;
    IAccessible* standard = nullptr;
    // CreateStdAccessibleObject hands back one reference, which the wrapper takes over.
    if (FAILED(oleacc.createStandardObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                           reinterpret_cast<void**>(&standard))))
        return 0;
    auto* extended = new ExtendedAccessible(window, standard);
    const LRESULT answer = oleacc.resultFromObject(__uuidof(IAccessible), wParam, extended);
    extended->Release();  // the answer holds its own reference
    // LresultFromObject returns a negative error on failure; 0 then lets the caller fall back to
    // default handling, and the Release above has already freed the wrapper.
    return answer > 0 ? answer : 0;
}

void ForgetAccessibleExtras(HWND window)
{
    // RemovePropW returns the stored pointer, or null when none was set, and deleting null does
    // nothing, so a second call has no effect.
    delete static_cast<AccessibleExtras*>(RemovePropW(window, ExtrasProperty));
}
