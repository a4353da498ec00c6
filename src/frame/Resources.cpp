#include "frame/Resources.h"

#include <QFile>
#include <QResource>

#include <utility>

#include "platform/Paths.h"

namespace vexa {
namespace {

constexpr const char* kModuleRoot = "/vexaapply-resource-module";

QString loadedModule;

}  // namespace

void LoadResourceModule(const QString& fileName) {
    const QString file = NativePath(fileName);
    if (loadedModule.isEmpty() && !file.isEmpty() && QResource::registerResource(file, kModuleRoot))
        loadedModule = file;
}

void FreeResourceModule() {
    if (!loadedModule.isEmpty()) QResource::unregisterResource(std::exchange(loadedModule, {}), kModuleRoot);
}

QString ResourcePath(const QString& name) {
    const QString own = "/vexaapply/" + name;
    const QString replacement = ':' + (kModuleRoot + own);
    return QFile::exists(replacement) ? replacement : ':' + own;
}

}  // namespace vexa
