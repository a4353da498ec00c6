#include "identity/CardData.h"

#include "frame/BusiForm.h"
#include "frame/Tools.h"
#include "platform/Numbers.h"

namespace vexa {
namespace {

constexpr int kUploadCard = 143053;

int ToDate(const QString& text) {
    return TryStrToInt(text).value_or(0);
}

}  // namespace

QChar GenderToCode(const QString& text) {
    return text == "男" ? '0' : '1';
}

QString GenderText(QChar code) {
    if (code == '0') return "男";
    return code == '1' ? "女" : "";
}

bool IsCardNumber(const QString& idNo) {
    return idNo.trimmed().size() == 18;
}

TCardData ToCardData(const TIdCard& card) {
    return {
        .Name = card.Name.trimmed(),
        .IdNo = card.IdNo,
        .Gender = GenderToCode(card.Gender),
        .Birthday = ToDate(card.Birthday),
        .Address = card.Address.trimmed(),
        .Nation = card.Nation,
        .BeginDate = ToDate(card.BeginDate),
        .EndDate = IsDigitChar(StrToChar(card.EndDate)) ? ToDate(card.EndDate) : kNoEndDate,
        .Authority = card.Authority.trimmed(),
        .Photo = card.Photo,
    };
}

TIdCard ToIdCard(const TCardData& card) {
    return {
        .Name = card.Name,
        .Gender = GenderText(card.Gender),
        .Nation = card.Nation,
        .Birthday = QString::number(card.Birthday),
        .Address = card.Address,
        .IdNo = card.IdNo,
        .Authority = card.Authority,
        .BeginDate = QString::number(card.BeginDate),
        .EndDate = QString::number(card.EndDate),
        .Photo = card.Photo,
    };
}

bool UploadCard(TBusiForm& form, const TCardData& card, const QString& clientId, int idNoWidth) {
    const TFields fields{
        Str("id_auth_type", 1, "0"),
        Str("client_id", 18, clientId),
        Str("client_name", 60, card.Name),
        Str("client_gender", 1, card.Gender),
        Str("id_nation", 18, card.Nation),
        Str("id_kind", 1, "0"),
        Str("id_no", idNoWidth, card.IdNo),
        Int("id_begindate", card.BeginDate),
        Int("id_enddate", card.EndDate),
        Int("birthday", card.Birthday),
        Str("id_address", 120, card.Address),
        Str("remark", 2000, "证件信息由二代证读卡器获取"),
        Str("up_flag", 1, "0"),
        Str("issued_depart", 64, card.Authority),
    };
    form.PackRequestHeader();
    AddFields(form.GetBiz2Packer(), fields);
    form.GetBiz2Packer().EndPack();
    return form.CallService(kUploadCard, form.GetCommonInfo().SysID, true, false, 0) == 0;
}

}  // namespace vexa
