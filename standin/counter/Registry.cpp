/*
 * Provides the objects that a business module asks its host for by name. TRegistry creates them
 * once and keeps them, so GetObject gives the same object for the same name each time. Most are
 * small read-only views on copies of the settings, which later changes to the settings do not
 * reach. Packers and readers are needed in numbers, and come instead from the registered
 * TObjectPool, which lends them by class name and takes them back for reuse.
 */
#include "counter/Registry.h"

#include <algorithm>

#include "counter/Packers.h"
#include "platform/Paths.h"

namespace vexa {
namespace {

// The Biz1 and Biz2 names share one implementation. Null for an unknown name is passed on by
// Borrow.
std::unique_ptr<IHostObject> CreatePooled(const QString& className) {
    if (className == "TBiz1Packer" || className == "TBiz2Packer") return std::make_unique<TJsonBodyPacker>();
    if (className == "TBiz1Unpacker" || className == "TBiz2Unpacker") return std::make_unique<TJsonBodyReader>();
    if (className == "TK4CommDataPacker") return std::make_unique<TJsonEnvelopePacker>();
    if (className == "TK4CommDataUnpacker") return std::make_unique<TReplyReader>();
    return nullptr;
}

class TNamedValues : public INamedValues {
public:
    explicit TNamedValues(QVariantMap values) : values_(std::move(values)) {}

    // An unknown key gives an invalid QVariant, not an error.
    QVariant GetValue(const QString& key) override { return values_.value(key); }

private:
    QVariantMap values_;
};

class TDictionary : public IDictionary {
public:
    explicit TDictionary(const TCounterSettings& settings) : dictionaries_(settings.Dictionaries) {}

    QString GetCaption(const QString& dictName, const QString& code) override {
        // An unknown dictionary or code ends in an empty caption, since value() falls back to a
        // default at both steps.
        return dictionaries_.value(dictName).value(code);
    }

    QString GetAllItems(const QString& dictName, int /*flag*/) override {
        return Items(dictName, dictionaries_.value(dictName).keys());
    }

    QString GetFilteredItems(const QString& dictName, const QString& filter, int /*flag*/) override {
        return GetItemsOfCodes(dictName, filter);
    }

    QString GetItemsOfCodes(const QString& dictName, const QString& codes) override {
        // Spaces go before the split, because Items compares codes exactly: "2, 1" becomes "2" and
        // "1".
        return Items(dictName, QString(codes).remove(' ').split(','));
    }

private:
    // Walks the dictionary and not the codes, so items come in key order, repeated codes give one
    // item and unknown codes none. With captions A for 1 and B for 2, the codes 2,1 give "1|A", a
    // line break and "2|B".
    QString Items(const QString& dictName, const QStringList& codes) const {
        QStringList items;
        for (const auto& [code, caption] : dictionaries_.value(dictName).toStdMap()) {
            if (codes.contains(code)) items << code + '|' + caption;
        }
        return items.join("\r\n");
    }

    QMap<QString, QMap<QString, QString>> dictionaries_;
};

class TBranchList : public IBranchList {
public:
    explicit TBranchList(const TCounterSettings& settings) : names_(settings.Branches) {
        for (const int branchNo : settings.OperatorBranches) operatorBranches_ << QString::number(branchNo);
    }

    QString GetName(int branchNo) override { return names_.value(branchNo); }
    QString GetOperatorBranches() override { return operatorBranches_.join(','); }

private:
    QMap<int, QString> names_;
    QStringList operatorBranches_;
};

class TFunctionTable : public IFunctionTable {
public:
    explicit TFunctionTable(const TCounterSettings& settings) : functions_(settings.Functions) {}

    int Query(int functionId, const QString& /*operCode*/, int /*branchNo*/) override {
        const int index = IndexOf(functionId);
        // The answer is a character code: an unknown function gives 48, the code of '0', not the
        // number 0.
        return index < 0 ? '0' : functions_[index].PasswordType.unicode();
    }

    int IndexOf(int functionId) override {
        const auto found = std::ranges::find(functions_, functionId, &TFunctionSettings::Id);
        return found == functions_.end() ? -1 : static_cast<int>(found - functions_.begin());
    }

    // Expects an index from IndexOf. For its -1, at() throws std::out_of_range.
    QString GetFlags(int index) override { return functions_.at(index).Flags; }

private:
    std::vector<TFunctionSettings> functions_;
};

class TAuditList : public IAuditList {
public:
    explicit TAuditList(const TCounterSettings& settings) : functions_(settings.Review) {}

    std::vector<int> GetFunctions() override { return functions_; }
    bool NeedsAudit(int functionId) override { return std::ranges::count(functions_, functionId) > 0; }

private:
    std::vector<int> functions_;
};

/// This counter has no input device but its keyboard, so there is nothing to manage.
class TKeyboardOnly : public IUIManage {
public:
    void ManageWindow(QWidget* /*window*/) override {}
    void SetInputMode(QChar /*mode*/, IDictionary* /*dictionary*/) override {}
};

class TCommandLine : public ICommandLine {
public:
    bool ShowsErrorPath() override { return false; }
};

class TNoCipher : public ICipher {
public:
    QString Encrypt(const QString& plain) override { return plain; }
};

}  // namespace

// Prefers a free object of that class and creates one only when all of them are lent. Nothing is
// reset here: a reused object still holds what its last borrower left, until BeginPack or Open,
// for example, clears it.
IHostObject* TObjectPool::Borrow(const QString& className) {
    auto item = std::ranges::find_if(items_, [&](const TItem& i) { return !i.Lent && i.ClassName == className; });
    if (item == items_.end()) {
        auto object = CreatePooled(className);
        if (!object) return nullptr;
        // The insertion may invalidate the old iterator, so the returned one is used to mark the
        // new item as lent.
        item = items_.insert(item, {className, std::move(object)});
    }
    item->Lent = true;
    return item->Object.get();
}

// Only marks the object as free and destroys nothing. An object that is not from this pool is
// ignored.
void TObjectPool::GiveBack(IHostObject& object) {
    for (TItem& item : items_) {
        if (item.Object.get() == &object) item.Lent = false;
    }
}

int TObjectPool::LentCount() const {
    return static_cast<int>(std::ranges::count(items_, true, &TItem::Lent));
}

// BusinessList is a bare IHostObject, so looking it up succeeds but offers no further interface.
// The connection is shared with the caller.
TRegistry::TRegistry(const TCounterSettings& settings, std::shared_ptr<IConnection> connection)
    : objects_{
          {"ObjectPool", std::make_shared<TObjectPool>()},
          {"K4Comm", std::move(connection)},
          {"PersonalData", std::make_shared<TNamedValues>(settings.Operator)},
          {"NamedVar", std::make_shared<TNamedValues>(QVariantMap{{"AppDir", HostDir() + "Trade/"}})},
          {"Dictionary", std::make_shared<TDictionary>(settings)},
          {"BranchList", std::make_shared<TBranchList>(settings)},
          {"BusinessList", std::make_shared<IHostObject>()},
          {"Functions", std::make_shared<TFunctionTable>(settings)},
          {"Auditionlist", std::make_shared<TAuditList>(settings)},
          {"UIManage", std::make_shared<TKeyboardOnly>()},
          {"G_CommandLine", std::make_shared<TCommandLine>()},
          {"G_Encrypt", std::make_shared<TNoCipher>()},
      } {}

// The registry keeps ownership, so callers must not delete the result. Names match exactly,
// including case, and an unknown one gives null.
IHostObject* TRegistry::GetObject(const QString& name) {
    const auto found = objects_.find(name);
    return found == objects_.end() ? nullptr : found->second.get();
}

}  // namespace vexa
