#pragma once

#include "support/CounterTest.h"
#include "windows/compacts/VexaApplyPostpone.h"
#include "windows/compacts/VexaApplyReturn.h"

namespace vexa::test {

constexpr int kCompactQuery = 215850;
constexpr int kFilePostpone = 215662;
constexpr int kFileReturn = 215663;

constexpr const char* kOperatorBlock =
    "op_branch_no:I operator_no:S18 user_type:S1 op_password:S15 op_station:S255 op_entrust_way:S1 menu_id:I "
    "function_id:I branch_no:I audit_action:S1 ";

class CompactTest : public CounterTest {
protected:
    TCompactForm& OpenReturn() { return *Open<TfrmVexaApplyReturn>(850304); }
    TCompactForm& OpenPostpone() { return *Open<TfrmVexaApplyPostpone>(850305); }

    /// Also one whose tab is hidden.
    void ActivatePage(const QString& name) { Find<QTabWidget>("rzpgcMain").setCurrentWidget(&Find(name)); }

    QStringList Listed() { return Column("lvCompact", Header("lvCompact").section('|', 0, 0)); }

    /// Those of the controls that can be seen.
    QString Visible(const QString& names) {
        QStringList visible = names.split(' ');
        visible.removeIf([this](const QString& name) { return !Find(name).isVisible(); });
        return visible.join(' ');
    }

    /// The next dialog is the result log; it is closed, and its lines are left in `Log`.
    void ExpectLog() {
        Dialogs.Expect("日志", [this](const TControls& dialog) {
            Log = dialog.Text("redtImportInfo").split('\n');
            dialog.Click("hbtCancel");
        });
    }

    /// Of every row that has been sent with that function.
    QStringList SentValues(int function, const QString& fields) {
        QStringList values;
        for (const TSentRequest& request : Line->All(function)) {
            for (int row = 0; row < request.Rows.size(); ++row) values << request.Values(fields, row);
        }
        return values;
    }

    /// Types a text that `button` refuses, and presses it twice and then Enter: the refused text stays each time, for
    /// the operator to correct, and nothing goes out with `function`.
    void ExpectKeptThroughRefusals(const QString& edit, const QString& text, const QString& button,
                                   const QString& refusal, int function) {
        Type(edit, text);
        for (int press = 0; press < 3; ++press) {
            Dialogs.Expect(refusal);
            press < 2 ? Click(button) : Press(Qt::Key_Return);
            EXPECT_EQ(Focused() + '|' + Text(edit), edit + '|' + text) << "after press " << press;
        }
        EXPECT_THAT(Line->All(function), testing::IsEmpty());
    }

    QStringList Log;
};

}  // namespace vexa::test
