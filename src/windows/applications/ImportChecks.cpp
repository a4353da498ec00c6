/*
 * Checks one sheet row at a time, corrects and completes it in place, and stops at the first rule
 * it breaks. CheckBidRow and CheckNegoRow are the ways in; each hands the outcome of its chain of
 * checks to Conclude, which logs a refusal and turns it into false. The checks pass results on
 * through the row and through shared members: the account in Fund, the security's exchange in
 * StockExchange, the quotes in VexaApply. Order therefore matters: for negotiated and refinancing
 * rows the security type must be known before the quota, rate and term rules can be chosen.
 */
#include "windows/applications/ImportChecks.h"

#include "frame/Dictionaries.h"
#include "frame/Tools.h"
#include "platform/Numbers.h"
#include "windows/applications/Limits.h"

namespace vexa {
namespace {

constexpr QChar kCreditAccount = u'7';
// Slack for comparing rates held as doubles. It widens inclusive limits and tightens exclusive
// ones: 1.00000005 still counts as 1, and 0.00000005 counts as 0.
constexpr double kTolerance = 1e-7;

/// How the checks of a row's quantity and of its amount differ.
struct TSizeWording {
    // Selects the size to be checked, so that CheckImportSize serves funds and securities with the
    // same code.
    double TVexaPreApply::*Field;
    const char* NotPositive;
    TQuotaWording Quota;
    const char* AboveMaximum;
    const char* NoMaximum;
};

constexpr TSizeWording kQuantity{&TVexaPreApply::entrust_amount, "申请数量非法！", kQuantityWording,
                                 "申请数量应小于最大可申请数量！", "最大可申请数量获取失败！"};
constexpr TSizeWording kBalance{&TVexaPreApply::entrust_balance,
                                "申请金额非法！",
                                {"单笔申请金额不能低于%1!", "单笔申请金额不能超过%1!", "申请金额应为%1整数倍!"},
                                "申请金额应小于最大可用金额!",
                                "最大可申请金额获取失败！"};

QString Bracketed(const QString& value) {
    return '[' + VarToCStr(value) + ']';
}

// The sheets have no column for the security type, so the answer counts only once CheckImportStock
// has filled it in.
bool IsStarMarketRow(const TVexaPreApply& row) {
    return row.finance_type == kSecurities && IsStarMarketStock(row.stock_type);
}

TRefusal CheckImportSrcGroup(const TImportRow& row) {
    if (row.vexasrcgroup_id.isEmpty()) return "导入的来源组编号不能为空！[]";
    return {};
}

/// How every error line of a row names its subject.
QString SubjectText(const TImportRow& row) {
    return " 来源组编号：" + row.vexasrcgroup_id + " 证券代码:" + row.stock_code +
           " 期限天数:" + QString::number(row.vexa_term) + "天 申请数量:" + FloatToStr(row.entrust_amount);
}

// A STAR Market row has to meet its own rule first and then the general one at the end. For
// refinancing, with a low limit of 0.03, a high one of 0.08 and a difference of 0.01, the rates
// 0.03 and 0.08 pass while 0.029 and 0.081 are refused.
TRefusal CheckImportApplyRate(const TVexaPreApply& row, const TMarketParams& market) {
    const double rate = row.vexaapply_rate;
    const QString text = FloatToStr(rate);
    if (IsStarMarketRow(row) && row.vexaapply_mode == kNegotiated) {
        if (rate < kTolerance || rate - 1 > kTolerance) return "申请占用利率违反科创板议价申报标准：0<" + text + "<=1";
    } else if (IsStarMarketRow(row)) {
        // A high limit below the tolerance, such as 0, sets no upper limit here; the general rule
        // still holds the rate to 1.
        const bool tooHigh = market.MarketRateHigh >= kTolerance && rate - market.MarketRateHigh >= kTolerance;
        if (rate - market.MarketRateLow <= -kTolerance || tooHigh || rate - market.MarketRateDiff <= kTolerance) {
            return "申请占用利率违反科创板转融通申报标准：" + FloatToStr(market.MarketRateLow) + "<=" + text +
                   "<=" + FloatToStr(market.MarketRateHigh) + "且" + text + ">" + FloatToStr(market.MarketRateDiff);
        }
    }
    if (rate <= kTolerance || rate - 1 >= kTolerance) return "申请利率违反标准：0<" + text + "<=1";
    return {};
}

TRefusal CheckUnitRate(const char* name, double rate) {
    // Unlike the apply rate, these rates may be 0. The inner parentheses make a QString first,
    // since two plain character pointers cannot be added.
    if (rate <= -kTolerance || rate - 1 >= kTolerance) return name + ("违反标准：0<=" + FloatToStr(rate)) + "<=1";
    return {};
}

}  // namespace

TRefusal CheckImportRates(const TVexaPreApply& row, const TMarketParams& market) {
    if (auto refusal = CheckImportApplyRate(row, market)) return refusal;
    // Any other row has both rates overwritten with quoted ones before this point, so the limits
    // apply only where a value from the sheet can survive.
    const bool sheetMayGiveThem =
        IsStarMarketRow(row) || (row.finance_type == kSecurities && row.vexaapply_mode == kNegotiated);
    if (!sheetMayGiveThem) return {};
    if (auto refusal = CheckUnitRate("使用利率", row.vexaused_rate)) return refusal;
    return CheckUnitRate("占用未使用利率", row.vexaunused_rate);
}

bool TImportChecks::Conclude(const TRefusal& refusal, const QString& rowText) {
    // Refusal and row text go into one entry, split by a carriage return, so that a refused row
    // adds a single line here.
    if (refusal) ErrorLines << *refusal + '\r' + rowText;
    return !refusal;
}

// The checks of both kinds of row.

TRefusal TImportChecks::CheckImportFundAccount(TImportRow& row, const char* noClientText) {
    const QString& account = row.fund_account;
    const QString notFound = "获取资产账户信息失败！" + Bracketed(account);
    // The account is queried, then loaded into Fund. The client lookup below and the later quota
    // and stock account lookups go by Fund.fund_account, so this check comes before them in both
    // chains.
    if (!Fund.QueryFundAccount('1', "1", {}, account, '0', false)) {
        const QString reason = ReasonOfFailedAccountQuery(account);
        return IsBlank(reason) ? notFound : reason;
    }
    if (!Fund.LoadAccountInfo(account, '0', false)) return notFound;
    if (Fund.AccountInfo.asset_prop != kCreditAccount) return "该资产账户不是信用账户，" + account + "]";
    if (!ClientInfo.GetClientInfo(Fund.fund_account, {}, '0', false)) return noClientText + Bracketed(account);
    // GetMaxApplicable asks for the limits of a refinancing row under this client.
    row.client_id = ClientInfo.client_id;
    return {};
}

/// Logs each error that the back office gave, and gives the last.
QString TImportChecks::ReasonOfFailedAccountQuery(const QString& account) {
    if (!Fund.Form.ServiceError()) return {};
    const TAnswer answer = Fund.Form.Answer();
    QString reason;
    // These lines come on top of the one that Conclude adds: an answer with two errors that are
    // not blank leaves three lines for one row. A blank last reason makes the caller fall back on
    // its own text.
    answer.ForEachRow([&] {
        answer.ReadGuarded({{"error_info", &reason}});
        if (!IsBlank(reason)) ErrorLines << "资产账户：" + account + "->" + reason.trimmed();
    });
    return reason;
}

TRefusal TImportChecks::CheckImportExchangeType(const TImportRow& row) const {
    const QString& code = row.exchange_type;
    if (code.isEmpty()) return "导入的交易类别不能为空！";
    // Only a bid must name a real exchange; other rows may use "!" and leave it to the security
    // check to find the exchange.
    const bool anyExchange = code == "!" && row.vexaapply_mode != kBid;
    // Getting the code itself back instead of a caption is taken to mean that the dictionary does
    // not have it.
    if (!anyExchange && GetDictCaptions(Dictionary(), "exchange_type", code) == code)
        return "导入的交易类别不存在!" + Bracketed(code);
    return {};
}

TRefusal TImportChecks::CheckImportStock(TImportRow& row) {
    if (IsBlank(row.stock_code)) return "证券代码不能为空！" + Bracketed(row.stock_code);
    // The sheet's code is trimmed for the lookup only; the row keeps it as it was typed.
    const TSecurityVerdict verdict = TSecurityCheck{VexaApply, Margin, InitDate}.Run(
        row.vexaapply_mode, StrToChar(row.exchange_type), row.stock_code.trimmed(), row.exchange_type);
    if (verdict.Fault != TSecurityFault::None) return verdict.ImportText(row.stock_code);

    row.stock_name = verdict.Stock.stock_name;
    row.stock_type = verdict.Stock.stock_type;
    // Kept apart from the row's own exchange_type, which may be "!". The main stock account is
    // looked up by this one.
    StockExchange = verdict.Stock.exchange_type;
    return {};
}

// Bids and funds need a term from the dictionary, negotiated securities one from 1 to 182 days,
// and STAR Market refinancing one within the market parameters. Other refinancing rows need only a
// term other than 0 here, as FillImportRefRate has already found a quote for it.
TRefusal TImportChecks::CheckImportTerm(const TImportRow& row) const {
    const QString term = QString::number(row.vexa_term);
    if (row.vexa_term == 0) return "导入的期限天数不能为空！";

    if (row.vexaapply_mode == kBid || row.finance_type == kFunds) {
        if (GetDictCaptionInt(Dictionary(), "ref_term", row.vexa_term) == term)
            return "导入的期限天数不存在!" + Bracketed(term);
    } else if (row.vexaapply_mode == kNegotiated) {
        // Market.value() throws when the parameters are empty. CheckNego avoids that by calling
        // FillImportRefRate first, which refuses such a row.
        if (!IsNegotiableTerm(row.vexa_term)) return "期限天数违反议价申请的标准：1<=" + term + "<=182";
    } else if (IsStarMarketRow(row) && !Market.value().AllowsTerm(row.vexa_term)) {
        return QString("期限天数违反科创板转融通申请的标准：%1<=%2<=%3")
            .arg(Market->MarketTermLow)
            .arg(term)
            .arg(Market->MarketTermHigh);
    }
    return {};
}

/// The amount of a funds row, the quantity of any other.
TRefusal TImportChecks::CheckImportSize(const TImportRow& row) {
    const TSizeWording& wording = row.finance_type == kFunds ? kBalance : kQuantity;
    const double size = row.*wording.Field;
    if (size <= 0) return wording.NotPositive + Bracketed(FloatToStr(size));
    // The quota parameters must be in VexaApply by now. CheckImportFinanceType loads them for its
    // rows; the bid chain loads none and relies on those that came with the copied object.
    if (auto refusal = CheckQuota(size, VexaApply, wording.Quota)) return refusal;
    if (row.vexaapply_mode != kRefinancing) return {};

    // The limit is asked for under the account that Fund resolved. A copy carries it, so that the
    // row keeps the account text of the sheet.
    TVexaPreApply resolved = row;
    resolved.fund_account = Fund.fund_account;
    const auto maximum = GetMaxApplicable(VexaApply, resolved);
    if (!maximum) return wording.NoMaximum;
    // A size equal to the maximum is accepted.
    if (size > *maximum) return wording.AboveMaximum + Bracketed(FloatToStr(*maximum));
    return {};
}

// Bids.

bool TImportChecks::CheckBidRow(TImportRow& row) {
    // The bid sheet has no columns for these three. The mode has to be set before CheckBid, whose
    // exchange and term checks depend on it.
    row.vexaapply_mode = kBid;
    row.vexaapply_status = '1';
    row.finance_type = kSecurities;
    return Conclude(CheckBid(row), "资产账号：" + row.fund_account + SubjectText(row));
}

TRefusal TImportChecks::CheckBid(TImportRow& row) {
    if (auto refusal = CheckImportFundAccount(row, "获取客户 信息失败！")) return refusal;
    if (auto refusal = CheckImportSrcGroup(row)) return refusal;
    if (auto refusal = CheckImportExchangeType(row)) return refusal;
    if (auto refusal = CheckImportStock(row)) return refusal;
    if (auto refusal = CheckImportTerm(row)) return refusal;
    // Both ends are excluded without any tolerance, so a bid at exactly 1 is refused, though the
    // other kinds of row may reach it.
    if (row.vexaapply_rate <= 0 || row.vexaapply_rate >= 1) return "申请利率非法";
    if (auto refusal = CheckImportSize(row)) return refusal;
    if (auto refusal = FindImportBidRate(row)) return refusal;
    row.stock_account = StkHolder.MainStockAccount(Fund.fund_account, StockExchange);
    return {};
}

TRefusal TImportChecks::FindImportBidRate(TImportRow& row) {
    VexaApply.QueryBidRates(row.vexasrcgroup_id, row.stock_code, row.exchange_type, row.vexa_term, false);
    // Success is judged by the quotes that the query leaves behind. The first one supplies the two
    // other rates; the apply rate stays as the sheet gave it.
    if (VexaApply.ClientRates.empty()) return "该条信息在行情中不存在！";
    row.vexaused_rate = VexaApply.ClientRates.front()->vexaused_rate;
    row.vexaunused_rate = VexaApply.ClientRates.front()->vexaunused_rate;
    return {};
}

// Negotiated and refinancing applications.

bool TImportChecks::CheckNegoRow(TImportRow& row) {
    // Values that do not apply to the kind of row are dropped rather than refused. A refinancing
    // row that names a source group, for instance, goes on without it.
    if (row.vexaapply_mode == kRefinancing) row.vexasrcgroup_id.clear();
    if (row.finance_type == kFunds) row.stock_code = row.exchange_type = {};
    if (row.vexaapply_mode == kRefinancing || row.finance_type == kFunds) row.nego_term_type = '0';

    // Of the row as it was read, before the checks fill in its rates.
    const QString rowText =
        "申请类型：" + GetDictCaption(Dictionary(), "vexaapply_mode", row.vexaapply_mode) + " 资产账号：" +
        row.fund_account + " 金融品种:" + GetDictCaption(Dictionary(), "finance_type", row.finance_type) +
        SubjectText(row) + " 申请金额:" + FloatToStr(row.entrust_balance) +
        " 申请占用利率:" + FloatToStr(row.vexaapply_rate) + " 使用利率:" + FloatToStr(row.vexaused_rate) +
        " 占用未使用利率:" + FloatToStr(row.vexaunused_rate) +
        " 议价期限类型:" + GetDictCaption(Dictionary(), "nego_term_type", row.nego_term_type);
    return Conclude(CheckNego(row), rowText);
}

// The finance type check comes before the rates because it finds the security type, and the rates
// come before the term because FillImportRefRate makes sure of the market parameters that the term
// check reads.
TRefusal TImportChecks::CheckNego(TImportRow& row) {
    if (row.fund_account.isEmpty()) return "资产账号不能为空！";
    if (auto refusal = CheckImportFundAccount(row, "获取客户信息失败！")) return refusal;

    const bool negotiated = row.vexaapply_mode == kNegotiated;
    if (!negotiated && row.vexaapply_mode != kRefinancing) return "申请方式不合法！" + Bracketed(row.vexaapply_mode);
    if (auto refusal = CheckImportFinanceType(row)) return refusal;
    if (!QString("0123").contains(row.nego_term_type))
        return "导入的议价期限类型不合法！" + Bracketed(row.nego_term_type);
    if (auto refusal = negotiated ? FillImportNegoRate(row) : FillImportRefRate(row)) return refusal;
    if (auto refusal = CheckImportTerm(row)) return refusal;
    // The empty default never decides anything: only STAR Market refinancing reads these limits,
    // and without them FillImportRefRate has refused the row.
    if (auto refusal = CheckImportRates(row, Market.value_or(TMarketParams()))) return refusal;
    if (!negotiated && !row.vexacomgroup_id.isEmpty()) return "非议价申请不支持资券组合编号";
    return {};
}

TRefusal TImportChecks::CheckImportFinanceType(TImportRow& row) {
    // The quota type depends on mode, finance type and STAR Market membership, so for securities
    // this may run only after CheckImportStock, and in either case before CheckImportSize.
    const auto loadQuota = [&] {
        VexaApply.QuotaType = QuotaTypeOf(row.vexaapply_mode, row.finance_type, IsStarMarketRow(row));
        VexaApply.QueryQuotaParams(VexaApply.QuotaType, true);
    };

    if (row.finance_type.isNull()) return "金融类别不能为空！";
    if (row.finance_type == kFunds) {
        // Clears the size that does not apply, so that a funds row carries only an amount and,
        // further down, a securities row only a quantity.
        row.entrust_amount = 0;
        loadQuota();
        return CheckImportSize(row);
    }
    if (row.finance_type != kSecurities) return "导入的金融类别不合法！" + Bracketed(row.finance_type);

    row.entrust_balance = 0;
    if (auto refusal = CheckImportExchangeType(row)) return refusal;
    if (auto refusal = CheckImportStock(row)) return refusal;
    loadQuota();
    if (auto refusal = row.vexaapply_mode == kNegotiated ? CheckImportSrcGroup(row) : TRefusal()) return refusal;
    if (auto refusal = CheckImportSize(row)) return refusal;
    row.stock_account = StkHolder.MainStockAccount(Fund.fund_account, StockExchange);
    if (StkHolder.Accounts.empty()) return "获取证券账户失败！";
    return {};
}

TRefusal TImportChecks::FillImportNegoRate(TImportRow& row) {
    if (IsStarMarketRow(row)) return row.ApplyRateGiven ? TRefusal() : "议价利率未填写！";
    if (!VexaApply.QueryClientRates(row.finance_type, row.fund_account, row.stock_code, row.exchange_type,
                                    row.vexa_term, 0, true)) {
        return "议价利率获取失败！";
    }
    if (VexaApply.ClientRates.empty()) return "议价利率不存在！";

    const TClientRate& rate = *VexaApply.ClientRates.front();
    const bool funds = row.finance_type == kFunds;
    if (funds || !row.ApplyRateGiven) row.vexaapply_rate = rate.vexaoccuped_rate;
    if (funds || !row.UsedRateGiven) row.vexaused_rate = rate.vexaused_rate;
    if (funds || !row.UnusedRateGiven) row.vexaunused_rate = rate.vexaunused_rate;
    return {};
}

TRefusal TImportChecks::FillImportRefRate(TImportRow& row) {
    if (IsStarMarketRow(row)) {
        if (!row.ApplyRateGiven) return "转融通利率未填写！";
        // This refusal is what lets CheckImportTerm read the market parameters without testing
        // them again.
        return Market ? TRefusal() : "市场化约定申报参数不存在！";
    }
    if (!VexaApply.QueryRefRates(row.fund_account, Fund.Form.GetCommonInfo().BranchNo, row.finance_type, row.stock_code,
                                 row.exchange_type, row.vexa_term, InitDate, 0, false)) {
        return "转融通利率获取失败！";
    }
    if (VexaApply.ClientRates.empty()) return "转融通利率不存在！";

    const TClientRate& rate = *VexaApply.ClientRates.front();
    // Rates typed in the sheet are overwritten here without a message, unlike those of a
    // negotiated securities row.
    row.vexaapply_rate = rate.vexaoccuped_rate;
    row.vexaused_rate = rate.vexaused_rate;
    row.vexaunused_rate = rate.vexaunused_rate;
    return {};
}

}  // namespace vexa
