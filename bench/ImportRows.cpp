// Usage: import_rows WORKBOOK ROWS
// Times the bid window's import of a workbook, from 导入 over its checks to the end of 保存, against the demo back
// office over its socket, and then a bare client that sends the very requests of that import to the same back office
// and waits for each answer. Fails when the import takes more than twice as long.

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

#include "backoffice/BackOfficeServer.h"
#include "counter/CounterWindow.h"
#include "counter/SocketConnection.h"
#include "windows/applications/BidApply.h"

namespace vexa {
namespace {

constexpr int kRounds = 3;
constexpr double kMaxRatio = 2;
constexpr int kBidMenuId = 850301;

/// Keeps what the window sends, so that the bare client can send it again.
class TRecordingConnection : public TSocketConnection {
public:
    using TSocketConnection::TSocketConnection;

    std::vector<std::pair<QByteArray, int>> Sent;

    int Send(const QByteArray& envelope, int timeout) override {
        Sent.emplace_back(envelope, timeout);
        return TSocketConnection::Send(envelope, timeout);
    }
};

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

void Click(const QWidget& window, const char* button) {
    window.findChild<QPushButton*>(button)->click();
    QApplication::processEvents();
}

double SecondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

/// The import and its save, in a new window each time.
double ImportSeconds(TCounterWindow& counter, TRecordingConnection& connection, TOperator& clerk, int rows) {
    TLayoutForm& layout = *counter.Open(kBidMenuId);
    QApplication::processEvents();
    const QWidget& window = layout.GetBizForm(0)->GetForm();
    window.findChild<QTabWidget*>("rzpgcntrlapply")->setCurrentIndex(1);

    clerk.Logs.clear();
    connection.Sent.clear();  // opening the window is no part of the import
    const double seconds = SecondsOf([&] {
        Click(window, "btnImport");
        Click(window, "btnOK");
    });
    const QString all = QString::number(rows);
    if (clerk.Logs != QStringList{all + '/' + all, all + '/' + all})
        throw EFailure("the rows were not all imported and filed: " + clerk.Logs.join(", "));

    layout.Close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seconds;
}

/// The same requests, one after the other as the window sends them, each waited for.
double BareClientSeconds(const QString& socketPath, const std::vector<std::pair<QByteArray, int>>& requests) {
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
    const auto connection = std::make_shared<TRecordingConnection>(backOffice.SocketPath());
    TRegistry registry(ReadCounterSettings(RUN_FOLDER "counter.json"), connection);
    TCounterWindow counter(registry, {},
                           {{kBidMenuId, "bid", [](QWidget* owner) { return new TfrmVexaBidApply(owner); }}});
    counter.show();
    TOperator clerk(workbook);

    double import = INFINITY;
    double bare = INFINITY;
    size_t requests = 0;
    for (int round = 0; round < kRounds; ++round) {
        import = std::min(import, ImportSeconds(counter, *connection, clerk, rows));
        requests = connection->Sent.size();
        bare = std::min(bare, BareClientSeconds(backOffice.SocketPath(), connection->Sent));
    }

    const double ratio = import / bare;
    std::printf(
        "Importing %d rows into the bid window and saving them (best of %d): %.2f s; a bare client sends "
        "the same %zu requests in %.2f s; ratio %.2f (at most %.0f)\n",
        rows, kRounds, import, requests, bare, ratio, kMaxRatio);
    return ratio <= kMaxRatio;
}

}  // namespace
}  // namespace vexa

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");  // that it cannot raise or shape windows
    const QApplication application(argc, argv);
    if (argc != 3) return 2;
    try {
        return vexa::Run(QString::fromLocal8Bit(argv[1]), QString(argv[2]).toInt()) ? 0 : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "import_rows: %s\n", failure.what());
        return 1;
    }
}
