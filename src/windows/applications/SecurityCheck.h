#pragma once

#include "catalogue/VexaApply.h"
#include "reference/RefMargin.h"
#include "reference/RefStock.h"

namespace vexa {

enum class TSecurityFault {
    None,
    Unknown,
    NotUnderlying,
    InvalidUnderlying,
    StatusUnknown,
    Suspended,
    Abnormal,
    OtherExchange
};

struct TSecurityVerdict {
    TRefStock Stock;  ///< as far as it was found
    TSecurityFault Fault = TSecurityFault::None;
    QString Status;  ///< the caption of the status that is at fault

    /// For the operator at the entry panel; empty when the request path has said it all.
    QString PanelText() const;
    /// For the log of an import.
    QString ImportText(const QString& code) const;
};

/// Whether a security may be applied for. The entry panels and the imports all ask here.
struct TSecurityCheck {
    TVexaApply& VexaApply;
    TRefMargin& Margin;
    int InitDate;

    /// Looks `code` up on `exchange`; it must turn out to be on `chosenExchange`. A negotiated application needs only
    /// a security that exists, and a bid takes its stock type from the underlying security.
    TSecurityVerdict Run(QChar mode, QChar exchange, const QString& code, const QString& chosenExchange) const;
};

}  // namespace vexa
