#pragma once

#include "reference/ClientRecords.h"
#include "reference/Fund.h"

namespace vexa {

/// One client's master data. Its fields keep the last answer when a request fails, so callers test the result.
class TClientInfo : public TClientBasics, public TPersonDetail {
public:
    explicit TClientInfo(TBusiForm& form);

    TBusiForm& Form;
    TOrganInfo OrganInfo;
    TFund Fund;

    /// The basic data. Makes the client the window's current client; a failure empties the window's client id.
    bool GetClientInfo(const QString& fundAccount, const QString& clientId, QChar refacctType, bool showError);
    /// The details of an individual or of an organisation, whichever the basic data names.
    bool GetClientDetail(const QString& fundAccount, const QString& clientId, QChar refacctType, bool showError);
    bool GetPersonDetail(const QString& fundAccount, const QString& clientId, QChar refacctType, bool showError);
    /// GetOrganInfo, and then CopyOrganContact.
    bool GetOrganDetail(const QString& fundAccount, const QString& clientId, QChar refacctType, bool showError);
    /// False, without a request, for an individual.
    bool GetOrganInfo(const QString& fundAccount, const QString& clientId, QChar refacctType, bool showError);
    void CopyOrganContact() { static_cast<TContactInfo&>(*this) = OrganInfo; }
};

}  // namespace vexa
