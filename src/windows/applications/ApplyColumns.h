/*
 * Builds column descriptions for the application lists, each pairing a heading with a pointer to
 * the record member it shows. Coded values also take a dictionary and its entry name. The
 * templates fit any record type that has the named members, while the others are tied to
 * TVexaPreApply.
 */
#pragma once

#include "catalogue/ApplyRecords.h"
#include "frame/Columns.h"

// The columns that several lists of the application windows have.

namespace vexa {

template <class Record>
TColumn<Record> ModeColumn(IDictionary* dict) {
    return DictColumn("申请方式", &Record::vexaapply_mode, dict, "vexaapply_mode");
}

template <class Record>
TColumn<Record> FinanceTypeColumn(IDictionary* dict) {
    return DictColumn("金融类别", &Record::finance_type, dict, "finance_type");
}

// Not a template, so it needs inline for several source files to include this header without
// duplicate definitions.
inline TColumn<TVexaPreApply> ExchangeColumn(IDictionary* dict) {
    return DictColumn("交易类别", &TVexaPreApply::exchange_type, dict, "exchange_type");
}

inline TColumn<TVexaPreApply> StatusColumn(IDictionary* dict) {
    return DictColumn("申请状态", &TVexaPreApply::vexaapply_status, dict, "vexaapply_status");
}

// A record needs all three members, stock_code, stock_name and vexa_term, or the instantiation
// does not compile.
template <class Record>
TColumns<Record> SecurityAndTermColumns() {
    return {TextColumn("证券代码", &Record::stock_code), TextColumn("证券名称", &Record::stock_name),
            NumberColumn("期限天数", &Record::vexa_term)};
}

/// An empty format gives the shortest text.
inline TColumns<TVexaPreApply> ApplyRateColumns(const QString& format = "0.0000") {
    return {NumberColumn("使用利率", &TVexaPreApply::vexaused_rate, format),
            NumberColumn("占用未使用利率", &TVexaPreApply::vexaunused_rate, format),
            NumberColumn("申请占用利率", &TVexaPreApply::vexaapply_rate, format)};
}

}  // namespace vexa
