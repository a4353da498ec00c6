#pragma once

#include "frame/BusiForm.h"

namespace vexa {

struct TSysArgInfo {
    int branch_no = 0;
    int company_no = 0;
    QString company_name;
    QString user_id;
    QString branch_name;
    int init_date = 0;
    QChar sys_status;
    QString system_name;
};

/// The back office's system arguments.
class TSysArg {
public:
    explicit TSysArg(TBusiForm& owner) : form_(owner) {}

    TSysArgInfo Info;
    int InitDate = 0;
    QString CompanyName;

    /// An empty record when the request fails.
    const TSysArgInfo& QuerySysArg();
    /// The business date as YYYYMMDD, kept once it has been read; 0 while it cannot be.
    int GetInitDate();

private:
    TBusiForm& form_;
};

}  // namespace vexa
