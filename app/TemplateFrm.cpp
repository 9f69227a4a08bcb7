/*
 * Builds the template chooser from its layout table and acts as the view the launcher drives: the
 * launcher fills it through setEntries, reads selectedPosition and shows previews through
 * showPicture. The two button and list handlers pass straight to the launcher, and every way of
 * closing ends in done, which tells the launcher first. Mouse input on the list's viewport is
 * screened by the launcher before the list sees it.
 */
#include "TemplateFrm.h"

#include "ChooserLayout.h"
#include "FormBuilder.h"
#include "PreviewImage.h"
#include "WindowIcon.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyleHints>

TSelectTemplateForm::TSelectTemplateForm(launch::Launcher& launcher, QWidget* owner)
    : QDialog(owner), launcher_(launcher)
{
    // The handlers are bound by the names the table gives them, and the lookups below must match
    // object names in the table because the pointers are then used directly.
    BuildForm(*this, layout::ChooserWindow,
              {{"TemplatesClick", [this] { TemplatesClick(); }}, {"Button1Click", [this] { Button1Click(); }}});
    Templates = findChild<TemplateList*>(QStringLiteral("Templates"));
    Img = findChild<QLabel*>(QStringLiteral("Img"));
    // Mouse events land on the viewport, not on the list widget, so the filter is installed there.
    Templates->viewport()->installEventFilter(this);
    SetWindowIcon(*this);
    PlaceOnScreen(*this);
}

void TSelectTemplateForm::TemplatesClick()
{
    launcher_.showSelectedPreview(*this);
}

void TSelectTemplateForm::Button1Click()
{
    // A failed load leaves the chooser open and enabled.
    if (!launcher_.loadTemplate(*this))
        return;
    setEnabled(false);
    close();
}

void TSelectTemplateForm::done(int result)
{
    // The close box, Escape and Load Template all end the modal run here.
    launcher_.windowClosed();
    QDialog::done(result);
}

void TSelectTemplateForm::setEntries(const std::vector<std::string>& labels, int selected)
{
    for (const std::string& label : labels)
        Templates->addItem(QString::fromStdString(label));
    // Items are added first; only the selection change is kept from emitting the list's signals.
    const QSignalBlocker quiet(Templates);
    Templates->setCurrentRow(selected);
}

int TSelectTemplateForm::selectedPosition() const
{
    return Templates->selectedPosition();
}

bool TSelectTemplateForm::showPicture(const preview::Bitmap& picture, int position, const std::string& description)
{
    // A null image means the bitmap could not be converted; the previous picture then stays and
    // false is returned.
    const QImage image = ToQImage(picture);
    if (image.isNull())
        return false;
    Img->setPixmap(QPixmap::fromImage(image));
    // A screen reader reads only the focused object, the entry, as the
    // selection moves, and of it only the name: the entry is named with the
    // words, which begin with its visible label.
    const QString words = QString::fromStdString(description);
    Img->setAccessibleDescription(words);
    // A position with no entry yields a null item, so only the image's description changes.
    if (QListWidgetItem* entry = Templates->item(position))
        entry->setData(Qt::AccessibleTextRole, words);
    return true;
}

bool TSelectTemplateForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Templates->viewport()) {
        std::optional<launch::PointerEvent> pointer;
        switch (event->type()) {
        case QEvent::MouseButtonPress: pointer = launch::PointerEvent::Press; break;
        case QEvent::MouseButtonDblClick: pointer = launch::PointerEvent::DoubleClick; break;
        case QEvent::MouseMove: pointer = launch::PointerEvent::Move; break;
        case QEvent::MouseButtonRelease: pointer = launch::PointerEvent::Release; break;
        default: break;
        }
        if (pointer) {
            // The event's millisecond timestamp and the system's double-click interval go to the
            // launcher, which judges double clicks itself; a refusal returns true so the list
            // never gets the event.
            const auto time = static_cast<launch::InputTime>(static_cast<QMouseEvent*>(event)->timestamp());
            const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
            if (!launcher_.acceptsPointer(*pointer, time, static_cast<unsigned>(interval)))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
