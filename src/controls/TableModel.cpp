/*
 * Serves a list view with the texts, alignments and ticks of its rows. The derived model holds the
 * records, while ticks_ holds one flag for each row and also gives the row count, so both must
 * change together, which ResetRows sees to. A change of ticks goes to the view first and then to
 * its OnCheckStateChange.
 */
#include "controls/TableModel.h"

#include "platform/Guard.h"

namespace vexa {

void TTableModelBase::Attach() {
    // The view asks for columns at once, so this runs in the derived constructor, where
    // columnCount is implemented.
    view_.setModel(this);
    view_.FitColumns();
}

void TTableModelBase::ResetRows(const std::function<size_t()>& replaceRows) {
    // Read before assign wipes the old ticks; the handler runs only after the reset, when the
    // model is consistent again.
    const bool hadTicks = std::ranges::count(ticks_, true) > 0;
    beginResetModel();
    ticks_.assign(replaceRows(), false);
    endResetModel();
    if (!ticks_.empty()) view_.FitColumns();
    if (hadTicks) RunHandler(&view_, view_.OnCheckStateChange);
}

void TTableModelBase::SetTicked(int index, bool ticked) {
    // An index out of range throws here, through at(), before ticks_ is written.
    if (IsTicked(index) == ticked) return;
    ticks_[index] = ticked;
    TicksChanged();
}

void TTableModelBase::TickAll() {
    // Also returns for an empty list, which has no unticked row.
    if (std::ranges::count(ticks_, false) == 0) return;
    ticks_.assign(ticks_.size(), true);
    TicksChanged();
}

void TTableModelBase::InvertTicks() {
    if (ticks_.empty()) return;
    ticks_.flip();
    TicksChanged();
}

void TTableModelBase::TicksChanged() {
    // Needs at least one row, or the last index would be -1; the callers return early when there
    // is none.
    emit dataChanged(index(0, 0), index(rowCount({}) - 1, 0), {Qt::CheckStateRole});
    RunHandler(&view_, view_.OnCheckStateChange);
}

int TTableModelBase::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ticks_.size());
}

Qt::ItemFlags TTableModelBase::flags(const QModelIndex& index) const {
    const bool checkable = checkBoxes_ == cbWith && index.column() == 0;
    return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsUserCheckable, checkable);
}

QVariant TTableModelBase::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return CellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) return (ColumnAlignment(index.column()) | Qt::AlignVCenter).toInt();
    if (role == Qt::CheckStateRole && flags(index).testFlag(Qt::ItemIsUserCheckable)) {
        return IsTicked(index.row()) ? Qt::Checked : Qt::Unchecked;
    }
    return {};
}

bool TTableModelBase::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !flags(index).testFlag(Qt::ItemIsUserCheckable)) return false;
    SetTicked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

QVariant TTableModelBase::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount({})) return {};
    if (role == Qt::DisplayRole) return ColumnCaption(section).trimmed();
    if (role == Qt::TextAlignmentRole) return (ColumnAlignment(section) | Qt::AlignVCenter).toInt();
    return {};
}

}  // namespace vexa
