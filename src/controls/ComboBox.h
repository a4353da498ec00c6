#pragma once

#include <QComboBox>
#include <QElapsedTimer>

#include "controls/EntryControl.h"

namespace vexa {

/// A choice among items "value|caption". The operator may type an item's value, and empty a Nullable combo with
/// Delete. The program's writes never raise OnChange.
class TZr08ComboBox : public QComboBox, public TEntryControl {
    Q_OBJECT

public:
    explicit TZr08ComboBox(QWidget* parent = nullptr);

    /// Afterwards no item is chosen.
    void SetItems(const QStringList& items);
    void Add(const QString& item);
    /// An index without an item is ignored.
    void Delete(int index);

    /// The chosen item's value; empty when none is chosen.
    QString Checked() const;
    /// Chooses the item of that value, or none.
    void SetChecked(const QString& value);
    void SetItemIndex(int index);
    void ChooseNone() { SetItemIndex(-1); }

    bool IsEmpty() const override { return currentIndex() < 0; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool CompleteInput(int key) override;

private:
    // These would pass for the operator's choice.
    using QComboBox::addItem;
    using QComboBox::clear;
    using QComboBox::removeItem;
    using QComboBox::setCurrentIndex;

    void TypeValue(const QString& characters);

    bool writing_ = false;
    QString typed_;
    QElapsedTimer sinceTyped_;
};

}  // namespace vexa
