#pragma once

#include <QString>

namespace vexa {

/// The folder of the host's executable, with a trailing separator.
QString HostDir();

/// The file that a path in the counter's notation means here: "\" becomes "/", ".dll" becomes ".so", and each part
/// that exists in another letter case takes that case.
QString NativePath(const QString& path);

/// The name, without its folder, of the library or program that this code is linked into.
QString GetDllFileName();

}  // namespace vexa
