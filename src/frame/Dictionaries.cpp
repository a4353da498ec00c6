#include "frame/Dictionaries.h"

#include "frame/Tools.h"

namespace vexa {
namespace {

QString CaptionOf(IDictionary* dict, const QString& dictName, const QString& code) {
    const QString caption = dict ? dict->GetCaption(dictName, code) : QString();
    return IsBlank(caption) ? code : caption;
}

bool IsMultiValued(const QString& dictName) {
    return QStringList{"en_entrust_way", "entrust_way",        "restriction",  "client_rights",
                       "holder_rights",  "holder_restriction", "deputy_rights"}
        .contains(dictName);
}

QStringList Lines(const QString& items) {
    return items.split("\r\n", Qt::SkipEmptyParts);
}

}  // namespace

QString GetDictCaption(IDictionary* dict, const QString& dictName, QChar code) {
    return CaptionOf(dict, dictName, code.isNull() ? QString() : code);
}

QString GetDictCaptionInt(IDictionary* dict, const QString& dictName, int code) {
    return CaptionOf(dict, dictName, QString::number(code));
}

QString GetDictCaptions(IDictionary* dict, const QString& dictName, const QString& codes, bool multi) {
    if (!multi && !IsMultiValued(dictName)) return CaptionOf(dict, dictName, codes);

    QStringList captions;
    for (const QChar code : codes) {
        if (const QString caption = CaptionOf(dict, dictName, code); caption != code) captions << caption;
    }
    return captions.isEmpty() ? codes : captions.join(',');
}

QString AllSubstrings(const QString& text) {
    QString parts;
    for (qsizetype start = 0; start < text.size(); ++start) {
        for (qsizetype length = 1; start + length <= text.size(); ++length) parts += ',' + text.mid(start, length);
    }
    return parts;
}

QStringList FillDictItems(IDictionary* dict, const QString& dictName, const QString& codes, int flag) {
    if (!dict) return {};
    return Lines(IsBlank(codes) ? dict->GetAllItems(dictName, flag)
                                : dict->GetFilteredItems(dictName, AllSubstrings(codes), flag));
}

QStringList FillDictItems2(IDictionary* dict, const QString& dictName, const QString& codes, bool filter) {
    if (!dict) return {};
    return Lines(filter ? dict->GetFilteredItems(dictName, codes, 0) : dict->GetItemsOfCodes(dictName, codes));
}

QString GetBranchName(IBranchList* branches, int branchNo) {
    return branches ? branches->GetName(branchNo) : QString();
}

QString GetBranchListText(IBranchList* branches) {
    return branches ? branches->GetOperatorBranches() : QString();
}

int FunctionsQuery(IFunctionTable* functions, int functionId, const QString& operCode, int branchNo) {
    return functions ? functions->Query(functionId, operCode, branchNo) : 0;
}

}  // namespace vexa
