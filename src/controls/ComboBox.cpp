#include "controls/ComboBox.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include <utility>

namespace vexa {
namespace {

constexpr int kTypingPauseMilliseconds = 1500;

}  // namespace

TZr08ComboBox::TZr08ComboBox(QWidget* parent) : QComboBox(parent), TEntryControl(static_cast<QWidget&>(*this)) {
    setFocusPolicy(Qt::StrongFocus);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);  // the panel keeps its shape when the items change
    connect(this, &QComboBox::currentIndexChanged, this, [this] { ContentChanged(!writing_); });
}

void TZr08ComboBox::SetItems(const QStringList& items) {
    const QScopedValueRollback writing(writing_, true);
    clear();
    for (const QString& item : items) Add(item);
}

void TZr08ComboBox::Add(const QString& item) {
    const QScopedValueRollback writing(writing_, true);
    const int chosen = currentIndex();
    const QString value = item.section('|', 0, 0);
    const QString caption = item.section('|', 1);
    addItem(caption.isEmpty() ? value : value + ' ' + caption, value);
    setCurrentIndex(chosen);  // Qt would choose the first item by itself
}

void TZr08ComboBox::Delete(int index) {
    const QScopedValueRollback writing(writing_, true);
    if (index == currentIndex()) ChooseNone();
    removeItem(index);
}

QString TZr08ComboBox::Checked() const {
    return currentData().toString();
}

void TZr08ComboBox::SetChecked(const QString& value) {
    SetItemIndex(findData(value));
}

void TZr08ComboBox::SetItemIndex(int index) {
    const QScopedValueRollback writing(writing_, true);
    setCurrentIndex(index);
}

bool TZr08ComboBox::event(QEvent* event) {
    if (event->type() == QEvent::FocusOut) typed_.clear();
    return HandleEntryEvent(event) || QComboBox::event(event);
}

void TZr08ComboBox::keyPressEvent(QKeyEvent* event) {
    const QString characters = event->text().trimmed();
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        typed_.clear();
        if (Nullable) setCurrentIndex(-1);
    } else if (!characters.isEmpty() && characters[0].isPrint()) {
        TypeValue(characters);
    } else {
        typed_.clear();
        QComboBox::keyPressEvent(event);
    }
}

/// Chooses only when the typed characters leave one item: a choice may move the focus on, and "1" is not yet "182".
void TZr08ComboBox::TypeValue(const QString& characters) {
    if (!sinceTyped_.isValid() || sinceTyped_.hasExpired(kTypingPauseMilliseconds)) typed_.clear();
    sinceTyped_.start();
    const auto matching = [this] {
        return model()->match(model()->index(0, 0), Qt::UserRole, typed_, 2, Qt::MatchStartsWith);
    };
    typed_ += characters;
    if (matching().isEmpty()) typed_ = characters;
    if (const QModelIndexList matches = matching(); matches.size() == 1) setCurrentIndex(matches[0].row());
}

bool TZr08ComboBox::CompleteInput(int /*key*/) {
    const QString typed = std::exchange(typed_, {});
    const int index = typed.isEmpty() ? -1 : findData(typed, Qt::UserRole, Qt::MatchFixedString);
    if (index >= 0) setCurrentIndex(index);
    return true;
}

void TZr08ComboBox::wheelEvent(QWheelEvent* event) {
    event->ignore();  // a turn of the wheel in passing must not change what is filed
}

}  // namespace vexa
