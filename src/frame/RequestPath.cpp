#include <algorithm>

#include "frame/BusiForm.h"
#include "platform/Numbers.h"

namespace vexa {

using namespace Qt::StringLiterals;  // for the names that nearly every request looks up

namespace {

constexpr int kDefaultTimeout = 6000;
constexpr int kReceiveSlice = 5000;

void Warn(const QString& text) {
    ShowMessageBox(text, "警告!", kIconInformation);
}

int ReportTransportFailure(const QString& what, const IConnection& connection) {
    Warn(what + "\n\r错  误  号:" + QString::number(connection.ErrorNo()) + "\n\r错误信息:" + connection.ErrorText());
    return -1;
}

}  // namespace

void TBusiForm::SetFieldValue(const QString& name, const QVariant& value) {
    const QString key = name.trimmed();
    const auto entry = std::ranges::find(FieldList, key, &TFieldByValue::Name);
    if (entry == FieldList.end()) {
        FieldList.push_back({key, value});
    } else {
        entry->Value = value;
    }
}

QVariant TBusiForm::GetFieldValue(const QString& name, char kind) const {
    const auto entry = std::ranges::find(FieldList, name, &TFieldByValue::Name);
    if (entry != FieldList.end()) return entry->Value;
    return kind == 'S' ? "" : "0";
}

int TBusiForm::RequestBranch() const {
    return CommonInfo.ClientBranchNo != 0 ? CommonInfo.ClientBranchNo : CommonInfo.BranchNo;
}

void TBusiForm::ResetFieldList(const TBusiField& values) {
    FieldList = {
        {u"user_type"_s, QString(CommonInfo.LoginType)},
        {u"op_branch_no"_s, CommonInfo.BranchNo},
        {u"operator_no"_s, CommonInfo.OperCode},
        {u"op_password"_s, CommonInfo.Password},
        {u"op_station"_s, CommonInfo.Mac},
        {u"op_entrust_way"_s, "4"},
        {u"menu_id"_s, MenuID},
        {u"branch_no"_s, RequestBranch()},
        {u"audit_action"_s, "0"},
        {u"sysnode_id"_s, CommonInfo.SysID},
    };
    for (const auto& [name, value] : values) SetFieldValue(name, value);
}

void TBusiForm::PackRequestHeader() {
    const TOperatorHeader op(CommonInfo, 0);
    GetBiz2Packer().BeginPack();
    AddFields(GetBiz2Packer(),
              {op.OpBranchNo(), op.OperatorNo(), op.UserType(), op.OpStation(64), op.OpEntrustWay(), op.MenuId(),
               op.FunctionId(), Int("branch_no", RequestBranch()), op.OpPassword(15), Str("audit_action", 1, "0")});
}

void TBusiForm::PackFieldList(const QString& leftOut) {
    TFields fields;
    for (const auto& [name, value] : FieldList) {
        if (name != leftOut) fields.push_back(Str(name, 256, VarToStr(value)));
    }
    Pack(GetBiz2Packer(), fields);
}

void TBusiForm::ApplyFieldListToPacket(int& branch) {
    TBiz2Packer& packer = GetBiz2Packer();
    TBiz2Unpacker& declared = GetBiz2Unpacker();
    declared.Open(packer.Buffer());
    packer.BeginPack();
    packer.CopyFrom(declared);
    for (int i = 0; i < declared.FieldCount(); ++i) {
        const auto entry = std::ranges::find(FieldList, declared.FieldName(i), &TFieldByValue::Name);
        if (entry != FieldList.end()) packer.SetValue(entry->Name, entry->Value);
    }
    packer.EndPack();
    if (declared.FieldCount() > 0) branch = VarToInt(GetFieldValue(u"branch_no"_s, 'I'));
}

void TBusiForm::AddressEnvelope(int branchNo, int functionId, int sysNode) {
    TK4CommDataPacker& envelope = GetCommPacker();
    envelope.SetBranch(branchNo);
    envelope.SetFunction(functionId);
    envelope.SetSysNode(sysNode != 0 ? sysNode : CommonInfo.SysID);
}

int TBusiForm::CallService(int functionId, int sysNode, bool showError, bool useFieldList, int timeout) {
    int branch = 0;
    if (useFieldList) {
        if (VarToInt(GetFieldValue(u"function_id"_s, '0')) == 0) SetFieldValue(u"function_id"_s, functionId);
        ApplyFieldListToPacket(branch);
        if (sysNode == 0) sysNode = VarToInt(GetFieldValue(u"sysnode_id"_s, 'I'));
    }
    AddressEnvelope(branch != 0 ? branch : CommonInfo.BranchNo, functionId, sysNode);
    return SendRequest(timeout, showError);
}

bool TBusiForm::Call(int functionId, const TFields& fields, bool showError, int timeout) {
    Pack(GetBiz2Packer(), fields);
    return CallService(functionId, CommonInfo.SysID, showError, false, timeout) == 0;
}

int TBusiForm::CallWithFieldList(int functionId) {
    PackFieldList();
    AddressEnvelope(VarToInt(GetFieldValue(u"branch_no"_s, 'I')), functionId,
                    VarToInt(GetFieldValue(u"sysnode_id"_s, 'I')));
    return SendRequest(0, true);
}

int TBusiForm::SendRequest(int timeout, bool showError) {
    answered_ = false;
    if (timeout == 0) timeout = VarToInt(GetFieldValue(u"timeout"_s, 'I'));
    if (timeout == 0) timeout = kDefaultTimeout;

    TK4CommDataPacker& envelope = GetCommPacker();
    envelope.SetBody(GetBiz2Packer().Buffer());
    envelope.SetTimeout(timeout);

    const int handle = GetComm().Send(envelope.Buffer(), timeout);
    if (handle <= 0) return ReportTransportFailure("数据包发送失败", GetComm());
    const auto reply = AwaitReply(handle, timeout);
    if (!reply) return ReportTransportFailure("数据包接收失败", GetComm());

    TK4CommDataUnpacker& answer = GetCommUnpacker();
    if (!answer.Open(*reply)) {
        Warn(QString::number(answer.ErrorNo()) + ':' + answer.ErrorText());
        return answer.ErrorNo() != 0 ? answer.ErrorNo() : -1;  // 0 would read as success
    }
    GetBiz2Unpacker().Open(answer.Body());
    answered_ = true;
    const int code = answer.ReturnCode();  // a timer may reuse the reader while the error is shown
    if (code != 0 && showError) ShowServiceError();
    return code;
}

std::optional<QByteArray> TBusiForm::AwaitReply(int handle, int timeout) {
    QByteArray reply;
    for (int tries = timeout / kReceiveSlice; tries >= 0; --tries) {
        if (GetComm().Receive(handle, kReceiveSlice, reply) == 0) {
            KeepRepainting();
            return reply;
        }
        PumpMessages();
    }
    GetComm().Abandon(handle);
    return std::nullopt;
}

std::optional<TServiceError> TBusiForm::ServiceError() {
    if (!answered_) return std::nullopt;
    GetBiz2Unpacker().First();
    return ReadServiceError(Answer(), GetCommUnpacker().ReturnCode());
}

void TBusiForm::ShowServiceError() {
    const auto error = ServiceError();
    if (!error) return;  // the request path has said why no answer came

    auto* commandLine = FindHostObject<ICommandLine>("G_CommandLine");
    const bool withPath = commandLine && commandLine->ShowsErrorPath();
    Warn(ServiceErrorText(*error, withPath));
}

TServiceError ReadServiceError(const TAnswer& answer, int returnCode) {
    TServiceError error;
    answer.ReadGuarded({FIELD(error, error_no)}, QString::number(returnCode));
    answer.ReadGuarded({FIELD(error, error_info)});
    answer.ReadGuarded({FIELD(error, error_pathinfo)});
    return error;
}

QString ServiceErrorText(const TServiceError& error, bool withPath) {
    const QString path = withPath ? "错误路径:" + error.error_pathinfo + "\n\r" : QString();
    return "错  误  号:" + error.error_no + "\n\r" + path + "错误信息:" + error.error_info;
}

}  // namespace vexa
