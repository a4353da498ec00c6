#include "platform/Library.h"

#include <dlfcn.h>

#include <QFileInfo>

#include "platform/Paths.h"

namespace vexa {

TLibrary::TLibrary(const QString& path) {
    // An absolute path, so that the loader never searches for another library of the same name.
    const QString file = QFileInfo(NativePath(path)).absoluteFilePath();
    handle_ = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) errorText_ = QString::fromLocal8Bit(dlerror());
}

TLibrary::~TLibrary() {
    if (handle_) dlclose(handle_);
}

void* TLibrary::FindSymbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace vexa
