#include "counter/BizModule.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "host/Exports.h"
#include "platform/Errors.h"
#include "platform/Gbk.h"

namespace vexa {
namespace {

template <class Function>
Function* Export(const TLibrary& library, const char* name) {
    auto* function = library.Find<Function>(name);
    if (!function) throw EFailure(QString("the module does not export ") + name);
    return function;
}

QStringList Lines(const char* text) {
    return FromGbk(text).split('\r');
}

}  // namespace

TBizModule::TBizModule(const QString& fileName, IBizObjectRegistry& host) : library_(fileName) {
    if (!library_.IsLoaded()) throw EFailure("cannot load the module: " + library_.ErrorText());

    category_ = FromGbk(Export<decltype(BizGetCategory)>(library_, "BizGetCategory")()).section('=', 1);
    QHash<QString, QString> captions;
    for (const QString& line : Lines(Export<decltype(BizGetAllEntry)>(library_, "BizGetAllEntry")())) {
        captions[line.section('=', 0, 0)] = line.section('=', 1);
    }

    auto* entry = Export<decltype(BizEntry)>(library_, "BizEntry");
    const QRegularExpression menuLine(R"(^M(\d+)=\w+\.(\w+)\()");
    for (const QString& line : Lines(Export<decltype(BizGetLayout)>(library_, "BizGetLayout")(nullptr))) {
        const QRegularExpressionMatch match = menuLine.match(line);
        if (!match.hasMatch()) continue;
        const QString name = match.captured(2);
        menu_.push_back({match.captured(1).toInt(), captions.value(name, name),
                         [entry, name](QWidget* owner) { return entry(ToGbk(name).constData(), owner); }});
    }

    uninit_ = Export<decltype(BizUninit)>(library_, "BizUninit");
    const QFileInfo file(fileName);
    const QByteArray resourceModule = ToGbk(file.path() + '/' + file.completeBaseName() + ".rcc");
    Export<decltype(BizInit)>(library_, "BizInit")(nullptr, resourceModule.constData(), &host, nullptr);
}

TBizModule::~TBizModule() {
    uninit_();
}

}  // namespace vexa
