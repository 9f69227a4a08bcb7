#include "SkinData.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>

namespace {

const char* const SkinnedProperty = "tolvaneSkinned";

QString ReadSkinPart(const QString& resource)
{
    QFile file(resource);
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

SkinData::SkinData(QWidget* owner)
    : QObject(owner),
      owner_(owner),
      buttonStyle_(ReadSkinPart(QStringLiteral(":/skin/button.qss"))),
      scrollBarStyle_(ReadSkinPart(QStringLiteral(":/skin/scrollbar.qss")))
{
    setObjectName(QStringLiteral("SkinData"));
    qApp->installEventFilter(this);
}

QString SkinData::styleFor(ControlKind kind) const
{
    if (SkinControls.count(kind) == 0)
        return {};
    return kind == ControlKind::Button ? buttonStyle_ : scrollBarStyle_;
}

void SkinData::skinWindow(QWidget& window) const
{
    StyleControls<QPushButton>(window, styleFor(ControlKind::Button), DisableTag);
    StyleControls<QScrollBar>(window, styleFor(ControlKind::ScrollBar), DisableTag);
    window.setProperty(SkinnedProperty, true);
}

bool SkinData::eventFilter(QObject* watched, QEvent* event)
{
    // Skinned as the window is first shown, just before it first paints, so
    // it never flashes in the plain style.
    if (event->type() == QEvent::Show && Active && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        const bool reached = SkinFormtype == FormType::MainForm || window == owner_;
        if (window->isWindow() && reached && !window->property(SkinnedProperty).toBool())
            skinWindow(*window);
    }
    return QObject::eventFilter(watched, event);
}
