/*
 * Finds the first reason why a security may not be applied for and words it for the panel or the
 * import log. Run goes from existence to underlying status, trading status and exchange, and stops
 * at the first fault. It leaves its findings in the shared VexaApply.UnderlyCode and Margin, so a
 * further run overwrites them.
 */
#include "windows/applications/SecurityCheck.h"

#include "frame/Dictionaries.h"
#include "frame/Tools.h"

namespace vexa {

using enum TSecurityFault;

TSecurityVerdict TSecurityCheck::Run(QChar mode, QChar exchange, const QString& code,
                                     const QString& chosenExchange) const {
    TRefStock stock(VexaApply.Form);
    stock.exchange_type = exchange;
    stock.stock_code = code;
    if (code.isEmpty() || !stock.QueryStockInfo()) return {stock, Unknown};

    // Asked before the modes part, since a bid takes its stock type from the answer.
    VexaApply.QueryUnderlyCode(stock.exchange_type, code, InitDate, true);
    if (mode == kBid) stock.stock_type = VexaApply.UnderlyCode.stock_type;
    // Neither the statuses nor chosenExchange are looked at for a negotiated application.
    if (mode == kNegotiated) return {stock};

    IDictionary* dict = VexaApply.Form.GetCommonInfo().Dictionary;
    const QChar underlying = VexaApply.UnderlyCode.underly_status;
    if (IsBlank(underlying)) return {stock, NotUnderlying};
    if (underlying != '0') return {stock, InvalidUnderlying, GetDictCaption(dict, "underly_status", underlying)};

    // Set before CheckStockCode, which is given only the code and so relies on the record for the
    // exchange.
    Margin.exchange_type = stock.exchange_type;
    if (!Margin.CheckStockCode(code, "11")) return {stock, StatusUnknown};
    if (Margin.stkcode_status == '1') return {stock, Suspended};
    if (Margin.stkcode_status != '0')
        return {stock, Abnormal, GetDictCaption(dict, "stock_status", Margin.stkcode_status)};
    return {stock, chosenExchange == stock.exchange_type ? None : OtherExchange};
}

QString TSecurityVerdict::PanelText() const {
    switch (Fault) {
    case Unknown:
        return "证券代码不存在!";
    case NotUnderlying:
    case OtherExchange:
        return "标的证券不存在!";
    case InvalidUnderlying:
        return "无效标的证券!状态为:" + Status;
    case Suspended:
        return "此证券代码已停牌！";
    case Abnormal:
        return "此证券代码状态异常[" + Status + "]!";
    // StatusUnknown ends here as well as None, so an empty text does not prove that the security
    // passed; Fault does.
    default:
        return {};
    }
}

QString TSecurityVerdict::ImportText(const QString& code) const {
    const QString named = '[' + code + ']';
    switch (Fault) {
    case Unknown:
        return "证券代码不存在！" + named;
    case NotUnderlying:
        return "标的证券不存在！" + named;
    case StatusUnknown:
        return "证券状态查询失败！" + named;
    case InvalidUnderlying:
    case OtherExchange:
        // Keeps the panel's wording, status included, and adds the code, as in "标的证券不存在![600000]".
        return PanelText() + named;
    default:
        return PanelText();
    }
}

}  // namespace vexa
