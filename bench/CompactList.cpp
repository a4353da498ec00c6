// Times the return and extension windows from 查询 over 全选 and 确定 to the batch's first request, against the demo
// back office over its socket. Fails when ten times the compacts take over 13 times as long, or the process grows too
// large.

#include <sys/resource.h>

#include <QElapsedTimer>
#include <QTimer>

#include "Counter.h"
#include "backoffice/BackOfficeServer.h"
#include "windows/compacts/VexaApplyPostpone.h"
#include "windows/compacts/VexaApplyReturn.h"

namespace vexa {
namespace {

constexpr int kFew = 5000;
constexpr int kMany = 50000;
constexpr int kRounds = 5;
constexpr double kMaxRatio = 13;
constexpr long kMaxMegabytes = 500;

void MakeCompacts(TBackOfficeServer& backOffice, int count) {
    backOffice.Query("DELETE FROM cash_compact");
    backOffice.Query(R"(
        WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < :count)
        INSERT INTO cash_compact (cashcompact_id, fund_account, finance_type, stock_code, exchange_type,
            vexasrcgroup_id, vexacomgroup_id, compact_amount)
        SELECT printf('HY%06d', n), '80000001', '1', '600001', '1', 'G01', 'ZH' || (n / 2), 1000 FROM numbers)",
                     {{"count", count}});
}

/// Ends the batch where its first request would leave.
double MeasureSeconds(const QWidget& window, TWatchedConnection& connection, int count) {
    QElapsedTimer timer;
    timer.start();
    Click(window, "hbQry");
    Click(window, "htballClick");

    std::optional<double> seconds;
    int listed = 0;
    connection.BeforeSend = [&](const QByteArray& /*envelope*/, int /*timeout*/) {
        seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        listed = window.findChild<QTreeView*>("lvCompact")->model()->rowCount();
        throw EAbort();
    };
    Click(window, "hbtOK");
    connection.BeforeSend = nullptr;
    if (!seconds || listed != count) throw EFailure("the compacts were not listed and chosen");
    return *seconds;
}

bool Run() {
    TBackOfficeServer backOffice;
    const auto connection = std::make_shared<TWatchedConnection>(backOffice.SocketPath());
    TRegistry registry(ReadCounterSettings(RUN_FOLDER "counter.json"), connection);
    const std::vector<TMenuItem> menu = {
        {850304, "return", [](QWidget* owner) { return new TfrmVexaApplyReturn(owner); }},
        {850305, "extension", [](QWidget* owner) { return new TfrmVexaApplyPostpone(owner); }},
    };
    TCounterWindow counter(registry, {}, menu);
    counter.show();

    QTimer sayYes;
    QObject::connect(&sayYes, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(mrYes);
    });
    sayYes.start(0);

    bool passed = true;
    for (const TMenuItem& item : menu) {
        std::map<int, double> best{{kFew, INFINITY}, {kMany, INFINITY}};
        for (int round = 0; round < kRounds; ++round) {
            for (auto& [count, seconds] : best) {
                MakeCompacts(backOffice, count);
                // A new window each time, so that a short list does not pay for freeing a long one.
                TLayoutForm& layout = OpenWindow(counter, item.MenuId);
                const QWidget& window = layout.GetBizForm(0)->GetForm();
                seconds = std::min(seconds, MeasureSeconds(window, *connection, count));
                for (int again = 0; round == 0 && again < 2; ++again) Click(window, "hbQry");  // for the memory peak
                CloseWindow(layout);
            }
        }
        const double ratio = best[kMany] / best[kFew];
        std::printf("%s window: %d compacts %.3f s, %d compacts %.3f s, ratio %.1f (at most %.0f)\n",
                    qPrintable(item.Caption), kFew, best[kFew], kMany, best[kMany], ratio, kMaxRatio);
        passed &= ratio <= kMaxRatio;
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long megabytes = usage.ru_maxrss / 1024;
    std::printf("peak memory, with the back office: %ld MB (under %ld)\n", megabytes, kMaxMegabytes);
    return passed && megabytes < kMaxMegabytes;
}

}  // namespace
}  // namespace vexa

int main(int argc, char** argv) {
    return vexa::BenchmarkMain(argc, argv, "compact_list", vexa::Run);
}
