#pragma once

#include "support/CounterTest.h"
#include "windows/applications/ApplyWithdraw.h"
#include "windows/applications/BidApply.h"
#include "windows/applications/NegoApply.h"

namespace vexa::test {

using testing::ElementsAre;
using testing::IsEmpty;

class ApplyTest : public CounterTest {
protected:
    /// Opens the window and enters the client; the requests so far are forgotten.
    template <class Form>
    void Serve(const QString& account = "80000001") {
        Open<Form>();
        Enter("hedZrID", account);
        Line->Sent.clear();
    }

    /// Types each text where the focus is, and presses Enter after it.
    void Keys(const QStringList& texts) const {
        for (const QString& text : texts) {
            TypeOn(text);
            Press(Qt::Key_Return);
        }
    }

    void ExpectFiling(const QString& size = {}) {
        Dialogs.Expect("是否确定申请？", "是");
        Dialogs.Expect(size.isEmpty() ? "客户申请成功！" : "客户申请成功！\r\n申请编号：SQ000005\r\n" + size);
    }

    /// Presses 确定, and gives the request that filed the application.
    TSentRequest File(int function, const QString& size = {}) {
        ExpectFiling(size);
        Click("btnOK");
        return Line->Last(function);
    }

    /// Presses 确定, which must stop with this message before it asks anything.
    void ExpectRefusal(const QString& text) {
        Dialogs.Expect(text);
        Click("btnOK");
    }

    int RowOf(const QString& list, const QString& text) const {
        const QStringList rows = Rows(list);
        return static_cast<int>(std::ranges::find_if(rows, [&](const QString& row) { return row.contains(text); }) -
                                rows.begin());
    }
};

}  // namespace vexa::test
