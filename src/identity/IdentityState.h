#pragma once

#include <QString>

#include <optional>

namespace vexa {

enum TVerifyState { vsVerified, vsUnverified };

/// What one identity check knows of its client. Each check has its own: while one waits for an answer, the operator
/// can begin another in another window.
struct TIdentityState {
    TVerifyState VerifyState = vsUnverified;
    QChar PasswordType;  ///< '1' fund, '2' trade, '3' query
    bool PasswordNeeded = true;
    bool PasswordClassMenu = false;  ///< under these menus only a document verifies
    bool IsOrganClient = false;
    bool CardMatched = false;
    bool PhotoReady = false;  ///< the head photo is there, or is not required
    bool PhotoCaptured = false;
    QString HeadPhotoImageNo;
    QString CheckClientId;
    QString CheckFundAccount;
    QString OrganCode;
    QString BusinessLicence;
    QChar CardAndTradePassword;  ///< configuration 1403 as this check applies it
};

/// What the checks ask the back office once, and keep for the module's life. A blank value, and one that could not be
/// read, is asked for again.
struct TIdentityCache {
    QString ServiceName;         ///< of the cross-branch service, in messages
    QChar CrossBranchByRight;    ///< '1': the operator's right alone decides
    QChar CardAndTradePassword;  ///< '1': an individual must present the card, and then the trade password
    std::optional<QString> CachedOperatorRights;
};

inline TIdentityCache IdentityCache;

}  // namespace vexa
