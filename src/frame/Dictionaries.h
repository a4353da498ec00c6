#pragma once

#include <QStringList>

#include "host/HostObjects.h"

// The host's dictionaries, branch list and function table. One that the host lacks counts as empty.

namespace vexa {

// A code without a caption stands for itself.
QString GetDictCaption(IDictionary* dict, const QString& dictName, QChar code);
QString GetDictCaptionInt(IDictionary* dict, const QString& dictName, int code);
/// In a multi-valued dictionary, or with `multi`, each character of `codes` is a code.
QString GetDictCaptions(IDictionary* dict, const QString& dictName, const QString& codes, bool multi = false);

/// The items "code|caption" whose code is a part of `codes`; all items when `codes` is blank.
QStringList FillDictItems(IDictionary* dict, const QString& dictName, const QString& codes, int flag = 0);
/// The items of the comma-separated codes: as a filter on the dictionary when `filter` is set.
QStringList FillDictItems2(IDictionary* dict, const QString& dictName, const QString& codes, bool filter);
/// Every part of the text, each after a comma.
QString AllSubstrings(const QString& text);

QString GetBranchName(IBranchList* branches, int branchNo);
QString GetBranchListText(IBranchList* branches);
int FunctionsQuery(IFunctionTable* functions, int functionId, const QString& operCode, int branchNo);

}  // namespace vexa
