#pragma once

#include "controls/TableModel.h"
#include "frame/Dictionaries.h"
#include "platform/Numbers.h"

// The kinds of column that the windows' lists are made of.

namespace vexa {

template <class Record>
TColumn<Record> TextColumn(const QString& caption, QString Record::*field) {
    return {caption, [field](const Record& record) { return record.*field; }};
}

/// In its shortest decimal form unless a format is given (see FormatFloat).
template <class Record, class Number>
TColumn<Record> NumberColumn(const QString& caption, Number Record::*field, const QString& format = {}) {
    const auto text = [field, format](const Record& record) {
        const auto value = static_cast<double>(record.*field);
        return format.isEmpty() ? FloatToStr(value) : FormatFloat(format, value);
    };
    return {caption, text, Qt::AlignRight};
}

template <class Record>
TColumn<Record> RateColumn(const QString& caption, double Record::*field) {
    return NumberColumn(caption, field, "0.0000");
}

/// The caption of a code, which is a character, a text or an integer.
template <class Record, class Code>
TColumn<Record> DictColumn(const QString& caption, Code Record::*field, IDictionary* dict, const QString& dictName) {
    const auto text = [field, dict, dictName](const Record& record) {
        if constexpr (std::is_same_v<Code, QChar>) {
            return GetDictCaption(dict, dictName, record.*field);
        } else if constexpr (std::is_same_v<Code, int>) {
            return GetDictCaptionInt(dict, dictName, record.*field);
        } else {
            return GetDictCaptions(dict, dictName, record.*field);
        }
    };
    return {caption, text};
}

}  // namespace vexa
