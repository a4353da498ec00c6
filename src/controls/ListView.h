#pragma once

#include <QTreeView>

#include <functional>

namespace vexa {

/// A read-only list of whole rows; a TTableModel gives it columns and rows. Enter stands for a double click (for a
/// click, where there is no OnDblClick) and Space ticks the row.
class TZr08ListView : public QTreeView {
    Q_OBJECT

public:
    explicit TZr08ListView(QWidget* parent = nullptr);

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    /// Raised once for each change, however many ticks it touches; also when ticked rows are taken away.
    std::function<void()> OnCheckStateChange;

    /// -1 when no row is selected.
    int SelectedIndex() const;
    void Select(int index);
    void FitColumns();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace vexa
