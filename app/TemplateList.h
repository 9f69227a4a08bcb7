// A single-selection list that, like a native list box, never lets the user
// end up with no entry selected (Qt would allow Ctrl+click to deselect).
#pragma once

#include <QListWidget>

class TemplateList : public QListWidget {
    Q_OBJECT
public:
    TemplateList(int itemHeight, QWidget* parent);

    // Zero-based position of the selected entry, -1 when none is.
    int selectedPosition() const;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void focusInEvent(QFocusEvent* event) override;
};
