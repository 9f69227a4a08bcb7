#include "SkinData.h"

#include "PushButton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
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

template <typename ControlClass>
void StyleControls(QWidget& window, const QString& style, int disableTag)
{
    if (style.isEmpty())
        return;
    for (ControlClass* control : window.findChildren<ControlClass*>()) {
        if (control->property("tag").toInt() != disableTag)
            control->setStyleSheet(style);
    }
}

}  // namespace

SkinData::SkinData(QWidget* owner) : QObject(owner), owner_(owner)
{
    setObjectName(QStringLiteral("SkinData"));
    qApp->installEventFilter(this);
}

QString SkinData::styleFor(ControlKind kind) const
{
    if (SkinControls.count(kind) == 0)
        return {};
    // Each part is read when a window first has a control of its kind.
    QString& style = styles_[kind];
    if (style.isNull())
        style = ReadSkinPart(kind);
    return style;
}

void SkinData::skinWindow(QWidget& window) const
{
    // Buttons paint the skin's built-in faces where those fit, so that a
    // window of buttons alone needs no style sheet; the sheet is read only
    // for those they do not fit.
    if (SkinControls.count(ControlKind::Button)) {
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (button->property("tag").toInt() == DisableTag)
                continue;
            const auto sheet = [skin = QPointer<const SkinData>(this)] {
                return skin ? skin->styleFor(ControlKind::Button) : QString();
            };
            if (auto* skinnable = dynamic_cast<PushButton*>(button))
                skinnable->skin(sheet);
            else if (const QString style = sheet(); !style.isEmpty())
                button->setStyleSheet(style);
        }
    }
    // Scroll bars are skinned as they first show: many never do (a list's
    // horizontal bar), and each one polished costs all of its style's rules.
    for (QScrollBar* bar : window.findChildren<QScrollBar*>()) {
        if (bar->isVisible())
            skinScrollBar(*bar);
    }
    if (window.findChild<QAbstractItemView*>())
        StyleControls<QAbstractItemView>(window, styleFor(ControlKind::Edit), DisableTag);
    window.setProperty(SkinnedProperty, true);
}

void SkinData::skinScrollBar(QScrollBar& bar) const
{
    if (bar.styleSheet().isEmpty() && bar.property("tag").toInt() != DisableTag)
        bar.setStyleSheet(styleFor(ControlKind::ScrollBar));
}

bool SkinData::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && Active) {
        auto* bar = qobject_cast<QScrollBar*>(watched);
        if (bar && bar->window()->property(SkinnedProperty).toBool())
            skinScrollBar(*bar);
    }
    // Skinned as the window is first exposed, just before it first paints, so
    // it never flashes in the plain style; reading and applying the style any
    // earlier would only delay the window's mapping. Application filters run
    // before a window's own, so the skin is in place when its text is fitted.
    if (event->type() == QEvent::Expose && Active && watched->isWindowType()) {
        QWidget* window = QWidget::find(static_cast<QWindow*>(watched)->winId());
        const bool reached = window && (SkinFormtype == FormType::MainForm || window == owner_);
        if (reached && window->isWindow() && !window->property(SkinnedProperty).toBool())
            skinWindow(*window);
    }
    return QObject::eventFilter(watched, event);
}
