#include "frame/SysConfig.h"

namespace vexa {
namespace {

constexpr int kAccountLength = 1129;

}  // namespace

TFields ConfigRequest(const TRCommonInfo& info, int configNo, int branchNo) {
    const TOperatorHeader op(info, kQueryConfig);
    return {op.OpBranchNo(),   op.OperatorNo(), op.OpPassword(10),          op.OpStation(64),
            op.OpEntrustWay(), op.FunctionId(), Int("branch_no", branchNo), Int("config_no", configNo)};
}

bool TSysConfigList::Query(int configNo, int branchNo, const TAnswerField& value) {
    if (branchNo == 0) branchNo = form_.GetCommonInfo().BranchNo;
    if (!form_.Call(kQueryConfig, ConfigRequest(form_.GetCommonInfo(), configNo, branchNo))) return false;

    const TAnswer answer = form_.Answer();
    bool found = false;
    answer.ForEachRow([&] {
        if (answer.RowCount() > 1 && answer.Integer("branch_no") != branchNo) return;
        answer.Read({value});
        found = true;
    });
    return found;
}

bool TSysConfigList::GetCharConfig(int configNo, QChar& value, int branchNo) {
    return Query(configNo, branchNo, {"char_config", &value});
}

bool TSysConfigList::GetIntConfig(int configNo, int& value, int branchNo) {
    return Query(configNo, branchNo, {"int_config", &value});
}

bool TSysConfigList::GetStrConfig(int configNo, QString& value, int branchNo) {
    return Query(configNo, branchNo, {"str_config", &value});
}

int TSysConfigList::GetAccountLength() {
    int length = 0;
    GetIntConfig(kAccountLength, length);
    return length;
}

}  // namespace vexa
