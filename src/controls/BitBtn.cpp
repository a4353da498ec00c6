#include "controls/BitBtn.h"

#include <QKeyEvent>

#include "controls/EntryControl.h"
#include "platform/Guard.h"

namespace vexa {

TZr08BitBtn::TZr08BitBtn(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { RunHandler(this, OnClick); });
}

void TZr08BitBtn::keyPressEvent(QKeyEvent* event) {
    if (!IsEnterKey(event->key())) {
        QPushButton::keyPressEvent(event);
    } else if (!event->isAutoRepeat()) {
        click();
    }
}

}  // namespace vexa
