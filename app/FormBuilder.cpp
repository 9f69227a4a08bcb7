#include "FormBuilder.h"

#include "BuiltInImage.h"
#include "FormRules.h"
#include "Placement.h"
#include "ShapeWidget.h"
#include "TemplateList.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// A push button that Enter presses while it has focus, as on every desktop;
// it is never a window's default button, so Enter elsewhere does nothing.
class PushButton : public QPushButton {
public:
    PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

void SetPaletteColour(QWidget& widget, QPalette::ColorRole role, const layout::Colour& colour)
{
    if (!colour.isSet())
        return;
    QPalette palette = widget.palette();
    palette.setColor(role, ToQColor(colour, widget));
    widget.setPalette(palette);
}

// Text controls keep their designed box but grow when a fallback font is
// wider than the one they were designed for: text is never cut off. They are
// measured when their window is first exposed, just before its first paint:
// the first measurement loads the font configuration, work that would
// otherwise delay the window's mapping.
class TextFitter : public QObject {
public:
    explicit TextFitter(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

    void add(QWidget& widget, const layout::Control& control)
    {
        boxes_.push_back({&widget, QSize(control.width, control.height)});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The native window exists from the first show on; its expose event
        // comes before the widgets paint.
        if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle())
            window_.windowHandle()->installEventFilter(this);
        else if (watched == window_.windowHandle() && event->type() == QEvent::Expose)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        window_.removeEventFilter(this);
        window_.windowHandle()->removeEventFilter(this);
        for (const auto& [widget, designed] : boxes_) {
            if (widget)
                widget->resize(widget->size().expandedTo(widget->sizeHint()).expandedTo(designed));
        }
        boxes_.clear();
        deleteLater();
    }

    QWidget& window_;
    std::vector<std::pair<QPointer<QWidget>, QSize>> boxes_;
};

void PlaceText(QWidget& widget, const layout::Control& control, TextFitter& fitter)
{
    widget.setGeometry(control.left, control.top, control.width, control.height);
    fitter.add(widget, control);
}

QWidget* CreateControl(QWidget& window, const layout::Control& control, TextFitter& fitter)
{
    switch (control.kind) {
    case layout::ControlKind::Shape: {
        auto* shape = new ShapeWidget(control.fill.isSet() ? ToQColor(control.fill, window) : QColor(),
                                      control.outline.isSet() ? ToQColor(control.outline, window) : QColor(),
                                      &window);
        shape->setGeometry(control.left, control.top, control.width, control.height);
        return shape;
    }
    case layout::ControlKind::Picture: {
        auto* picture = new QLabel(&window);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setGeometry(control.left, control.top, control.width, control.height);
        if (control.picture) {
            const QPixmap pixmap = QPixmap::fromImage(BuiltInImage(control.picture));
            picture->setPixmap(pixmap);
            if (!pixmap.isNull())
                picture->resize(pixmap.deviceIndependentSize().toSize());
        }
        return picture;
    }
    case layout::ControlKind::Label: {
        auto* label = new QLabel(QString::fromUtf8(control.text), &window);
        label->setFont(ToQFont(control.font, window.font()));
        SetPaletteColour(*label, QPalette::WindowText, control.font.colour);
        PlaceText(*label, control, fitter);
        return label;
    }
    case layout::ControlKind::Button: {
        auto* button = new PushButton(QString::fromUtf8(control.text), &window);
        button->setFont(ToQFont(control.font, window.font()));
        SetPaletteColour(*button, QPalette::ButtonText, control.font.colour);
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        PlaceText(*button, control, fitter);
        return button;
    }
    case layout::ControlKind::ListBox: {
        auto* list = new TemplateList(control.itemHeight, &window);
        list->setFont(ToQFont(control.font, window.font()));
        list->setFocusPolicy(Qt::StrongFocus);
        list->setGeometry(control.left, control.top, control.width, control.height);
        return list;
    }
    }
    return nullptr;
}

const char* const WindowRoleProperty = "tolvaneWindowRole";

// A plain top-level widget reads as a "filler" to screen readers, which then
// never read its description. As a window (a frame) its caption and then its
// description are read once; as a dialog the prompt label would be read twice.
QAccessibleInterface* WindowAccessible(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->property(WindowRoleProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

void DescribeForScreenReaders(QWidget& window, const layout::Window& table)
{
    if (!qobject_cast<QDialog*>(&window)) {
        static const bool installed = (QAccessible::installFactory(WindowAccessible), true);
        (void)installed;
        window.setProperty(WindowRoleProperty, true);
    }
    if (table.accessibleDescription)
        window.setAccessibleDescription(QString::fromUtf8(table.accessibleDescription));
    for (std::size_t i = 0; i < table.controlCount; ++i) {
        const layout::Control& control = table.controls[i];
        auto* widget = window.findChild<QWidget*>(QString::fromUtf8(control.name));
        // Qt's bridge takes no name from a buddy: a labelled control is named
        // explicitly, and the label points at it for the labelled-by relation.
        if (control.accessibleName || table.labelOf(control))
            widget->setAccessibleName(QString::fromUtf8(table.accessibleNameOf(control)));
        if (control.labelFor) {
            const layout::Control& named = layout::LabelledBy(table, control);
            static_cast<QLabel*>(widget)->setBuddy(window.findChild<QWidget*>(QString::fromUtf8(named.name)));
        }
    }
}

void Bind(QWidget* widget, const layout::Control& control, const FormHandlers& handlers)
{
    const std::function<void()> call = layout::HandlerOf(control, handlers);
    if (!call)
        return;
    if (auto* button = qobject_cast<QPushButton*>(widget))
        QObject::connect(button, &QPushButton::clicked, button, [call] { call(); });
    else if (auto* list = qobject_cast<QListWidget*>(widget))
        QObject::connect(list, &QListWidget::itemSelectionChanged, list, [call] { call(); });
}

}  // namespace

QColor ToQColor(const layout::Colour& colour, const QWidget& widget)
{
    switch (colour.source) {
    case layout::Colour::Source::Rgb:
        return QColor(static_cast<QRgb>(colour.rgb));
    case layout::Colour::Source::SystemWindowText:
        return widget.palette().color(QPalette::WindowText);
    case layout::Colour::Source::SystemButtonFace:
        return widget.palette().color(QPalette::Button);
    case layout::Colour::Source::None:
        break;
    }
    return {};
}

QFont ToQFont(const layout::Font& font, const QFont& windowFont)
{
    if (!font.family)
        return windowFont;
    QFont result(QString::fromUtf8(font.family));
    // Pixel heights designed at 96 dpi; Qt scales them with the display.
    result.setPixelSize(font.pixelHeight);
    result.setBold(font.bold);
    return result;
}

void BuildForm(QWidget& window, const layout::Window& table, const FormHandlers& handlers)
{
    window.setObjectName(QString::fromUtf8(table.name));
    window.setWindowTitle(QString::fromUtf8(table.caption));
    window.setFont(ToQFont(table.font, window.font()));
    SetPaletteColour(window, QPalette::WindowText, table.font.colour);
    SetPaletteColour(window, QPalette::Window, table.colour);
    window.setFixedSize(table.clientWidth, table.clientHeight);
    // Fixed dialog frame: close box, no minimise or maximise box.
    window.setWindowFlags(window.windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    std::vector<std::pair<int, QWidget*>> tabStops;
    auto* fitter = new TextFitter(window);
    for (std::size_t i = 0; i < table.controlCount; ++i) {
        const layout::Control& control = table.controls[i];
        QWidget* widget = CreateControl(window, control, *fitter);
        widget->setObjectName(QString::fromUtf8(control.name));
        widget->setProperty("tag", control.tag);
        if (control.cursor == layout::Cursor::HandPoint)
            widget->setCursor(Qt::PointingHandCursor);
        if (control.tabOrder >= 0)
            tabStops.emplace_back(control.tabOrder, widget);
        else if (control.kind != layout::ControlKind::Label)
            widget->setFocusPolicy(Qt::NoFocus);
        Bind(widget, control, handlers);
    }
    DescribeForScreenReaders(window, table);

    std::sort(tabStops.begin(), tabStops.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);

    if (table.initialFocus) {
        if (auto* focus = window.findChild<QWidget*>(QString::fromUtf8(table.initialFocus)))
            focus->setFocus(Qt::OtherFocusReason);
    }
}

void PlaceOnScreen(QWidget& window)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Before the window is mapped its frame is unknown (margins of 0); move()
    // places the frame's corner, the client area once there is no frame.
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const layout::FrameMargins margins{client.left() - frame.left(), client.top() - frame.top(),
                                       frame.right() - client.right(), frame.bottom() - client.bottom()};
    const layout::Point corner = layout::PlaceOnWorkArea(
        window.width(), window.height(), margins,
        {available.left(), available.top(), available.width(), available.height()});
    window.move(corner.x - margins.left, corner.y - margins.top);
}
