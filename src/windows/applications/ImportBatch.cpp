/*
 * Sends imported applications through SubmitBatch and returns a text line for each one reported as
 * not filed. A TBatchFormat holds what differs between the kinds of import, and the common
 * functions supply the rest. Refusals named in an answer and rows whose request failed both become
 * a TRefusedRow, so they are logged alike. Accepted rows leave no line.
 */
#include "windows/applications/ImportBatch.h"

#include "frame/Dictionaries.h"
#include "platform/Numbers.h"
#include "windows/Batch.h"

namespace vexa {

/// An application that was not filed, in the texts that its line shows.
struct TRefusedRow {
    QString error_no;
    QString error_info;
    QString fund_account;
    QString vexasrcgroup_id;
    QString stock_code;
    QString vexa_term;
    QString entrust_amount;
    QString entrust_balance;
    // A number, unlike the texts above, because the dictionary caption is looked up by it.
    int finance_type = 0;
};

// What one kind of import adds to the common part: request fields, answer fields and the end of
// the log line. A field that Describe prints must be among the common answer fields or in
// OwnAnswerFields, or it stays empty for refused rows.
struct TBatchFormat {
    TFields (*OwnFields)(const TVexaPreApply& row);
    TAnswerFields (*OwnAnswerFields)(TRefusedRow& row);
    QString (*Describe)(const TRefusedRow& row, IDictionary* dict);
};

constexpr TBatchFormat kBidBatch{
    [](const TVexaPreApply& row) {
        // A bid goes by quantity, so its balance is sent as 0 whatever the row holds.
        return TFields{Float("entrust_balance", 6, 0), Int("vexa_term", row.vexa_term),
                       Float("vexaused_rate", 6, row.vexaused_rate), Float("vexaunused_rate", 6, row.vexaunused_rate)};
    },
    [](TRefusedRow&) { return TAnswerFields(); },
    [](const TRefusedRow& row, IDictionary*) -> QString {
        // Uses only fields that every answer is read for, which is why the bid format adds no
        // answer fields.
        return " 来源组编号：" + row.vexasrcgroup_id + " 证券代码:" + row.stock_code + " 期限天数:" + row.vexa_term +
               "天 申请数量:" + row.entrust_amount;
    },
};

constexpr TBatchFormat kNegoBatch{
    [](const TVexaPreApply& row) {
        return TFields{Float("vexaused_rate", 6, row.vexaused_rate),
                       Float("vexaunused_rate", 6, row.vexaunused_rate),
                       Float("entrust_balance", 6, row.entrust_balance),
                       Str("nego_term_type", 1, row.nego_term_type),
                       Int("vexa_term", row.vexa_term),
                       Str("vexacomgroup_id", 64, row.vexacomgroup_id)};
    },
    [](TRefusedRow& row) {
        // Describe prints both of these, and the common answer fields do not include them.
        return TAnswerFields{FIELD(row, finance_type), FIELD(row, entrust_balance)};
    },
    [](const TRefusedRow& row, IDictionary* dict) -> QString {
        return " 金融品种:" + GetDictCaptionInt(dict, "finance_type", row.finance_type) + " 来源组编号：" +
               row.vexasrcgroup_id + " 证券代码:" + row.stock_code + "期限天数" + row.vexa_term +
               "天申请数量:" + row.entrust_amount + " 申请金额:" + row.entrust_balance;
    },
};

namespace {

// The request fields that both formats share; those of the format are appended to them.
TFields CommonFields(const TVexaPreApply& row) {
    return {Str("vexasrcgroup_id", 32, row.vexasrcgroup_id),
            Str("fund_account", 18, row.fund_account),
            Str("client_id", 18, row.client_id),
            Str("stock_account", 18, row.stock_account),
            Str("stock_code", 6, row.stock_code),
            Str("exchange_type", 4, row.exchange_type),
            Str("stock_type", 4, row.stock_type),
            Str("vexaapply_mode", 1, row.vexaapply_mode),
            Str("finance_type", 1, row.finance_type),
            Float("entrust_amount", 6, row.entrust_amount),
            Float("vexaapply_rate", 6, row.vexaapply_rate)};
}

TAnswerFields CommonAnswerFields(TRefusedRow& row) {
    return {FIELD(row, error_no),   FIELD(row, error_info), FIELD(row, fund_account),  FIELD(row, vexasrcgroup_id),
            FIELD(row, stock_code), FIELD(row, vexa_term),  FIELD(row, entrust_amount)};
}

// Builds the record from the row itself, as there is no answer to read it from. Without an error
// the text says that the outcome is unknown, and the number stays empty. The finance type changes
// from character to number, so '1' becomes 1, and a character that is no digit gives -1.
TRefusedRow FailedRow(const TVexaPreApply& row, const std::optional<TServiceError>& error) {
    return {.error_no = error ? error->error_no : QString(),
            .error_info = error ? error->error_info : kOutcomeUnknown,
            .fund_account = row.fund_account,
            .vexasrcgroup_id = row.vexasrcgroup_id,
            .stock_code = row.stock_code,
            .vexa_term = QString::number(row.vexa_term),
            .entrust_amount = FloatToStr(row.entrust_amount),
            .entrust_balance = FloatToStr(row.entrust_balance),
            .finance_type = row.finance_type.digitValue()};
}

}  // namespace

QStringList SubmitImportedRows(TBusiForm& form, const TBatchFormat& format, const TVexaPreApplyList& rows) {
    QStringList lines;
    // The carriage return sets the error apart from the details inside one entry, so each refusal
    // remains a single item of the list.
    const auto log = [&](const TRefusedRow& row) {
        lines << row.error_no + row.error_info + "\r资产账号：" + row.fund_account +
                     format.Describe(row, form.GetCommonInfo().Dictionary);
    };
    // An answer names only the applications that were refused.
    const auto readAnswer = [&](const TAnswer& answer) {
        // The common and the format's own fields are bound to the same record, so one pass over
        // the answer fills it completely.
        const auto fields = [&](TRefusedRow& row) { return CommonAnswerFields(row) + format.OwnAnswerFields(row); };
        for (const auto& refused : answer.ReadRecords<TRefusedRow>(fields)) log(*refused);
    };

    // The callbacks refer to rows by index and to local variables by reference, so rows must stay
    // unchanged until the call returns. Lines are added in the order in which refusals are
    // reported, which need not be the order of the rows.
    SubmitBatch(form, {.FunctionId = 215664,
                       .Timeout = 5000,
                       .GroupSizes = {1, 10, 100},
                       .RowCount = rows.size(),
                       .PackRow = [&](size_t i) { return CommonFields(*rows[i]) + format.OwnFields(*rows[i]); },
                       .ReadAnswer = readAnswer,
                       .RowFailed = [&](size_t i, const auto& error) { log(FailedRow(*rows[i], error)); }});
    return lines;
}

}  // namespace vexa
