/*
 * Gives the frame tests a minimal business window and a fixture with a signed-in operator. The
 * window writes its start-up, show and state hooks to one static list, which outlives the single
 * window, so the fixture's constructor empties it before each test.
 */
#pragma once

#include <QVBoxLayout>

#include "controls/BitBtn.h"
#include "controls/IDEdit.h"
#include "frame/BusiForm.h"
#include "support/CounterTest.h"

namespace vexa::test {

/// The least that is a business window: an account edit, a button, and a record of its hooks.
class TTestForm : public TBusiForm {
public:
    explicit TTestForm(QWidget* owner) : TBusiForm(owner) {
        Account->setObjectName("account");
        Button->setObjectName("button");
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Account);
        layout->addWidget(Button);
    }

    TZr08IDEdit* Account = new TZr08IDEdit(this);
    TZr08BitBtn* Button = new TZr08BitBtn(this);
    static inline QStringList Hooks;

protected:
    void InitBusiForm() override {
        TBusiForm::InitBusiForm();
        Hooks << "start-up";
    }

    void FormShow() override { Hooks << "show"; }
    void DoSetState(bool state) override { Hooks << (state ? "state on" : "state off"); }

    int DoLinkage(int param1, qintptr, int, const QString& text, QObject*, const QVariant&) override {
        // A text makes the linkage fail with that text, and without one param1 comes back as the
        // result, so a test picks the outcome through its arguments.
        if (!text.isEmpty()) throw EFailure(text);
        return param1;
    }

    std::unique_ptr<TModalForm> CreateClientProperty(QChar showMode) override {
        auto dialog = std::make_unique<TModalForm>(this);
        dialog->setWindowTitle(QString("客户") + showMode);
        return dialog;
    }
};

class FrameTest : public CounterTest {
protected:
    FrameTest() {
        TTestForm::Hooks.clear();
        // Requests take their defaults from here: without a field list the envelope goes to branch
        // 8 and node 2, and the header carries 8, 1001 and s3cret.
        Settings.Operator = {
            {"BranchNo", "8"}, {"OperCode", "1001"}, {"Password", "s3cret"}, {"mac", "AA"}, {"SysID", 2}};
    }
};

}  // namespace vexa::test
