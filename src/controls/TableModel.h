#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <memory>
#include <vector>

#include "controls/ListView.h"
#include "controls/RecordList.h"

namespace vexa {

template <class Record>
struct TColumn {
    QString Caption;
    std::function<QString(const Record&)> Text;
    Qt::Alignment Alignment = Qt::AlignLeft;
};

template <class Record>
using TColumns = std::vector<TColumn<Record>>;

enum TCheckBoxes { cbWithout, cbWith };

/// What a TTableModel does whatever its records are: the ticks and the ties to its view.
class TTableModelBase : public QAbstractTableModel {
public:
    bool IsTicked(int index) const { return ticks_.at(index); }
    void SetTicked(int index, bool ticked);
    void TickAll();
    void InvertTicks();

    int rowCount(const QModelIndex& parent) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    TTableModelBase(TZr08ListView& view, TCheckBoxes checkBoxes) : view_(view), checkBoxes_(checkBoxes) {}

    void Attach();
    /// `replaceRows` gives the new number of rows.
    void ResetRows(const std::function<size_t()>& replaceRows);
    int SelectedIndex() const { return view_.SelectedIndex(); }

    virtual QString CellText(int row, int column) const = 0;
    virtual QString ColumnCaption(int column) const = 0;
    virtual Qt::Alignment ColumnAlignment(int column) const = 0;

private:
    void TicksChanged();

    TZr08ListView& view_;
    TCheckBoxes checkBoxes_;
    std::vector<bool> ticks_;
};

/// The rows of a list view. A cell's text is made when it is painted, so a long list costs only its records.
template <class Record>
class TTableModel : public TTableModelBase {
public:
    TTableModel(TZr08ListView& view, TColumns<Record> columns, TCheckBoxes checkBoxes = cbWithout)
        : TTableModelBase(view, checkBoxes), columns_(std::move(columns)) {
        Attach();
    }

    /// Replaces all rows; none is ticked or selected afterwards.
    void Show(TRecordList<Record> rows) {
        ResetRows([&] { return (rows_ = std::move(rows)).size(); });
    }
    void Clear() { Show({}); }

    const TRecordList<Record>& Rows() const { return rows_; }

    /// Null when no row is selected.
    std::shared_ptr<Record> Selected() const { return SelectedIndex() < 0 ? nullptr : rows_.at(SelectedIndex()); }

    TRecordList<Record> Ticked() const {
        TRecordList<Record> ticked;
        for (int i = 0; i < std::ssize(rows_); ++i) {
            if (IsTicked(i)) ticked.push_back(rows_[i]);
        }
        return ticked;
    }

    /// The record of that row has been changed.
    void Refresh(int row) { emit dataChanged(index(row, 0), index(row, columnCount({}) - 1)); }

    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }

private:
    QString CellText(int row, int column) const override { return columns_[column].Text(*rows_[row]); }
    QString ColumnCaption(int column) const override { return columns_[column].Caption; }
    Qt::Alignment ColumnAlignment(int column) const override { return columns_[column].Alignment; }

    TColumns<Record> columns_;
    TRecordList<Record> rows_;
};

}  // namespace vexa
