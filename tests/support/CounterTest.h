#pragma once

#include <QPointer>

#include "counter/CounterWindow.h"
#include "support/Files.h"
#include "support/Operator.h"
#include "support/ScriptedConnection.h"

namespace vexa::test {

/// Sets one of a demo back office's configuration values, for every kind of reading.
template <class BackOffice>
void SetConfiguration(BackOffice& backOffice, int configNo, const QString& value) {
    backOffice.Query("DELETE FROM config WHERE config_no = :no", {{"no", configNo}});
    backOffice.Query(
        "INSERT INTO config (config_no, char_config, int_config, str_config) VALUES (:no, :text, :number, :text)",
        {{"no", configNo}, {"text", value}, {"number", value.toInt()}});
}

/// A business window in the real counter, with the demo's settings and data behind a scripted connection. The test
/// works the controls of the window that was opened last.
class CounterTest : public testing::Test, public TControls {
protected:
    CounterTest();
    ~CounterTest() override;

    /// May be changed until the first call of Registry or Open. The operator's password is "s3cret".
    TCounterSettings Settings;
    std::shared_ptr<TScriptedConnection> Line = std::make_shared<TScriptedConnection>();
    TDialogs Dialogs;

    TRegistry& Registry();
    TCounterWindow& Counter() { return *counter_; }

    /// Starts the counter with this window as its menu, and opens it; null when the window has refused.
    template <class Form>
    Form* Open(int menuId = 850302) {
        Start({{menuId, "业务", [](QWidget* owner) { return new Form(owner); }}});
        return static_cast<Form*>(OpenItem(menuId));
    }

    void Start(std::vector<TMenuItem> menu);
    QWidget* OpenItem(int menuId);
    /// Whether the window that was opened last is still there.
    bool IsOpen();

    void Configure(int configNo, const QString& value) { SetConfiguration(Line->Demo, configNo, value); }

private:
    std::optional<TRegistry> registry_;
    std::optional<TCounterWindow> counter_;
    QPointer<QWidget> form_;
};

}  // namespace vexa::test
