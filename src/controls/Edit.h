#pragma once

#include <QLineEdit>

#include <limits>
#include <optional>

#include "controls/EntryControl.h"

namespace vexa {

/// The program's writes raise OnChange as the operator's do.
class TZr08CustomEdit : public QLineEdit, public TEntryControl {
    Q_OBJECT

public:
    explicit TZr08CustomEdit(QWidget* parent = nullptr);

    /// A text that travels with the edit: a branch hint, or the exchange of the security code in it.
    QString Hint;

    bool IsEmpty() const override { return text().trimmed().isEmpty(); }
    virtual void Reset();

protected:
    bool event(QEvent* event) override;
};

enum TEditStyle { esText, esInteger, esNumeric, esDate };

/// The one edit for quantities, amounts, rates and dates. It takes no negative number.
class TZr08Edit : public TZr08CustomEdit {
    Q_OBJECT

public:
    using TZr08CustomEdit::TZr08CustomEdit;

    std::optional<double> MaxValue;

    /// `scale` is the number of decimals that the operator may type in the numeric style.
    void SetStyle(TEditStyle style, int scale = 0);
    TEditStyle Style() const { return style_; }

    // An empty edit's number is 0; a text that is no such number throws EConvertError.
    double GetAsFloat() const;
    int GetAsInteger() const;

protected:
    bool Check() override;

private:
    TEditStyle style_ = esText;
};

class TZr08PasswordEdit : public TZr08CustomEdit {
    Q_OBJECT

public:
    explicit TZr08PasswordEdit(QWidget* parent = nullptr);

    bool IsEmpty() const override { return text().isEmpty(); }
    /// For a configured length, where 0 means no limit.
    void SetMaxLength(int length) { setMaxLength(length > 0 ? length : std::numeric_limits<short>::max()); }
    /// The password as it travels: passed through the host's cipher.
    QString GetAsPassword() const;
};

}  // namespace vexa
