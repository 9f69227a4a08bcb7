// The application-wide skin. Placed once on the main window, it skins every
// top-level window of the application the first time that window is exposed:
// the chooser gets the same look without code of its own.
#pragma once

#include <QObject>
#include <set>
#include <QString>

class QWidget;

class SkinData : public QObject {
    Q_OBJECT
public:
    enum class FormType { SingleForm, MainForm };
    enum class ControlKind { Button, ScrollBar };

    explicit SkinData(QWidget* owner);

    bool Active = true;
    FormType SkinFormtype = FormType::MainForm;
    std::set<ControlKind> SkinControls = {ControlKind::Button, ControlKind::ScrollBar};
    int DisableTag = 99;

    // Applies the skin to one window and its controls; done automatically on
    // first exposure for every window the skin reaches.
    void skinWindow(QWidget& window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString styleFor(ControlKind kind) const;
    QWidget* owner_;
    mutable QString buttonStyle_;
    mutable QString scrollBarStyle_;
};
