#pragma once

#include "frame/BusiForm.h"

namespace vexa {

constexpr int kQueryConfig = 110006;

TFields ConfigRequest(const TRCommonInfo& info, int configNo, int branchNo);

/// The back office's numbered configuration values. Each call is one request.
class TSysConfigList {
public:
    explicit TSysConfigList(TBusiForm& owner) : form_(owner) {}

    // True when a value was found; only then is `value` written. Branch 0 is the operator's.
    bool GetCharConfig(int configNo, QChar& value, int branchNo = 0);
    bool GetIntConfig(int configNo, int& value, int branchNo = 0);
    bool GetStrConfig(int configNo, QString& value, int branchNo = 0);

    /// The width of account numbers; 0 when it is not configured.
    int GetAccountLength();

private:
    bool Query(int configNo, int branchNo, const TAnswerField& value);

    TBusiForm& form_;
};

}  // namespace vexa
