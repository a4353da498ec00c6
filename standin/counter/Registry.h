#pragma once

#include <map>
#include <memory>
#include <vector>

#include "counter/Settings.h"
#include "host/Comm.h"
#include "host/HostObjects.h"

namespace vexa {

class TObjectPool : public IObjectPool {
public:
    IHostObject* Borrow(const QString& className) override;
    void GiveBack(IHostObject& object) override;
    int LentCount() const;

private:
    struct TItem {
        QString ClassName;
        std::unique_ptr<IHostObject> Object;
        bool Lent = false;
    };

    std::vector<TItem> items_;
};

/// The counter's named objects. Those that show something are added by its window.
class TRegistry : public IBizObjectRegistry {
public:
    TRegistry(const TCounterSettings& settings, std::shared_ptr<IConnection> connection);

    IHostObject* GetObject(const QString& name) override;
    /// Null takes the name away.
    void Set(const QString& name, std::shared_ptr<IHostObject> object) { objects_[name] = std::move(object); }

private:
    std::map<QString, std::shared_ptr<IHostObject>> objects_;
};

}  // namespace vexa
