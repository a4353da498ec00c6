#include "controls/Edit.h"

#include <QDate>
#include <QEvent>
#include <QRegularExpressionValidator>

#include "host/HostObjects.h"
#include "platform/Numbers.h"

namespace vexa {
namespace {

QPalette EditColours(bool readOnly) {
    QPalette colours;
    colours.setColor(QPalette::Disabled, QPalette::Text, QColor(80, 80, 80));  // a security's name must stay legible
    if (readOnly) colours.setColor(QPalette::Base, QColor(255, 255, 225));
    return colours;
}

}  // namespace

TZr08CustomEdit::TZr08CustomEdit(QWidget* parent) : QLineEdit(parent), TEntryControl(static_cast<QWidget&>(*this)) {
    connect(this, &QLineEdit::textChanged, this, [this] { ContentChanged(true); });
    setPalette(EditColours(false));
}

void TZr08CustomEdit::Reset() {
    setText({});
    Invalidate();
}

bool TZr08CustomEdit::event(QEvent* event) {
    if (event->type() == QEvent::ReadOnlyChange) setPalette(EditColours(isReadOnly()));
    return HandleEntryEvent(event) || QLineEdit::event(event);
}

void TZr08Edit::SetStyle(TEditStyle style, int scale) {
    style_ = style;
    delete validator();
    if (style == esText) return;

    QString pattern = style == esDate ? "[0-9]{0,8}" : "[0-9]*";
    if (style == esNumeric && scale > 0) pattern += QString("(\\.[0-9]{0,%1})?").arg(scale);
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
}

double TZr08Edit::GetAsFloat() const {
    return IsEmpty() ? 0 : StrToFloat(text());
}

int TZr08Edit::GetAsInteger() const {
    return IsEmpty() ? 0 : StrToInt(text());
}

bool TZr08Edit::Check() {
    if (style_ == esText || IsEmpty()) return TZr08CustomEdit::Check();

    // The validator holds back only what is typed, not what the program writes.
    const auto value = TryStrToFloat(text());
    if (!value || *value < 0) return Refuse("不是有效的数值！");
    if (style_ == esInteger && text().contains('.')) return Refuse("应为整数!");
    if (style_ == esDate && !QDate::fromString(text(), "yyyyMMdd").isValid()) return Refuse("不是有效的日期！");
    // The handler's own limits come first, since its message says more.
    if (!TZr08CustomEdit::Check()) return false;
    return !MaxValue || *value <= *MaxValue || Refuse("不能大于" + FloatToStr(*MaxValue) + "！");
}

TZr08PasswordEdit::TZr08PasswordEdit(QWidget* parent) : TZr08CustomEdit(parent) {
    setEchoMode(QLineEdit::Password);
}

QString TZr08PasswordEdit::GetAsPassword() const {
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget()) {
        auto* form = dynamic_cast<IBizForm*>(parent);
        auto* cipher = form ? form->GetObjectRegistry().Find<ICipher>("G_Encrypt") : nullptr;
        if (cipher) return cipher->Encrypt(text());
    }
    return text();
}

}  // namespace vexa
