/*
 * Turns mouse and keyboard input on a list of rows into the handlers OnClick and OnDblClick, which
 * run through RunHandler. Space changes a tick through the model's setData, so the model decides
 * what a tick sets off. FitColumns sizes the columns from their contents and runs again when the
 * font changes.
 */
#include "controls/ListView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include "controls/EntryControl.h"
#include "platform/Guard.h"

namespace vexa {
namespace {

constexpr int kRowsMeasured = 100;
constexpr int kColumnPadding = 12;

/// Gives the rows some air, and keeps a number apart from the text that follows it.
class TSpaciousDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 4);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // The no-break space stands between a right-aligned number and the left-aligned text of
        // the next column.
        if (option->displayAlignment.testFlag(Qt::AlignRight)) option->text += QChar(QChar::Nbsp);
    }
};

}  // namespace

TZr08ListView::TZr08ListView(QWidget* parent) : QTreeView(parent) {
    setItemDelegate(new TSpaciousDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setAllColumnsShowFocus(true);
    setEditTriggers(NoEditTriggers);
    connect(this, &QTreeView::clicked, this, [this] { RunHandler(this, OnClick); });
    connect(this, &QTreeView::doubleClicked, this, [this] { RunHandler(this, OnDblClick); });
}

int TZr08ListView::SelectedIndex() const {
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TZr08ListView::Select(int index) {
    setCurrentIndex(model()->index(index, 0));
}

void TZr08ListView::FitColumns() {
    // Limits how many rows are measured, so that a long list does not slow the fitting; a wider
    // cell further down may be cut off.
    header()->setResizeContentsPrecision(kRowsMeasured);
    header()->setStretchLastSection(false);
    for (int column = 0; column < header()->count(); ++column) {
        // The wider of cells and header counts: cells of 80 and a header of 50 give 80 + 12 = 92.
        setColumnWidth(column, std::max(sizeHintForColumn(column), header()->sectionSizeHint(column)) + kColumnPadding);
    }
}

void TZr08ListView::keyPressEvent(QKeyEvent* event) {
    // Column 0 carries the check box, so Space works whichever column is current.
    const QModelIndex first = currentIndex().siblingAtColumn(0);
    if (event->key() == Qt::Key_Space && first.flags().testFlag(Qt::ItemIsUserCheckable)) {
        const bool ticked = first.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        model()->setData(first, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    } else if (!IsEnterKey(event->key())) {
        QTreeView::keyPressEvent(event);
    } else if (first.isValid() && !event->isAutoRepeat()) {
        // The current row need not be the selected one; selecting it first lets the handler find
        // it through SelectedIndex.
        Select(first.row());
        RunHandler(this, OnDblClick ? OnDblClick : OnClick);
    }
}

void TZr08ListView::changeEvent(QEvent* event) {
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitColumns();
}

}  // namespace vexa
