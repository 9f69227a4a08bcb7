// The application-wide skin. Placed once on the main window, it skins every
// top-level window of the application the first time that window is exposed:
// the chooser gets the same look without code of its own.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <set>

class QScrollBar;
class QWidget;

class SkinData : public QObject {
    Q_OBJECT
public:
    enum class FormType { SingleForm, MainForm };
    // Edit: the frames of edit-like controls, list boxes among them.
    enum class ControlKind { Button, ScrollBar, Edit };

    explicit SkinData(QWidget* owner);

    bool Active = true;
    FormType SkinFormtype = FormType::MainForm;
    std::set<ControlKind> SkinControls = {ControlKind::Button, ControlKind::ScrollBar, ControlKind::Edit};
    int DisableTag = 99;

    // Applies the skin to one window and its controls; done automatically on
    // first exposure for every window the skin reaches.
    void skinWindow(QWidget& window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString styleFor(ControlKind kind) const;
    void skinScrollBar(QScrollBar& bar) const;
    QWidget* owner_;
    mutable std::map<ControlKind, QString> styles_;
};
