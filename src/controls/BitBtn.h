#pragma once

#include <QPushButton>

#include <functional>

namespace vexa {

/// A button that Enter presses while it has the focus, and only then.
class TZr08BitBtn : public QPushButton {
    Q_OBJECT

public:
    explicit TZr08BitBtn(QWidget* parent = nullptr);

    std::function<void()> OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vexa
