/*
 * Builds the surroundings of a window test in a fixed order: settings and an emptied host folder
 * first, then the registry on first use, then the counter and the window opened in it.
 */
#include "support/CounterTest.h"

namespace vexa::test {

CounterTest::CounterTest() : Settings(ReadCounterSettings(RUN_FOLDER "counter.json")) {
    Settings.Operator["Password"] = "s3cret";
    EmptyHostFolder();
    CopyFromRunFolder("Trade/Data/vuduvir20.ini");
}

CounterTest::~CounterTest() {
    // Checked after every test: no dialog may have shown the operator's password.
    EXPECT_THAT(Dialogs.Seen, testing::Each(testing::Not(HasText("s3cret"))));
}

TRegistry& CounterTest::Registry() {
    return registry_ ? *registry_ : registry_.emplace(Settings, Line);
}

void CounterTest::Start(std::vector<TMenuItem> menu) {
    counter_.emplace(Registry(), "业务", std::move(menu));
    counter_->show();
    counter_->activateWindow();
    Settle();
}

QWidget* CounterTest::OpenItem(int menuId) {
    TLayoutForm* layout = counter_->Open(menuId);
    form_ = root_ = layout ? &layout->GetBizForm(0)->GetForm() : nullptr;
    Settle();
    return form_;
}

bool CounterTest::IsOpen() {
    // Deletes a closed window that awaits deletion, which turns the QPointer null.
    Settle();
    return form_;
}

}  // namespace vexa::test
