#pragma once

#include <QStringList>

// The embedded .sql files. In them "--" always begins a comment, and ";" always ends a statement.

namespace vexa {

/// The statements that make the tables and fill them with the demo data.
const QStringList& SetUpStatements();

/// The statements below every line "-- function ID ID ..." that names the function, in the order of their file.
/// None for a function that the back office does not know.
QStringList FunctionStatements(int function);

}  // namespace vexa
