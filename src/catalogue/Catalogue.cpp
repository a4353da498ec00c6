/*
 * Runs back office functions by number, with one table of request layouts for platform functions
 * and one for public ones. A caller first puts its values on the form; the number then selects a
 * layout, whose fields are packed behind the operator header, and the form sends the request with
 * that layout's timeout. The Call functions put an optional audit check in front of this, while
 * the Exec functions go straight to the request and let the caller choose the system node. Results
 * are plain integers, and the callers take 0 as success.
 */
#include "catalogue/Catalogue.h"

#include <algorithm>

namespace vexa {
namespace {

// What one function needs for a single request: its number, how long to wait and which fields to
// pack.
struct TLayout {
    // Has to be unique within its table, because the search stops at the first match and a second
    // entry would never be used.
    int FunctionId;
    int Timeout;     ///< milliseconds
    // Their order is the order in which they follow the header, so moving an entry changes the
    // request. The names are those under which callers set values on the form, as with
    // fund_account and in_str for 215655.
    TFields Fields;  ///< those after the operator header
};

using TLayouts = std::vector<TLayout>;

// clang-format off
const TLayouts& PlatformLayouts() {
    // Built on the first call and kept until the program ends, so the reference returned here, and
    // a layout found through it, stay valid. Changes to an entry affect each caller of that
    // function, except batches that bring their own layout.
    static const TLayouts layouts = {
        // the client's negotiated rates
        {215650, 5000, {Str("fund_account", 18), Str("finance_type", 1), Int("vexa_term"), Str("stock_code", 6),
            Str("exchange_type", 4), Str("vexaapply_mode", 1), Int("action_in")}},
        // bid guidance quotes
        {215651, 5000, {Str("vexasrcgroup_id", 32), Str("stock_code", 6), Int("vexa_term"), Str("exchange_type", 4)}},
        // bid application
        {215652, 30000, {Str("vexasrcgroup_id", 32), Str("fund_account", 18), Str("client_id", 18),
            Str("stock_account", 20), Str("finance_type", 1), Int("vexa_term"), Str("stock_code", 6),
            Str("exchange_type", 4), Str("stock_type", 4), Float("entrust_amount", 2), Float("vexaapply_rate", 8),
            Float("vexaused_rate", 8), Float("vexaunused_rate", 8)}},
        // negotiated application
        {215653, 30000, {Str("fund_account", 18), Str("client_id", 18), Str("stock_account", 20),
            Str("finance_type", 1), Int("vexa_term"), Str("stock_code", 6), Str("exchange_type", 4),
            Str("stock_type", 4), Float("entrust_amount", 2), Float("entrust_balance", 2),
            Float("vexaapply_rate", 8), Str("vexasrcgroup_id", 32), Float("vexaused_rate", 8),
            Float("vexaunused_rate", 8), Int("valid_date"), Str("nego_term_type", 1), Str("vexacomgroup_id", 64)}},
        // refinancing application
        {215654, 30000, {Str("fund_account", 18), Str("client_id", 18), Str("stock_account", 20),
            Str("finance_type", 1), Int("vexa_term"), Str("stock_code", 6), Str("exchange_type", 4),
            Str("stock_type", 4), Float("entrust_amount", 2), Float("entrust_balance", 2),
            Float("vexaapply_rate", 8), Float("vexaused_rate", 8), Float("vexaunused_rate", 8)}},
        // the client's applications
        {215655, 5000, {Str("client_id", 18), Str("fund_account", 18), Str("vexaapply_id", 16),
            Str("finance_type", 1), Str("exchange_type", 4), Str("stock_code", 6), Str("en_refpreapply_status", 255),
            Str("in_str", 128)}},
        // the client's funds quota
        {215656, 30000, {Str("fund_account", 18), Str("client_id", 18)}},
        // the client's quota for one security
        {215657, 30000, {Str("fund_account", 18), Str("client_id", 18), Str("stock_code", 6), Str("exchange_type", 4)}},
        // withdrawal of an application
        {215658, 5000, {Int("vexa_term"), Str("stock_code", 6), Str("finance_type", 1), Str("fund_account", 18),
            Str("client_id", 18), Str("vexaapply_id", 16)}},
        // five-level bid quotes
        {215659, 5000, {Str("vexasrcgroup_id", 32), Str("stock_code", 6), Int("vexa_term"), Str("exchange_type", 4)}},
        // maximum applicable figures
        {215660, 30000, {Str("fund_account", 18), Str("client_id", 18), Str("vexasrcgroup_id", 32),
            Str("vexaapply_mode", 1), Str("finance_type", 1), Int("vexa_term"), Str("stock_code", 6),
            Str("exchange_type", 4)}},
        // extension; batches have a layout of their own
        {215662, 30000, {Int("valid_date"), Float("vexaoccuped_rate", 8), Float("vexapreend_rate", 8),
            Str("cashcompact_id", 32), Str("fund_account", 18), Str("client_id", 18), Float("occuped_integral", 2),
            Str("finance_type", 1), Str("vexasrcgroup_id", 32), Int("delay_date"), Float("compact_balance", 2),
            Float("compact_amount", 2), Float("return_amount", 2), Float("return_balance", 2),
            Int("interest_end_date"), Int("create_date"), Int("action_in"), Float("vexaapply_rate", 8),
            Float("entrust_amount", 2)}},
        // return; batches have a layout of their own
        {215663, 20000, {Int("order_no"), Int("company_no"), Str("exchange_type", 4), Float("occur_balance", 2),
            Float("occur_amount", 2), Str("fund_account", 18), Int("vexa_term"), Str("finance_type", 1),
            Str("vexasrcgroup_id", 32), Str("cashcompact_id", 32), Str("stock_code", 6), Str("client_id", 18),
            Float("real_buy_amount", 2)}},
        // applications in bulk; batches have a layout of their own
        {215664, 5000, {Str("vexasrcgroup_id", 32), Str("fund_account", 18), Str("client_id", 18),
            Str("stock_account", 20), Str("finance_type", 1), Int("vexa_term"), Str("stock_code", 6),
            Str("exchange_type", 4), Str("stock_type", 4), Float("entrust_amount", 2), Float("vexaapply_rate", 8),
            Float("entrust_balance", 2), Str("vexaapply_mode", 1)}},
        // source groups
        {215665, 5000, {Str("finance_type", 1), Int("action_in"), Int("init_date"), Str("exchange_type", 4),
            Str("stock_code", 6), Int("vexa_term")}},
    };
    return layouts;
}

// Holds 215850 and 215853 although their numbers resemble the platform ones. No number is in both
// tables, so a function called through the wrong family is reported as undefined: 215850 is found
// by ExecPubFunc but not by ExecVexaFunc.
const TLayouts& PublicLayouts() {
    static const TLayouts layouts = {
        // the business date
        {156201, 5000, {}},
        // underlying security
        {156223, 5000, {Int("init_date"), Str("exchange_type", 4), Str("stock_code", 6)}},
        // quota parameters
        {156283, 5000, {Str("refquota_type", 1)}},
        // refinancing rates
        {156334, 5000, {Int("company_no"), Str("vexaapply_mode", 1), Int("vexa_term"), Str("stock_code", 6),
            Str("finance_type", 1), Str("exchange_type", 4), Int("init_date"), Int("action_in"),
            Str("fund_account", 18)}},
        // cash compacts
        {215850, 5000, {Str("finance_type", 1), Str("vexacomgroup_id", 64), Str("fund_account", 18),
            Str("stock_code", 6), Str("vexasrcgroup_id", 32), Str("cashcompact_id", 32), Int("valid_date"),
            Str("en_branch_no", 4000), Str("exchange_type", 4), Str("compact_id", 32), Int("action_in")}},
        // the refinancing compacts behind a cash compact
        {215853, 5000, {Str("cashcompact_id", 32)}},
        // known to the back office, but run by no window
        {110165, 5000, {Int("company_no"), Int("action_in")}},
        {156202, 5000, {}},
        {156233, 5000, {Int("init_date"), Str("ref_type", 1), Str("ref_bs", 1), Str("exchange_type", 4),
            Str("stock_code", 6), Int("ref_term")}},
        {156243, 5000, {Int("refcash_rate_kind"), Str("ref_type", 1), Int("ref_term"), Str("exchange_type", 4),
            Str("stock_code", 6), Str("refsource_type", 1), Str("refpreapply_mode", 1)}},
        {156320, 5000, {Int("action_in"), Int("action_in_t"), Int("register_date"), Int("dr_date"),
            Str("exchange_type", 4), Str("stock_code", 6), Str("equity_type", 1), Str("recoup_type", 1),
            Float("recoup_amt_ratio", 8), Float("recoup_bal_ratio", 8), Str("deal_flag", 1)}},
        {156403, 5000, {Str("fund_account", 18), Str("exchange_type", 4), Str("stock_account", 15),
            Int("company_no"), Str("refholder_type", 1), Str("en_branch_no", 2000)}},
    };
    return layouts;
}
// clang-format on

int Exec(const TLayouts& layouts, TBusiForm& form, int functionId, int sysNode, bool showError) {
    // Compares the number with the FunctionId of each entry in turn, so the tables need not be
    // sorted.
    const auto layout = std::ranges::find(layouts, functionId, &TLayout::FunctionId);
    if (layout == layouts.end()) {
        // Shown even when showError is false, since that flag is only handed to the service call.
        // Nothing has been packed or sent at this point, and the caller gets -1.
        StdMessageDlg("客户端接口中找不到功能" + QString::number(functionId) + "的定义", mtWarning);
        return -1;
    }
    // The header comes first and is built for this function from the form's common information;
    // the layout's own fields follow it. Values must already be on the form, because this step
    // takes none from the caller.
    Pack(form.GetBiz2Packer(), TOperatorHeader(form.GetCommonInfo(), functionId).Standard() + layout->Fields);
    // The wait comes from the table, not from the caller: 30000 for the bid application 215652,
    // for example, but 5000 for the list of applications 215655.
    return form.CallService(functionId, sysNode, showError, true, layout->Timeout);
}

// The step shared by both Call functions, which differ only in the exec they pass and so in the
// table that is searched.
int RunAudited(decltype(ExecVexaFunc) exec, TBusiForm& form, int functionId, bool showError, bool checkAudit) {
    // Without checkAudit the review counts as 0 and the request goes ahead. Any other result of
    // the check is returned as it is and the function is not run, so a caller that tests for
    // nonzero treats it like a failed call.
    if (const int review = checkAudit ? form.CheckAudit(functionId, true, true) : 0; review != 0) return review;
    // Function 0 means that only the audit check was wanted. Passed on to exec, it would match no
    // layout and end in the warning and -1. Other numbers run on system node 0.
    return functionId == 0 ? 0 : exec(form, functionId, 0, showError);
}

}  // namespace

// For callers that need a particular system node or have no use for the audit step; nothing is
// checked here before the request is packed.
int ExecVexaFunc(TBusiForm& form, int functionId, int sysNode, bool showError) {
    return Exec(PlatformLayouts(), form, functionId, sysNode, showError);
}

int ExecPubFunc(TBusiForm& form, int functionId, int sysNode, bool showError) {
    return Exec(PublicLayouts(), form, functionId, sysNode, showError);
}

// Returns the audit result if that is nonzero, otherwise the result of the call. The system node
// cannot be chosen here.
int CallVexaFunc(TBusiForm& form, int functionId, bool showError, bool checkAudit) {
    return RunAudited(ExecVexaFunc, form, functionId, showError, checkAudit);
}

// Same order of audit and call as CallVexaFunc, but for numbers in the public table, such as
// 215850 for the cash compacts.
int CallPubFunc(TBusiForm& form, int functionId, bool showError, bool checkAudit) {
    return RunAudited(ExecPubFunc, form, functionId, showError, checkAudit);
}

}  // namespace vexa
