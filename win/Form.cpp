/*
 * Builds a Win32 window and its child controls from a layout table and runs the messages that
 * reach it. The constructor resolves each control's handler, label and picture. create() then
 * makes the window, with the Form passed through CreateWindowExW into GWLP_USERDATA, makes the
 * child controls at zero size, and lets placeControls() size them for the window's dpi.
 * handleMessage() paints the background and shapes, hands owner-drawn buttons and lists to the
 * skin, turns WM_COMMAND into handler calls, restores focus on activation and re-lays out on a dpi
 * change. RunMessages and DeliverMessage pump messages past the form's refusesInput and the dialog
 * manager.
 */
#include "Form.h"

#include "Placement.h"
#include "SkinData.h"
#include "Text.h"

#include <oleacc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// FormOf compares window class names against this to tell forms from other windows; its 11
// characters fit the 32-character buffer there.
const wchar_t* const FormClass = L"TolvaneForm";
// Control i gets id FirstControlId + i, so the third control is 102 and an IDOK or IDCANCEL in
// WM_COMMAND is never a control's.
constexpr int FirstControlId = 100;  // clear of IDOK and IDCANCEL
constexpr int TextPadding = 8;       // each side of a button's text, at 96 dpi

using text::Wide;

// The window's dpi where Windows tells it per window (Windows 10 and later),
// else the system's. Looked up at run time so the program starts on older systems.
UINT DpiOf(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    // Looked up once per process; nullptr when user32 lacks the export, and then the system dpi
    // below is used.
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow && window) {
        // A zero from GetDpiForWindow falls through to the system query.
        if (const UINT dpi = getDpiForWindow(window))
            return dpi;
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // A failed query gives 0, which becomes 96, a scale of 1.
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

// Returns the outer rectangle around a client area at `dpi` (no menu); its left and top are
// negative, so callers take right - left and bottom - top. Without AdjustWindowRectExForDpi the
// frame is measured at the system dpi.
RECT FrameFor(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, UINT dpi)
{
    RECT frame{0, 0, clientWidth, clientHeight};
    using AdjustFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<AdjustFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    if (adjustForDpi)
        adjustForDpi(&frame, style, FALSE, exStyle, dpi);
    else
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    return frame;
}

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The Form pointer arrives as the create parameter. Until create() stores window_, handle() is
    // null, so every message sent during CreateWindowExW goes to DefWindowProc, not to
    // handleMessage.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form || !form->handle())
        return DefWindowProcW(window, message, wParam, lParam);
    return form->handleMessage(message, wParam, lParam);
}

void RegisterFormClass()
{
    // Set only after a successful registration, so a failure throws now and the next create()
    // tries again.
    static bool registered = false;
    if (registered)
        return;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = FormProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = FormClass;
    // Icon resource 1 at the system's large and small icon sizes; LoadImageW yields nullptr when
    // it is missing.
    windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), 0));
    if (!RegisterClassExW(&windowClass))
        throw std::runtime_error("cannot register the window class");
    registered = true;
}

// "banner" -> "BANNER": a picture is the bitmap resource of its name in capitals.
std::wstring ResourceName(const char* picture)
{
    // With "art/banner.bmp", the text after the last '/' or ':' is "banner.bmp", cutting at the
    // first dot gives "banner", and upper-casing gives "BANNER".
    std::wstring name = Wide(picture);
    const std::size_t slash = name.find_last_of(L"/:");
    if (slash != std::wstring::npos)
        name.erase(0, slash + 1);
    const std::size_t dot = name.find(L'.');
    if (dot != std::wstring::npos)
        name.erase(dot);
    std::transform(name.begin(), name.end(), name.begin(), [](wchar_t c) { return static_cast<wchar_t>(towupper(c)); });
    return name;
}

// The form behind one of this thread's top-level windows; nullptr for others.
Form* FormOf(HWND window)
{
    wchar_t className[32];
    // The class is checked first because other classes' GWLP_USERDATA may hold anything; a longer
    // name is truncated and cannot match.
    if (!GetClassNameW(window, className, 32) || wcscmp(className, FormClass) != 0)
        return nullptr;
    return reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// There is no sizing border or maximise box: only frameSize() sets the window's size.
const DWORD FrameStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS;
const DWORD FrameExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

}  // namespace

// Only the table is read here; no window exists until create(). HandlerOf and LabelledBy run now
// so a missing handler or label target throws at construction. LabelledBy's result is not kept.
Form::Form(const layout::Window& table, FormHandlers handlers, const SkinData& skin)
    : table_(table), handlers_(std::move(handlers)), skin_(skin)
{
    for (std::size_t i = 0; i < table.controlCount; ++i) {
        const layout::Control& control = table.controls[i];
        Child child;
        child.control = &control;
        child.id = FirstControlId + static_cast<int>(i);
        child.onClick = layout::HandlerOf(control, handlers_);
        if (control.labelFor)
            layout::LabelledBy(table, control);
        if (control.kind == layout::ControlKind::Picture && control.picture)
            child.picture = Picture::FromResource(ResourceName(control.picture).c_str());
        // children_ keeps the table's order and is not resized afterwards, so pointers into it,
        // such as those createControls sorts, stay valid.
        children_.push_back(std::move(child));
    }
}

Form::~Form()
{
    // Userdata is cleared before DestroyWindow, so the destruction messages go to DefWindowProc,
    // not to the virtual handleMessage of an object whose derived part is already gone.
    if (window_) {
        ForgetAccessibleExtras(window_);
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    // Fonts are deleted only after the window and its controls, which use them, are destroyed.
    for (Child& child : children_) {
        if (child.font)
            DeleteObject(child.font);
    }
    if (windowFont_)
        DeleteObject(windowFont_);
    if (backgroundBrush_)
        DeleteObject(backgroundBrush_);
}

void Form::create(HWND owner, bool taskbarEntry)
{
    RegisterFormClass();
    const DWORD exStyle = FrameExStyle | (taskbarEntry ? WS_EX_APPWINDOW : 0);
    // The table's size is passed here as the outer size; placeControls() resizes the window to its
    // scaled frame.
    const HWND window = CreateWindowExW(exStyle, FormClass, Wide(table_.caption).c_str(), FrameStyle, CW_USEDEFAULT,
                                        CW_USEDEFAULT, table_.clientWidth, table_.clientHeight, owner, nullptr,
                                        GetModuleHandleW(nullptr), this);
    if (!window)
        throw std::runtime_error("cannot create the window " + std::string(table_.name));
    window_ = window;
    // Read only once the window exists, since the per-window dpi depends on its monitor.
    dpi_ = DpiOf(window_);
    backgroundBrush_ = CreateSolidBrush(colourOf(table_.colour));
    // Read as a dialog, with its prompt after its caption.
    SetAccessibleExtras(window_, {Wide(table_.accessibleDescription), ROLE_SYSTEM_DIALOG, {}}, false);
    // Controls are created at zero size and then placed; placeControls needs dpi_ and the window.
    createControls();
    placeControls();
}

SIZE Form::frameSize() const
{
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE));
    // A 400×300 client at 144 dpi becomes 600×450, plus the frame at that dpi.
    const RECT frame = FrameFor(scaled(table_.clientWidth), scaled(table_.clientHeight), style, exStyle, dpi_);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

HWND Form::control(const char* name) const
{
    for (const Child& child : children_) {
        if (layout::SameName(child.control->name, name))
            return child.window;
    }
    return nullptr;
}

int Form::scaled(int designPixels) const
{
    // MulDiv rounds: 10 design pixels at 120 dpi are 12.5, giving 13.
    return MulDiv(designPixels, static_cast<int>(dpi_), 96);
}

COLORREF Form::colourOf(const layout::Colour& colour) const
{
    switch (colour.source) {
    case layout::Colour::Source::Rgb:
        // The table packs 0xRRGGBB while COLORREF stores red in the low byte, so 0x336699 becomes
        // RGB(0x33, 0x66, 0x99).
        return RGB((colour.rgb >> 16) & 0xFF, (colour.rgb >> 8) & 0xFF, colour.rgb & 0xFF);
    case layout::Colour::Source::SystemWindowText:
        return GetSysColor(COLOR_WINDOWTEXT);
    case layout::Colour::Source::SystemButtonFace:
    case layout::Colour::Source::None:
        break;
    }
    // ButtonFace, None and any unlisted source all give the button face colour.
    return GetSysColor(COLOR_BTNFACE);
}

HFONT Form::makeFont(const layout::Font& font) const
{
    // A negative height is the character height without internal leading,
    // the height the layout gives.
    return CreateFontW(-scaled(font.pixelHeight), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, Wide(font.family).c_str());
}

void Form::createControls()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // A form with no owner counts as the main window; the skin decides per control with this flag.
    const bool mainWindow = GetWindow(window_, GW_OWNER) == nullptr;
    for (Child& child : children_) {
        const layout::Control& control = *child.control;
        const wchar_t* windowClass = nullptr;
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD exStyle = 0;
        // The text a screen reader reads for the control: a button's or a
        // label's own text, a picture's name.
        std::wstring text = Wide(control.text);
        switch (control.kind) {
        case layout::ControlKind::Shape:
            // A shape keeps a null window, which every later loop skips.
            continue;  // painted by the form
        case layout::ControlKind::Picture:
            windowClass = L"STATIC";
            style |= SS_OWNERDRAW;
            text = Wide(table_.accessibleNameOf(control));
            break;
        case layout::ControlKind::Label:
            windowClass = L"STATIC";
            style |= SS_LEFT | SS_NOPREFIX;
            break;
        case layout::ControlKind::Button:
            windowClass = L"BUTTON";
            // An owner-drawn button sends WM_DRAWITEM, which drawItem passes to the skin.
            style |= skin_.drawsButton(control, mainWindow) ? BS_OWNERDRAW : BS_PUSHBUTTON;
            break;
        case layout::ControlKind::ListBox:
            windowClass = L"LISTBOX";
            // A list shows no text of its own; its window text is its name,
            // the same as its label's (which stands just before it below).
            text = Wide(table_.accessibleNameOf(control));
            style |= WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS;
            // The skin's frame takes the 2-pixel client edge; a native list keeps a plain border.
            if (skin_.drawsList(control, mainWindow)) {
                style |= LBS_OWNERDRAWFIXED;
                exStyle = WS_EX_CLIENTEDGE;
            } else {
                style |= WS_BORDER;
            }
            break;
        }
        // A negative tabOrder leaves the control out of tabbing and out of the sort below.
        if (control.tabOrder >= 0)
            style |= WS_TABSTOP;
        child.window = CreateWindowExW(exStyle, windowClass, text.c_str(), style, 0, 0, 0, 0, window_,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(child.id)), instance, nullptr);
        if (!child.window)
            throw std::runtime_error("cannot create the control " + std::string(control.name));
        // A list gets skinned when the skin draws either part, and skinList is told which parts.
        if (control.kind == layout::ControlKind::ListBox
            && (skin_.drawsScrollBar(control, mainWindow) || skin_.drawsList(control, mainWindow)))
            skin_.skinList(child.window, skin_.drawsScrollBar(control, mainWindow), skin_.drawsList(control, mainWindow));
        if (control.kind == layout::ControlKind::Button && skin_.drawsButton(control, mainWindow))
            skin_.trackHover(child.window);
    }

    // The dialog manager tabs through controls in z-order: put the tab stops
    // in the table's order, and each label just before the control it names,
    // where screen readers look for a control's name.
    std::vector<const Child*> stops;
    for (const Child& child : children_) {
        if (child.window && child.control->tabOrder >= 0)
            stops.push_back(&child);
    }
    // stable_sort keeps the table's order for equal tabOrders. Each stop is then inserted just
    // after the previous one, so tabOrders 2, 0, 1 for A, B, C give the z-order B, C, A.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Child* a, const Child* b) { return a->control->tabOrder < b->control->tabOrder; });
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    for (std::size_t i = 1; i < stops.size(); ++i)
        SetWindowPos(stops[i]->window, stops[i - 1]->window, 0, 0, 0, 0, keep);
    for (const Child& child : children_) {
        if (!child.control->labelFor)
            continue;
        // Runs after the tab sort so it is not undone. Inserting the label after the window that
        // precedes the named control puts it directly before that control; if nothing precedes it,
        // the label goes to the top.
        const HWND named = control(layout::LabelledBy(table_, *child.control).name);
        const HWND before = GetWindow(named, GW_HWNDPREV);
        SetWindowPos(child.window, before && before != child.window ? before : HWND_TOP, 0, 0, 0, 0, keep);
    }
}

// Runs at create() and on every dpi change: it rebuilds the fonts at dpi_, resizes the frame, and
// repositions each child.
void Form::placeControls()
{
    if (windowFont_)
        DeleteObject(windowFont_);
    windowFont_ = makeFont(table_.font);
    // FALSE: no redraw now; the whole window is invalidated at the end.
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(windowFont_), FALSE);
    const SIZE frame = frameSize();
    SetWindowPos(window_, nullptr, 0, 0, frame.cx, frame.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    const HDC measure = GetDC(window_);
    for (Child& child : children_) {
        const layout::Control& control = *child.control;
        if (!child.window)
            continue;
        if (child.font)
            DeleteObject(child.font);
        // A control without its own font family keeps child.font null and uses the window font.
        child.font = control.font.family ? makeFont(control.font) : nullptr;
        const HFONT font = child.font ? child.font : windowFont_;
        SendMessageW(child.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

        int width = scaled(control.width);
        int height = scaled(control.height);
        if (control.kind == layout::ControlKind::Picture && !child.picture.empty()) {
            // Sized to its picture, as the picture is drawn at its own size.
            width = scaled(child.picture.width());
            height = scaled(child.picture.height());
        }
        if (control.kind == layout::ControlKind::Label || control.kind == layout::ControlKind::Button) {
            // A fallback font wider than the designed one grows the control:
            // text is never cut off.
            const HGDIOBJ old = SelectObject(measure, font);
            const std::wstring text = Wide(control.text);
            RECT bounds{0, 0, 0, 0};
            // DT_CALCRECT only measures: bounds.right and bounds.bottom give the single-line
            // text's size.
            DrawTextW(measure, text.c_str(), -1, &bounds, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
            SelectObject(measure, old);
            // At 144 dpi a button gets 12 pixels each side; a 113-pixel button whose text measures
            // 100 grows to 124.
            const int padding = control.kind == layout::ControlKind::Button ? 2 * scaled(TextPadding) : 0;
            width = std::max(width, static_cast<int>(bounds.right) + padding);
            height = std::max(height, static_cast<int>(bounds.bottom));
        }
        // Set before placing; LBS_NOINTEGRALHEIGHT keeps the list at exactly the scaled height.
        if (control.kind == layout::ControlKind::ListBox && control.itemHeight > 0)
            SendMessageW(child.window, LB_SETITEMHEIGHT, 0, scaled(control.itemHeight));
        SetWindowPos(child.window, nullptr, scaled(control.left), scaled(control.top), width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ReleaseDC(window_, measure);
    // Repaints the shapes at the new scale.
    InvalidateRect(window_, nullptr, TRUE);
}

void Form::show()
{
    RECT client{0, 0, 0, 0};
    // Maps only the client origin (left, top) to screen coordinates; the margins are the frame's
    // thickness on each side of the scaled client area.
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&client), 1);
    RECT frame;
    GetWindowRect(window_, &frame);
    const int clientWidth = scaled(table_.clientWidth);
    const int clientHeight = scaled(table_.clientHeight);
    const layout::FrameMargins margins{client.left - frame.left, client.top - frame.top,
                                       frame.right - client.left - clientWidth,
                                       frame.bottom - client.top - clientHeight};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const layout::Point corner = layout::PlaceOnWorkArea(
        clientWidth, clientHeight, margins,
        {work.left, work.top, work.right - work.left, work.bottom - work.top});
    // PlaceOnWorkArea returns the client area's corner; subtracting the margins gives the window's
    // position.
    SetWindowPos(window_, nullptr, corner.x - margins.left, corner.y - margins.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window_, SW_SHOWNORMAL);
    // Stored in lastFocus_ so the first WM_ACTIVATE puts focus back on it.
    if (const HWND focus = table_.initialFocus ? control(table_.initialFocus) : nullptr) {
        lastFocus_ = focus;
        SetFocus(focus);
    }
    UpdateWindow(window_);
}

void Form::close()
{
    SendMessageW(window_, WM_CLOSE, 0, 0);
}

void Form::setPicture(const char* name, Picture picture)
{
    for (Child& child : children_) {
        // Every child of that name is updated; each is repainted without erasing, as drawItem
        // fills the whole control.
        if (layout::SameName(child.control->name, name)) {
            child.picture = std::move(picture);
            InvalidateRect(child.window, nullptr, FALSE);
        }
    }
}

void Form::setAccessibleExtras(const char* name, AccessibleExtras extras)
{
    if (const HWND window = control(name))
        SetAccessibleExtras(window, std::move(extras), true);
}

const Form::Child* Form::childOf(HWND window) const
{
    for (const Child& child : children_) {
        // The window check keeps a null HWND from matching a shape.
        if (child.window && child.window == window)
            return &child;
    }
    return nullptr;
}

// The offsets shift form coordinates into a buffer whose origin is a control's corner: for a
// picture at (20, 30), a shape at (0, 0) is drawn at (-20, -30).
void Form::paintShapes(HDC dc, int offsetX, int offsetY) const
{
    for (const Child& child : children_) {
        const layout::Control& control = *child.control;
        if (control.kind != layout::ControlKind::Shape)
            continue;
        RECT box{scaled(control.left) - offsetX, scaled(control.top) - offsetY, 0, 0};
        box.right = box.left + scaled(control.width);
        box.bottom = box.top + scaled(control.height);
        if (control.fill.isSet()) {
            const HBRUSH brush = CreateSolidBrush(colourOf(control.fill));
            FillRect(dc, &box, brush);
            DeleteObject(brush);
        }
        if (control.outline.isSet()) {
            // One pixel at any scale, as Qt's cosmetic pen.
            const HBRUSH brush = CreateSolidBrush(colourOf(control.outline));
            FrameRect(dc, &box, brush);
            DeleteObject(brush);
        }
    }
}

void Form::drawItem(const DRAWITEMSTRUCT& item)
{
    const Child* child = childOf(item.hwndItem);
    if (!child)
        return;
    // 120 dpi gives a scale of 1.25 for the skin and the picture.
    const double scale = dpi_ / 96.0;
    if (child->control->kind == layout::ControlKind::ListBox) {
        skin_.drawListEntry(item, child->font ? child->font : windowFont_, scale);
        return;
    }
    if (child->control->kind == layout::ControlKind::Button) {
        const HFONT font = child->font ? child->font : windowFont_;
        const COLORREF text = child->control->font.colour.isSet() ? colourOf(child->control->font.colour)
                                                                  : colourOf(table_.font.colour);
        skin_.drawButton(item, Wide(child->control->text).c_str(), font, text, scale);
        return;
    }
    // A picture: what lies under it (the white shape), then the picture from
    // its top-left corner at its own size, cut at the control's edges.
    RECT client;
    GetClientRect(item.hwndItem, &client);
    const HDC buffer = CreateCompatibleDC(item.hDC);
    // The height is kept at least 1. The picture is composed here and copied in one BitBlt, so the
    // control never shows its background without the picture.
    const HBITMAP canvas = CreateCompatibleBitmap(item.hDC, client.right, std::max(1L, client.bottom));
    const HGDIOBJ old = SelectObject(buffer, canvas);
    FillRect(buffer, &client, backgroundBrush_);
    // Shapes under the picture are drawn with the same offset, so they line up with what WM_PAINT
    // draws around the control.
    paintShapes(buffer, scaled(child->control->left), scaled(child->control->top));
    child->picture.draw(buffer, 0, 0, scale);
    BitBlt(item.hDC, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
    SelectObject(buffer, old);
    DeleteObject(canvas);
    DeleteDC(buffer);
}

LRESULT Form::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;  // WM_PAINT covers everything
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window_, &paint);
        // Only the area being repainted is filled.
        FillRect(dc, &paint.rcPaint, backgroundBrush_);
        paintShapes(dc, 0, 0);
        EndPaint(window_, &paint);
        return 0;
    }
    case WM_CTLCOLORSTATIC: {
        // Labels are transparent over the shapes; their text in their colour.
        const Child* child = childOf(reinterpret_cast<HWND>(lParam));
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetBkMode(dc, TRANSPARENT);
        const layout::Colour colour =
            child && child->control->font.colour.isSet() ? child->control->font.colour : table_.font.colour;
        SetTextColor(dc, colourOf(colour));
        // The transparent mode and the null brush leave the label's background unpainted, so the
        // form's shapes show through.
        return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    }
    case WM_DRAWITEM:
        drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        // TRUE even when drawItem found no child and drew nothing.
        return TRUE;
    case WM_SETCURSOR: {
        const Child* child = childOf(reinterpret_cast<HWND>(wParam));
        // The hand shows only over the control's client area; elsewhere the default cursor
        // handling applies.
        if (child && child->control->cursor == layout::Cursor::HandPoint && LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
            return TRUE;
        }
        break;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        // The dialog manager sends IDCANCEL for Escape and IDOK for Enter; no control has those
        // ids.
        if (id == IDCANCEL) {
            escapePressed();
            return 0;
        }
        if (id == IDOK) {
            // Enter presses the focused button; there is no default button.
            const Child* focused = childOf(GetFocus());
            // Only a focused button with a handler acts; Enter on a list does nothing.
            if (focused && focused->control->kind == layout::ControlKind::Button && focused->onClick)
                focused->onClick();
            return 0;
        }
        const Child* child = childOf(reinterpret_cast<HWND>(lParam));
        if (!child || !child->onClick)
            break;
        // Only button clicks and list selection changes call the handler; a control's other
        // notifications still return 0.
        if ((child->control->kind == layout::ControlKind::Button && code == BN_CLICKED)
            || (child->control->kind == layout::ControlKind::ListBox && code == LBN_SELCHANGE))
            child->onClick();
        return 0;
    }
    case WM_ACTIVATE:
        // A plain window does not keep its focused control across activation.
        if (LOWORD(wParam) == WA_INACTIVE) {
            // On deactivation the focused child is remembered. On activation it is refocused, and
            // returning 0 keeps DefWindowProc from setting focus itself.
            const HWND focus = GetFocus();
            if (focus && IsChild(window_, focus))
                lastFocus_ = focus;
        } else if (lastFocus_ && IsWindow(lastFocus_)) {
            SetFocus(lastFocus_);
            return 0;
        }
        break;
    case WM_DPICHANGED: {
        // HIWORD is the new y dpi; Windows gives the same value in LOWORD.
        dpi_ = HIWORD(wParam);
        placeControls();
        // placeControls sized the window for the new dpi; Windows' rect says where.
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        // The window keeps the size from placeControls and takes only the position from Windows'
        // suggested rectangle.
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
        // A palette change caused by this window is ignored, so it does not repaint in answer to
        // itself.
        if (message == WM_PALETTECHANGED && reinterpret_cast<HWND>(wParam) == window_)
            break;
        InvalidateRect(window_, nullptr, FALSE);
        RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
        return message == WM_QUERYNEWPALETTE ? TRUE : 0;
    case WM_CLOSE:
        // DefWindowProc is not reached, so the window is not destroyed unless closing() does so.
        closing();
        return 0;
    case WM_GETOBJECT:
        if (const LRESULT answer = AnswerAccessibleObject(window_, wParam, lParam))
            return answer;
        break;
    case WM_NCDESTROY:
        // Frees the form's own extras; per Accessible.h, a control's go with it.
        ForgetAccessibleExtras(window_);
        break;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

bool RunMessages(const std::function<bool()>& done)
{
    MSG message;
    // `done` is checked before each wait, so a loop that is already done never blocks.
    while (!done()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // WM_QUIT is posted again with its exit code, so an enclosing loop still sees it; a
            // GetMessageW error returns false without reposting.
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        if (got < 0)
            return false;
        DeliverMessage(message);
    }
    return true;
}

void DeliverMessage(const MSG& message)
{
    // GA_ROOT maps a control's message to its top-level window; thread messages without a window
    // skip the form and the dialog manager.
    const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    // A refused message is dropped before the dialog manager or the window sees it.
    if (Form* form = root ? FormOf(root) : nullptr; form && form->refusesInput(message))
        return;
    // IsDialogMessageW takes a non-const MSG, hence the copy.
    MSG copy = message;
    // The dialog manager handles and dispatches Tab, arrows, Enter and Escape itself and then
    // returns true.
    if (root && IsDialogMessageW(root, &copy))
        return;
    TranslateMessage(&copy);
    DispatchMessageW(&copy);
}
