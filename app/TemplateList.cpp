/*
 * Provides a list whose rows all have one fixed height, whose selection cannot be emptied by
 * clicking, and which tells screen readers of the current entry after the list takes focus.
 */
#include "TemplateList.h"

#include <QAccessible>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {

// Keeps the style's width but forces every row to the given height; with uniform item sizes
// enabled, this hint serves all rows.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

}  // namespace

TemplateList::TemplateList(int itemHeight, QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(itemHeight, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int TemplateList::selectedPosition() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QItemSelectionModel::SelectionFlags TemplateList::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const
{
    // A click below the last entry has an invalid index and changes nothing, so the selection
    // stays.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const auto flags = QListWidget::selectionCommand(index, event);
    // Ctrl+click on selected row 3 would give Toggle and leave nothing selected; here row 3
    // becomes the sole selection instead.
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

void TemplateList::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    // Qt tells screen readers of the selected entry before the list itself
    // gets the focus, so entering the list read only "list with 108 items".
    // The entry goes last, as a native list box reports it.
    QTimer::singleShot(0, this, [this] {
        const int row = currentRow();
        if (!hasFocus() || row < 0)
            return;
        QAccessibleEvent focused(this, QAccessible::Focus);
        focused.setChild(row);
        QAccessible::updateAccessibility(&focused);
    });
}
