#include "frame/SysArg.h"

namespace vexa {

const TSysArgInfo& TSysArg::QuerySysArg() {
    constexpr int kQuerySysArg = 110002;
    const TOperatorHeader op(form_.GetCommonInfo(), kQuerySysArg);
    const TFields request = {op.OpBranchNo(),  op.OperatorNo(32), op.OpPassword(32),
                             op.OpStation(32), op.OpEntrustWay(), op.FunctionId()};
    Info = {};
    if (!form_.Call(kQuerySysArg, request) || !form_.Answer().HasRow()) return Info;

    form_.Answer().Read({FIELD(Info, branch_no), FIELD(Info, company_no), FIELD(Info, company_name, 64),
                         FIELD(Info, user_id, 30), FIELD(Info, branch_name, 32), FIELD(Info, init_date),
                         FIELD(Info, sys_status), FIELD(Info, system_name, 64)});
    CompanyName = form_.Answer().Text("company_name");
    InitDate = Info.init_date;
    return Info;
}

int TSysArg::GetInitDate() {
    if (InitDate == 0) QuerySysArg();
    return InitDate;
}

}  // namespace vexa
