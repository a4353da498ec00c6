#pragma once

#include <functional>
#include <vector>

#include "host/Embedding.h"
#include "platform/Library.h"

namespace vexa {

struct TMenuItem {
    int MenuId = 0;
    QString Caption;
    std::function<QWidget*(QWidget* owner)> CreateWindow;
};

/// A business module, loaded and started for the life of this object. Its windows must be gone before it goes.
class TBizModule {
public:
    /// Throws EFailure when the file cannot be loaded or lacks an export.
    TBizModule(const QString& fileName, IBizObjectRegistry& host);
    ~TBizModule();
    Q_DISABLE_COPY_MOVE(TBizModule)

    const QString& Category() const { return category_; }
    const std::vector<TMenuItem>& Menu() const { return menu_; }

private:
    TLibrary library_;
    void (*uninit_)() = nullptr;
    QString category_;
    std::vector<TMenuItem> menu_;
};

}  // namespace vexa
