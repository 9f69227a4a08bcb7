/*
 * Paints a push button from precomputed skin faces where they fit its place, and otherwise falls
 * back to a style sheet produced on demand. skin() stores the sheet source and asks
 * fittingFaces(); a match turns on hover repaints and refreshes geometry, while a miss applies the
 * sheet at once. With faces in use, sizeHint() measures the label plus the face set's extra size,
 * and each paint rechecks the fit and drops to the sheet if it has changed. Enter or Return with
 * no modifier but keypad clicks the button.
 */
#include "PushButton.h"

#include "ButtonFaces.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void PushButton::setBackdrop(std::uint32_t rgb)
{
    hasBackdrop_ = true;
    backdrop_ = rgb;
}

const ButtonFaceSet* PushButton::fittingFaces() const
{
    // Faces apply only to an unscaled, non-flat, non-checkable, iconless Fusion button with a
    // backdrop set; anything else falls back.
    if (!hasBackdrop_ || devicePixelRatioF() != 1.0 || isFlat() || isCheckable() || !icon().isNull()
        || style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return nullptr;
#if QT_CONFIG(menu)
    if (menu())
        return nullptr;
#endif
    const QPoint at = mapTo(window(), QPoint());
    // The lookup keys on the button's position in its window, its height and the backdrop colour;
    // the width must reach 2×edge+1, so edge 3 needs at least 7 pixels for the middle column.
    const ButtonFaceSet* faces = FindButtonFaces(at.x(), at.y(), height(), backdrop_);
    return faces && width() >= 2 * faces->edge + 1 ? faces : nullptr;
}

void PushButton::skin(std::function<QString()> styleSheet)
{
    styleSheet_ = std::move(styleSheet);
    faces_ = fittingFaces();
    if (!faces_) {
        takeStyleSheet();
        return;
    }
    // Repainted as the pointer comes and goes, as the sheet's hover rule would be.
    setAttribute(Qt::WA_Hover);
    updateGeometry();
    update();
}

void PushButton::takeStyleSheet()
{
    faces_ = nullptr;
    if (styleSheet_)
        setStyleSheet(styleSheet_());
}

bool PushButton::skinned() const
{
    // Also true when a sheet is set, whether by takeStyleSheet() or otherwise.
    return faces_ || !styleSheet().isEmpty();
}

QSize PushButton::sizeHint() const
{
    if (!faces_)
        return QPushButton::sizeHint();
    // As the sheet sizes a button: its label's size plus the frame and padding.
    ensurePolished();
    // An empty label is measured as four X's so the button keeps a usable width.
    const QString label = text().isEmpty() ? QStringLiteral("XXXX") : text();
    return fontMetrics().size(Qt::TextShowMnemonic, label) + QSize(faces_->extraWidth, faces_->extraHeight);
}

QSize PushButton::minimumSizeHint() const
{
    return faces_ ? sizeHint() : QPushButton::minimumSizeHint();
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::paintEvent(QPaintEvent* event)
{
    if (faces_ && fittingFaces() != faces_)
        takeStyleSheet();  // resized, or moved to a screen of another scale
    if (!faces_) {
        QPushButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    // The four state bits form the index into the face set, so an enabled, hovered button picks
    // faces[Enabled | Hovered].
    int index = 0;
    if (option.state & QStyle::State_Enabled)
        index |= ButtonFaceSet::Enabled;
    if (option.state & QStyle::State_MouseOver)
        index |= ButtonFaceSet::Hovered;
    if (option.state & QStyle::State_HasFocus)
        index |= ButtonFaceSet::Focused;
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        index |= ButtonFaceSet::Pressed;
    const ButtonFaceSet::Face& face = faces_->faces[index];

    // The face: its edges as drawn, its middle column repeated across.
    const int edge = faces_->edge;
    // Each face image holds edge columns on each side of one middle column, four bytes per pixel.
    const int columns = 2 * edge + 1;
    const QImage kept(reinterpret_cast<const uchar*>(face.pixels), columns, faces_->height, columns * 4,
                      QImage::Format_RGB32);
    QPainter painter(this);
    const int h = faces_->height;
    painter.drawImage(QRect(0, 0, edge, h), kept, QRect(0, 0, edge, h));
    // The single middle column is stretched across the width between the two edges.
    painter.drawImage(QRect(edge, 0, width() - 2 * edge, h), kept, QRect(edge, 0, 1, h));
    painter.drawImage(QRect(width() - edge, 0, edge, h), kept, QRect(edge + 1, 0, edge, h));

    // Label and focus frame as the sheet has the style draw them, in the sheet's boxes.
    const auto inside = [this](const ButtonFaceSet::Margins& m) {
        return rect().adjusted(m.left, m.top, -m.right, -m.bottom);
    };
    int flags = Qt::AlignVCenter | Qt::AlignHCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&painter, inside(face.contents), flags, option.palette,
                          option.state & QStyle::State_Enabled, text(), QPalette::ButtonText);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = inside(face.focus);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
