#pragma once

#include <QString>

#include <stdexcept>

// Three kinds of error end a handler: a bug (std::logic_error), a failure that the operator is told about (EFailure)
// and a cancel (EAbort). RunHandler, in Guard.h, is the one place that shows them.

namespace vexa {

class EFailure : public std::runtime_error {
public:
    explicit EFailure(const QString& text) : std::runtime_error(text.toStdString()) {}
};

/// A text that is not the number or date it should be.
class EConvertError : public EFailure {
public:
    using EFailure::EFailure;
};

/// Ends the handler without a message.
class EAbort : public std::runtime_error {
public:
    explicit EAbort(const QString& reason = {}) : std::runtime_error(reason.toStdString()) {}
};

}  // namespace vexa
