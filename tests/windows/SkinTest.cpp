// The Win32 skin: what its settings reach, and that it paints in the skin
// table's colours, the same table the Qt build's style sheets are written from.
#include "Check.h"

#include "Form.h"
#include "SkinData.h"

#include <vector>

namespace {

// A Form for the tests: closing does nothing, and the second Form argument is given empty.
class TestForm : public Form {
public:
    TestForm(const layout::Window& table, const SkinData& skin) : Form(table, {}, skin) {}

protected:
    void closing() override {}
};

// Skips the calling test when DISPLAY is unset; with no buffer the call returns 0 only when the
// variable is missing, and the forms need an X display for Wine's windows.
void NeedsDisplay()
{
    if (GetEnvironmentVariableA("DISPLAY", nullptr, 0) == 0)
        check::Skip("no X display for Wine's windows");
}

// A window of one button and one list, both carrying `tag`.
struct TaggedTable {
    // The tags are set after the member initialisers have run, so `window` already points at these
    // same controls.
    explicit TaggedTable(int tag)
    {
        for (layout::Control& control : controls)
            control.tag = tag;
    }
    layout::Control controls[2] = {
        layout::Button("Go", {8, 8, 100, 30}, "Go"),
        layout::ListBox("List", {8, 48, 200, 60}).rowsOf(16),
    };
    // Points at `controls` with a count of 2; `controls` is declared first, so it is built before
    // this member refers to it.
    layout::Window window = {"SkinForm", "Skin", 220, 120, layout::Colour::buttonFace(),
                             layout::Verdana(11, layout::Colour::windowText()), nullptr, controls, 2};
};

// Button styles hold owner-draw as a value within the BS_TYPEMASK bits, so it is compared rather
// than tested as a flag; list boxes carry LBS_OWNERDRAWFIXED as a flag bit.
bool OwnerDrawn(const Form& form, const char* name)
{
    const LONG_PTR style = GetWindowLongPtrW(form.control(name), GWL_STYLE);
    return layout::SameName(name, "Go") ? (style & BS_TYPEMASK) == BS_OWNERDRAW : (style & LBS_OWNERDRAWFIXED) != 0;
}

// Unpacks 0xRRGGBB into a COLORREF, which holds red in its low byte: 0x004080 becomes RGB(0x00,
// 0x40, 0x80).
COLORREF Colour(skin::Rgb rgb)
{
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A memory canvas the skin draws one control into.
struct Canvas {
    Canvas(int width, int height)
    {
        // The bitmap is made compatible with the screen, not with the new memory DC, whose own
        // bitmap is a single monochrome pixel.
        const HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        // The DC's original object is kept so the destructor can select it back before deleting
        // the bitmap, since a bitmap still selected into a DC cannot be deleted.
        old = SelectObject(dc, bitmap);
    }
    ~Canvas()
    {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};

}  // namespace

// Each row sets the skin's active flag, form type, whether buttons are among its controls and the
// tag on the first window's controls, then checks which controls became owner-drawn in that window
// and in a second window created under it.
TEST(settingsReachEveryWindowOrOnlyTheirOwn)
{
    NeedsDisplay();
    struct Row {
        const char* tag;
        bool active, singleForm, buttons;
        int controlTag;
        bool ownButton, ownList, otherButton;
    };
    const std::vector<Row> rows = {
        {"application-wide: every window", true, false, true, 0, true, true, true},
        {"single form: only the window carrying it", true, true, true, 0, true, true, false},
        {"inactive: nothing", false, false, true, 0, false, false, false},
        {"buttons not among its controls", true, false, false, 0, false, true, false},
        {"tagged 99: left native", true, false, true, 99, false, false, true},
    };
    for (const Row& row : rows) {
        ROW(row.tag);
        SkinData skin;
        skin.Active = row.active;
        skin.SkinFormtype = row.singleForm ? SkinData::FormType::SingleForm : SkinData::FormType::MainForm;
        if (!row.buttons)
            skin.SkinControls.erase(SkinData::ControlKind::Button);
        const TaggedTable ownTable(row.controlTag);
        // The second window's controls are always untagged, so only the skin settings decide its
        // button.
        const TaggedTable otherTable(0);
        TestForm own(ownTable.window, skin);
        own.create(nullptr, false);
        TestForm other(otherTable.window, skin);
        // Created under the first window's handle; in the single-form row it must stay native
        // while the first window is skinned.
        other.create(own.handle(), false);
        CHECK_EQ(OwnerDrawn(own, "Go"), row.ownButton);
        CHECK_EQ(OwnerDrawn(own, "List"), row.ownList);
        CHECK_EQ(OwnerDrawn(other, "Go"), row.otherButton);
    }
}

// Draws the button into a memory canvas once per state and reads the border and both ends of the
// face gradient down the middle column.
TEST(buttonsArePaintedInTheSkinTablesColours)
{
    NeedsDisplay();
    SkinData skin;
    const TaggedTable table(0);
    TestForm form(table.window, skin);
    form.create(nullptr, false);
    const HWND button = form.control("Go");
    struct Row {
        const char* tag;
        UINT state;
        bool hovered;
        skin::Rgb border;
        const skin::Gradient& face;
    };
    const std::vector<Row> rows = {
        {"plain", 0, false, skin::ControlBorder, skin::ButtonFace},
        {"under the mouse", 0, true, skin::HoverBorder, skin::ButtonHoverFace},
        {"pressed", ODS_SELECTED, false, skin::Accent, skin::ButtonPressedFace},
        {"with the focus: the accent border, 2 pixels", ODS_FOCUS, false, skin::Accent, skin::ButtonFace},
        {"disabled", ODS_DISABLED, false, skin::DisabledBorder, skin::ButtonDisabledFace},
    };
    for (const Row& row : rows) {
        ROW(row.tag);
        // Hover is not part of DRAWITEMSTRUCT, so it is set on the button by a mouse message
        // before drawing.
        SendMessageW(button, row.hovered ? WM_MOUSEMOVE : WM_MOUSELEAVE, 0, MAKELPARAM(4, 4));
        const int width = 100, height = 30;
        const Canvas canvas(width, height);
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.hwndItem = button;
        item.hDC = canvas.dc;
        item.rcItem = {0, 0, width, height};
        item.itemState = row.state;
        skin.drawButton(item, L"", static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), 0, 1.0);
        // Focus draws a two-pixel border, the other states one: on the 30-pixel button focus gives
        // border rows 0 and 1, the first face stop at row 2 and the last at row 27, while plain
        // gives 0, 1 and 28.
        const int border = row.state == ODS_FOCUS ? 2 : 1;
        CHECK_EQ(GetPixel(canvas.dc, width / 2, 0), Colour(row.border));
        CHECK_EQ(GetPixel(canvas.dc, width / 2, border - 1), Colour(row.border));
        // The face runs from its first stop under the border to its last above it.
        CHECK_EQ(GetPixel(canvas.dc, width / 2, border), Colour(row.face.stops[0].colour));
        CHECK_EQ(GetPixel(canvas.dc, width / 2, height - border - 1),
                 Colour(row.face.stops[row.face.count - 1].colour));
    }
}

// The list does not have the focus after creation, so its selected entry must take the unfocused
// selection colour.
TEST(aSelectedEntryWithoutTheFocusIsPaintedInTheSkinTablesColour)
{
    NeedsDisplay();
    SkinData skin;
    const TaggedTable table(0);
    TestForm form(table.window, skin);
    form.create(nullptr, false);
    const HWND list = form.control("List");
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"One"));
    const Canvas canvas(200, 16);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTBOX;
    item.itemID = 0;
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = ODS_SELECTED;
    item.hwndItem = list;
    item.hDC = canvas.dc;
    item.rcItem = {0, 0, 200, 16};
    // The colour checked below depends on the list not holding the focus, so that is asserted
    // first.
    CHECK(GetFocus() != list);
    skin.drawListEntry(item, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), 1.0);
    // Samples near the right end at mid-height of the 16-pixel row.
    CHECK_EQ(GetPixel(canvas.dc, 190, 8), Colour(skin::UnfocusedSelection));
}
