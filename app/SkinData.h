// The application-wide skin. Placed once on the main window, it skins every
// top-level window of the application the first time that window is exposed:
// the chooser gets the same look without code of its own. Its settings and
// reach are the skin table's (layout/Skin.h); its style sheets are written
// from that table at build time.
#pragma once

#include "Skin.h"

#include <QObject>
#include <QString>
#include <map>

class QScrollBar;
class QWidget;

class SkinData : public QObject, public skin::Settings {
    Q_OBJECT
public:
    explicit SkinData(QWidget* owner);

    // Applies the skin to one window's controls that it reaches; done
    // automatically on first exposure for every window.
    void skinWindow(QWidget& window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool reaches(ControlKind kind, const QWidget& control) const;
    template <typename ControlClass>
    void styleControls(QWidget& window, ControlKind kind) const;
    QString styleFor(ControlKind kind) const;
    void skinScrollBar(QScrollBar& bar) const;
    QWidget* owner_;
    mutable std::map<ControlKind, QString> styles_;
};
