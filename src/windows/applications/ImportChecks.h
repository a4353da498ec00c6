#pragma once

#include "reference/ClientInfo.h"
#include "reference/RefStkHolder.h"
#include "windows/applications/ImportSheet.h"
#include "windows/applications/Rules.h"
#include "windows/applications/SecurityCheck.h"

namespace vexa {

/// Checks and completes the rows of one import. It works on copies of the window's objects, so that an import leaves
/// no row's client, security, quota or quotes behind for the next single application.
struct TImportChecks {
    TFund Fund;
    TClientInfo ClientInfo;
    TRefStkHolder StkHolder;
    TRefMargin Margin;
    TVexaApply VexaApply;
    int InitDate = 0;
    std::optional<TMarketParams> Market;

    QChar StockExchange;  ///< of the security that was checked last

    /// One line for each rejected row, after those that its account query gave.
    QStringList ErrorLines;

    // True accepts the row.
    bool CheckBidRow(TImportRow& row);
    bool CheckNegoRow(TImportRow& row);

private:
    bool Conclude(const TRefusal& refusal, const QString& rowText);
    IDictionary* Dictionary() const { return Fund.Form.GetCommonInfo().Dictionary; }

    TRefusal CheckImportFundAccount(TImportRow& row, const char* noClientText);
    QString ReasonOfFailedAccountQuery(const QString& account);
    TRefusal CheckImportExchangeType(const TImportRow& row) const;
    TRefusal CheckImportStock(TImportRow& row);
    TRefusal CheckImportTerm(const TImportRow& row) const;
    TRefusal CheckImportSize(const TImportRow& row);

    TRefusal CheckBid(TImportRow& row);
    TRefusal FindImportBidRate(TImportRow& row);

    TRefusal CheckNego(TImportRow& row);
    TRefusal CheckImportFinanceType(TImportRow& row);
    TRefusal FillImportNegoRate(TImportRow& row);
    TRefusal FillImportRefRate(TImportRow& row);
};

/// The rates of a negotiated or refinancing row.
TRefusal CheckImportRates(const TVexaPreApply& row, const TMarketParams& market);

}  // namespace vexa
