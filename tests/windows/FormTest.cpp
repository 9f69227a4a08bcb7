// The Win32 windows built from layout tables: handlers bound or refused,
// controls where the table puts them, tab order, the skin's reach.
#include "Check.h"

#include "BrokenTables.h"
#include "FakePlatform.h"

#include "ChooserLayout.h"
#include "Form.h"
#include "Main.h"
#include "SkinData.h"
#include "TemplateFrm.h"
#include "WelcomeLayout.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A Form whose close does nothing extra, so tests can build a window from any table with any
// handlers.
class TestForm : public Form {
public:
    TestForm(const layout::Window& table, FormHandlers handlers, const SkinData& skin)
        : Form(table, std::move(handlers), skin)
    {
    }

protected:
    void closing() override {}
};

// Wine needs an X display to create windows; without DISPLAY the test is skipped.
void NeedsDisplay()
{
    if (GetEnvironmentVariableA("DISPLAY", nullptr, 0) == 0)
        check::Skip("no X display for Wine's windows");
}

// The window rectangle comes in screen coordinates; mapping its two corner points into the
// parent's client area gives the same coordinates the layout table uses.
RECT PlaceOf(HWND control)
{
    RECT box;
    GetWindowRect(control, &box);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&box), 2);
    return box;
}

// Tab stops declared out of order, a label naming a list
// that comes later in the table, a long text in a small box.
constexpr layout::Control MixedControls[] = {
    layout::Label("Label1", {8, 8, 20, 5}, "A label whose text is far wider than its box").labelling("List"),
    layout::Button("Second", {8, 30, 100, 30}, "Second").tabStop(1),
    layout::Button("Third", {120, 30, 100, 30}, "Third").tabStop(2),
    layout::Button("First", {8, 70, 100, 30}, "First").tabStop(0),
    layout::ListBox("List", {8, 110, 200, 60}).tabStop(3).rowsOf(16),
};
// The control count, 5, must match the length of MixedControls.
constexpr layout::Window MixedWindow = {"MixedForm", "Mixed", 240, 180, layout::Colour::buttonFace(),
                                        layout::Verdana(11, layout::Colour::windowText()), "First",
                                        MixedControls, 5};

}  // namespace

// Each broken table must make the constructor throw a logic_error whose message contains the
// table's whatTheErrorNames. A table that builds, or an error naming something else, leaves
// refused false. Only a Button1Click handler is offered.
TEST(brokenTablesAreRefused)
{
    SkinData skin;
    for (const broken::Table& table : broken::Tables) {
        ROW(table.tag);
        bool refused = false;
        try {
            TestForm form(table.window, {{"Button1Click", [] {}}}, skin);
        } catch (const std::logic_error& error) {
            refused = std::string(error.what()).find(table.whatTheErrorNames) != std::string::npos;
        }
        CHECK(refused);
    }
}

TEST(controlsStandWhereBothTablesPutThem)
{
    NeedsDisplay();
    // Table pixels equal window pixels only at 96 dpi, so other settings skip the test instead of
    // failing it.
    if (GetDeviceCaps(GetDC(nullptr), LOGPIXELSY) != 96)
        check::Skip("the layout's pixels hold at 96 dpi");
    SkinData skin;
    FakePlatform platform;
    launch::Launcher launcher(platform, false);
    TMainForm welcome(skin, platform, false);
    welcome.create(nullptr, true);
    TSelectTemplateForm chooser(skin, launcher);
    chooser.create(welcome.handle(), true);
    for (const auto& [form, table] : {std::pair<Form*, const layout::Window*>{&welcome, &layout::WelcomeWindow},
                                      {&chooser, &layout::ChooserWindow}}) {
        for (std::size_t i = 0; i < table->controlCount; ++i) {
            const layout::Control& control = table->controls[i];
            // Shape entries are not looked up as windows here.
            if (control.kind == layout::ControlKind::Shape)
                continue;
            ROW(std::string(table->name) + "." + control.name);
            const HWND window = form->control(control.name);
            CHECK(window != nullptr);
            const RECT box = PlaceOf(window);
            CHECK_EQ(box.left, static_cast<LONG>(control.left));
            CHECK_EQ(box.top, static_cast<LONG>(control.top));
            // Text controls may grow for a wider fallback font, never shrink.
            const bool text = control.kind == layout::ControlKind::Label || control.kind == layout::ControlKind::Button;
            if (text) {
                CHECK(box.right - box.left >= control.width);
                CHECK(box.bottom - box.top >= control.height);
            } else {
                CHECK_EQ(box.right - box.left, static_cast<LONG>(control.width));
                CHECK_EQ(box.bottom - box.top, static_cast<LONG>(control.height));
            }
            const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
            // WS_TABSTOP must be set exactly when the table gives the control a non-negative tab
            // order.
            CHECK_EQ((style & WS_TABSTOP) != 0, control.tabOrder >= 0);
        }
    }
    RECT client;
    GetClientRect(welcome.handle(), &client);
    // These are the expected client sizes of the two real windows.
    CHECK_EQ(client.right, 470L);
    CHECK_EQ(client.bottom, 331L);
    GetClientRect(chooser.handle(), &client);
    CHECK_EQ(client.right, 677L);
    CHECK_EQ(client.bottom, 346L);
}

TEST(tabOrderLabelsAndGrowthFollowTheTable)
{
    NeedsDisplay();
    SkinData skin;
    TestForm form(MixedWindow, {}, skin);
    form.create(nullptr, false);
    const HWND window = form.handle();

    // The dialog manager's Tab goes by tab position, not by table order.
    std::vector<HWND> order;
    // Starting from nullptr gives the first tab stop; the loop collects at most four, the number
    // of tab stops in MixedControls. The expected order follows the tabStop numbers 0 to 3, not
    // the table's order.
    HWND stop = GetNextDlgTabItem(window, nullptr, FALSE);
    for (int i = 0; i < 4 && stop; ++i, stop = GetNextDlgTabItem(window, stop, FALSE))
        order.push_back(stop);
    const std::vector<HWND> expected = {form.control("First"), form.control("Second"), form.control("Third"),
                                        form.control("List")};
    CHECK(order == expected);

    // Screen readers take a list's name from the label just before it.
    CHECK_EQ(GetWindow(form.control("List"), GW_HWNDPREV), form.control("Label1"));

    // A text wider than its box widens the box.
    const RECT label = PlaceOf(form.control("Label1"));
    // Label1 is declared 20 by 5, so these bounds hold only if its long text enlarged the box.
    CHECK(label.right - label.left > 100);
    CHECK(label.bottom - label.top > 5);
}

TEST(skinReachesButtonsUnlessTaggedOrOutOfReach)
{
    NeedsDisplay();
    // Tag 99 marks the second button; every row expects it to stay a plain push button.
    static constexpr layout::Control Buttons[] = {
        layout::Button("Plain", {8, 8, 100, 30}, "Plain"),
        [] {
            layout::Control tagged = layout::Button("Tagged", {8, 48, 100, 30}, "Tagged");
            tagged.tag = 99;
            return tagged;
        }(),
    };
    static constexpr layout::Window Table = {"SkinForm", "Skin", 200, 100, layout::Colour::buttonFace(),
                                              layout::Verdana(11, layout::Colour::windowText()), nullptr,
                                              Buttons, 2};
    struct Row {
        const char* tag;
        SkinData::FormType formType;
        bool owned;
        bool plainSkinned;
    };
    // Only a single-form skin on an owned window leaves the untagged button unskinned; every other
    // combination owner-draws it.
    const std::vector<Row> rows = {
        {"application-wide skin, main window", SkinData::FormType::MainForm, false, true},
        {"application-wide skin, owned window", SkinData::FormType::MainForm, true, true},
        {"single-form skin, main window", SkinData::FormType::SingleForm, false, true},
        {"single-form skin, owned window", SkinData::FormType::SingleForm, true, false},
    };
    for (const Row& row : rows) {
        ROW(row.tag);
        SkinData skin;
        skin.SkinFormtype = row.formType;
        // The owner is built from the same table and skin, so the owned rows have a real owner
        // window.
        TestForm owner(Table, {}, skin);
        owner.create(nullptr, false);
        TestForm form(Table, {}, skin);
        form.create(row.owned ? owner.handle() : nullptr, false);
        const auto kind = [&](const char* name) {
            return GetWindowLongPtrW(form.control(name), GWL_STYLE) & BS_TYPEMASK;
        };
        // A skinned button is owner-drawn; BS_TYPEMASK keeps only the button-type bits of the
        // style.
        CHECK_EQ(kind("Plain"), static_cast<LONG_PTR>(row.plainSkinned ? BS_OWNERDRAW : BS_PUSHBUTTON));
        CHECK_EQ(kind("Tagged"), static_cast<LONG_PTR>(BS_PUSHBUTTON));
    }
}
