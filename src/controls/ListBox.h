#pragma once

#include <QHeaderView>

#include <optional>

#include "controls/TableModel.h"

namespace vexa {

class TZr08HeaderControl : public QHeaderView {
    Q_OBJECT

public:
    explicit TZr08HeaderControl(QWidget* parent = nullptr);
};

/// A list whose items are texts of cells joined by "|".
class TZr08ListBox : public TZr08ListView {
    Q_OBJECT

public:
    explicit TZr08ListBox(QWidget* parent = nullptr);

    /// One column for each caption. The list is empty afterwards.
    void SetSections(const QStringList& captions);
    void SetItems(const QStringList& items);
    int Count() const;
    QString GetCells(int column, int row) const;

private:
    std::optional<TTableModel<QString>> items_;
};

}  // namespace vexa
