#include "backoffice/Scripts.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <stdexcept>

// A static library's resources are linked only when something names them, and only outside a namespace.
static QDir ScriptFolder() {
    Q_INIT_RESOURCE(backoffice);
    return {":/backoffice"};
}

namespace vexa {
namespace {

QString ReadScript(const QString& name) {
    QFile file(ScriptFolder().filePath(name));
    if (!file.open(QIODevice::ReadOnly)) throw std::logic_error("no script " + name.toStdString());
    return QString::fromUtf8(file.readAll());
}

QStringList SplitStatements(QString script) {
    return script.remove(QRegularExpression("--.*")).trimmed().split(';', Qt::SkipEmptyParts);
}

QHash<int, QStringList> ReadFunctions() {
    QHash<int, QStringList> functions;
    for (const QString& name : QDir(ScriptFolder().filePath("functions")).entryList()) {
        for (const QString& block : ReadScript("functions/" + name).split("\n-- function ").mid(1)) {
            const QStringList statements = SplitStatements(block.section('\n', 1));
            for (const QString& id : block.section('\n', 0, 0).split(' ')) functions[id.toInt()] += statements;
        }
    }
    return functions;
}

}  // namespace

const QStringList& SetUpStatements() {
    static const QStringList kStatements = SplitStatements(ReadScript("schema.sql") + ReadScript("demo.sql"));
    return kStatements;
}

QStringList FunctionStatements(int function) {
    static const QHash<int, QStringList> kFunctions = ReadFunctions();
    return kFunctions.value(function);
}

}  // namespace vexa
