#pragma once

#include <QString>

#include "host/HostObjects.h"

namespace vexa {

/// The client that a window is serving; empty until an account has been resolved.
struct TClientContext {
    int ClientBranchNo = 0;
    QString FundAccount;
    QString ClientId;
    int ClientSysNode = 0;
    QChar AssetProp;
};

/// The operator context, loaded from the host once for each window.
struct TRCommonInfo : TClientContext {
    int BranchNo = 0;
    int MenuID = 0;
    QChar LoginType;
    QString OperCode;
    QString OperName;
    QString Password;
    QString Mac;
    QChar OperatorKind;
    QChar ClientInput;
    int MainBranchNo = 0;
    QString MainBranchName;
    IDictionary* Dictionary = nullptr;
    IHostObject* BusinessList = nullptr;
    IBranchList* BranchList = nullptr;
    IFunctionTable* Functions = nullptr;
    QString AppDir;  ///< ends with a separator
    int SysID = 0;
    int OperNodeID = 0;
};

}  // namespace vexa
