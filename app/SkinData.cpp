#include "SkinData.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

namespace {

const char* const SkinnedProperty = "tolvaneSkinned";

QString ReadSkinPart(SkinData::ControlKind kind)
{
    QFile file(kind == SkinData::ControlKind::Button      ? QStringLiteral(":/skin/button.qss")
               : kind == SkinData::ControlKind::ScrollBar ? QStringLiteral(":/skin/scrollbar.qss")
                                                          : QStringLiteral(":/skin/edit.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A control's tag from its layout table; a scroll bar goes by the control it scrolls.
int TagOf(const QWidget& control)
{
    for (const QWidget* widget = &control; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        const QVariant tag = widget->property("tag");
        if (tag.isValid())
            return tag.toInt();
    }
    return 0;
}

}  // namespace

SkinData::SkinData(QWidget* owner) : QObject(owner), owner_(owner)
{
    setObjectName(QStringLiteral("SkinData"));
    qApp->installEventFilter(this);
}

bool SkinData::reaches(ControlKind kind, const QWidget& control) const
{
    return skin::Settings::reaches(kind, TagOf(control), control.window() == owner_);
}

QString SkinData::styleFor(ControlKind kind) const
{
    // Each part is read when a window first has a control of its kind.
    QString& style = styles_[kind];
    if (style.isNull())
        style = ReadSkinPart(kind);
    return style;
}

template <typename ControlClass>
void SkinData::styleControls(QWidget& window, ControlKind kind) const
{
    for (ControlClass* control : window.findChildren<ControlClass*>()) {
        if (reaches(kind, *control))
            control->setStyleSheet(styleFor(kind));
    }
}

void SkinData::skinWindow(QWidget& window) const
{
    styleControls<QPushButton>(window, ControlKind::Button);
    // Scroll bars are skinned as they first show: many never do (a list's
    // horizontal bar), and each one polished costs all of its style's rules.
    for (QScrollBar* bar : window.findChildren<QScrollBar*>()) {
        if (bar->isVisible())
            skinScrollBar(*bar);
    }
    styleControls<QAbstractItemView>(window, ControlKind::Edit);
    window.setProperty(SkinnedProperty, true);
}

void SkinData::skinScrollBar(QScrollBar& bar) const
{
    if (bar.styleSheet().isEmpty() && reaches(ControlKind::ScrollBar, bar))
        bar.setStyleSheet(styleFor(ControlKind::ScrollBar));
}

bool SkinData::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        auto* bar = qobject_cast<QScrollBar*>(watched);
        if (bar && bar->window()->property(SkinnedProperty).toBool())
            skinScrollBar(*bar);
    }
    // Skinned as the window is first exposed, just before it first paints, so
    // it never flashes in the plain style; reading and applying the style any
    // earlier would only delay the window's mapping. Application filters run
    // before a window's own, so the skin is in place when its text is fitted.
    if (event->type() == QEvent::Expose && watched->isWindowType()) {
        QWidget* window = QWidget::find(static_cast<QWindow*>(watched)->winId());
        if (window && window->isWindow() && !window->property(SkinnedProperty).toBool())
            skinWindow(*window);
    }
    return QObject::eventFilter(watched, event);
}
