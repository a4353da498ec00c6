#pragma once

#include <QString>

namespace vexa {

/// An open file or print job. It is closed by destroying it, which reports no error.
class ILineOutput {
public:
    virtual ~ILineOutput() = default;

    /// Throws EFailure.
    virtual void WriteLine(const QString& line) = 0;
};

}  // namespace vexa
