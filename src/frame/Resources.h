#pragma once

#include <QString>

namespace vexa {

/// Registers an .rcc file whose entries below "/vexaapply" take precedence over the module's own.
/// A file that cannot be loaded changes nothing.
void LoadResourceModule(const QString& fileName);
void FreeResourceModule();

/// Where Qt finds a resource of the module, such as "icon.png".
QString ResourcePath(const QString& name);

}  // namespace vexa
