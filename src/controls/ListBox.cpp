/*
 * Shows "|"-joined texts as rows of a table model. SetSections builds that model and must run
 * before SetItems or GetCells, whose value() throws without it; Count gives 0 instead.
 */
#include "controls/ListBox.h"

namespace vexa {

TZr08HeaderControl::TZr08HeaderControl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsMovable(false);
}

TZr08ListBox::TZr08ListBox(QWidget* parent) : TZr08ListView(parent) {
    setHeader(new TZr08HeaderControl(this));
    setAlternatingRowColors(false);
}

void TZr08ListBox::SetSections(const QStringList& captions) {
    TColumns<QString> columns;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        // Captures i by value because the function outlives the loop. For "a|b|c" column 1 gives
        // "b"; a missing cell gives an empty text.
        columns.push_back({captions[i], [i](const QString& item) { return item.section('|', i, i); }});
    }
    items_.emplace(*this, std::move(columns));
}

void TZr08ListBox::SetItems(const QStringList& items) {
    TRecordList<QString> rows;
    for (const QString& item : items) rows.push_back(std::make_shared<QString>(item));
    items_.value().Show(std::move(rows));
}

int TZr08ListBox::Count() const {
    return items_ ? items_->rowCount({}) : 0;
}

QString TZr08ListBox::GetCells(int column, int row) const {
    return items_.value().index(row, column).data().toString();
}

}  // namespace vexa
