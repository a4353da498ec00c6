#pragma once

#include <QString>

namespace vexa {

/// The folder of the host's executable, with a trailing separator.
QString HostDir();

/// The file that a path in the counter's notation means here: "\" becomes "/", ".dll" becomes ".so", and each part
/// that exists in another letter case takes that case.
QString NativePath(const QString& path);

/// Whether a text from outside is fit to go into a path: not empty, and only ASCII letters, digits and `alsoAllowed`.
bool IsPlainName(const QString& text, const QString& alsoAllowed = {});

/// The name, without its folder, of the library or program that this code is linked into.
QString GetDllFileName();

}  // namespace vexa
