// Usage: import_rows WORKBOOK ROWS
// Times the bid window's import of a workbook, from 导入 over its checks to the end of 保存, against the demo back
// office over its socket, and then a bare client that sends the very requests of that import to the same back office
// and waits for each answer. Fails when the import takes more than a quarter longer.

#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

#include "Counter.h"
#include "backoffice/BackOfficeServer.h"
#include "windows/applications/BidApply.h"

namespace vexa {
namespace {

constexpr int kRounds = 3;
constexpr double kMaxRatio = 1.25;
constexpr int kBidMenuId = 850302;

/// Answers every dialog as the operator of a smooth import would, and keeps the counts of the logs.
class TOperator {
public:
    explicit TOperator(QString workbook) : workbook_(std::move(workbook)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start(0);
    }

    QStringList Logs;  ///< "fetched/processed" of each log

private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->selectFile(workbook_);
            static_cast<QDialog*>(files)->accept();  // public there
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->defaultButton()->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            Logs << dialog->findChild<QLabel*>("lblgetNum")->text() + '/' +
                        dialog->findChild<QLabel*>("lblDoneNum")->text();
            dialog->reject();
        }
    }

    QString workbook_;
    QTimer timer_;
};

double SecondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

/// The requests as the window sends them, so that the bare client can send them again.
using TRequests = std::vector<std::pair<QByteArray, int>>;

/// The import and its save, in a new window each time.
double ImportSeconds(TCounterWindow& counter, TRequests& sent, TOperator& clerk, int rows) {
    TLayoutForm& layout = OpenWindow(counter, kBidMenuId);
    const QWidget& window = layout.GetBizForm(0)->GetForm();
    window.findChild<QTabWidget*>("rzpgcntrlapply")->setCurrentIndex(1);

    clerk.Logs.clear();
    sent.clear();  // opening the window is no part of the import
    const double seconds = SecondsOf([&] {
        Click(window, "btnImport");
        Click(window, "btnOK");
    });
    const QString all = QString::number(rows);
    if (clerk.Logs != QStringList{all + '/' + all, all + '/' + all})
        throw EFailure("the rows were not all imported and filed: " + clerk.Logs.join(", "));

    CloseWindow(layout);
    return seconds;
}

/// The same requests, one after the other as the window sends them, each waited for.
double BareClientSeconds(const QString& socketPath, const TRequests& requests) {
    TSocketConnection connection(socketPath);
    return SecondsOf([&] {
        QByteArray reply;
        for (const auto& [envelope, timeout] : requests) {
            const int handle = connection.Send(envelope, timeout);
            if (handle <= 0 || connection.Receive(handle, timeout, reply) != 0)
                throw EFailure("the bare client got no answer: " + connection.ErrorText());
        }
    });
}

bool Run(const QString& workbook, int rows) {
    TBackOfficeServer backOffice;
    const auto connection = std::make_shared<TWatchedConnection>(backOffice.SocketPath());
    TRequests sent;
    connection->BeforeSend = [&sent](const QByteArray& envelope, int timeout) { sent.emplace_back(envelope, timeout); };
    TRegistry registry(ReadCounterSettings(RUN_FOLDER "counter.json"), connection);
    TCounterWindow counter(registry, {},
                           {{kBidMenuId, "bid", [](QWidget* owner) { return new TfrmVexaBidApply(owner); }}});
    counter.show();
    TOperator clerk(workbook);

    double import = INFINITY;
    double bare = INFINITY;
    size_t requests = 0;
    for (int round = 0; round < kRounds; ++round) {
        import = std::min(import, ImportSeconds(counter, sent, clerk, rows));
        requests = sent.size();
        bare = std::min(bare, BareClientSeconds(backOffice.SocketPath(), sent));
    }

    const double ratio = import / bare;
    std::printf(
        "Importing %d rows into the bid window and saving them (best of %d): %.2f s; a bare client sends "
        "the same %zu requests in %.2f s; ratio %.2f (at most %.2f)\n",
        rows, kRounds, import, requests, bare, ratio, kMaxRatio);
    return ratio <= kMaxRatio;
}

}  // namespace
}  // namespace vexa

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    return vexa::BenchmarkMain(argc, argv, "import_rows",
                               [argv] { return vexa::Run(QString::fromLocal8Bit(argv[1]), QString(argv[2]).toInt()); });
}
