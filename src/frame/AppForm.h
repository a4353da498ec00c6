#pragma once

#include <map>

#include "frame/BizForm.h"
#include "frame/CommonInfo.h"
#include "host/Comm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"

namespace vexa {

enum TProtocolKind { pkMv1 = 0, pkMv2 = 2, pkK4 = 3 };

/// A business window's ties to the host: the named objects, the borrowed packers and the operator context.
/// The window is disabled until its start-up has run to its end.
class TAppForm : public TBizFormBase {
    Q_OBJECT

public:
    explicit TAppForm(QWidget* owner);
    ~TAppForm() override;

    static constexpr TProtocolKind ProtocolKind = pkK4;

    const TRCommonInfo& GetCommonInfo() const { return CommonInfo; }

    /// Null when the host has no such object.
    template <class Interface>
    Interface* FindHostObject(const QString& name) {
        return GetObjectRegistry().Find<Interface>(name);
    }

    // Looked up at every call.
    INamedValues& GetPersonalData() { return Require<INamedValues>("PersonalData"); }
    IDictionary* GetDictionary() { return FindHostObject<IDictionary>("Dictionary"); }
    IBranchList* GetBranchList() { return FindHostObject<IBranchList>("BranchList"); }
    IHostObject* GetBusinessList() { return FindHostObject<IHostObject>("BusinessList"); }
    IFunctionTable* GetFunctions() { return FindHostObject<IFunctionTable>("Functions"); }

    // Looked up or borrowed at the first call, and the same for the window's life.
    IObjectPool& GetObjectPool();
    IConnection& GetComm(TProtocolKind kind = ProtocolKind);
    TK4CommDataPacker& GetCommPacker(TProtocolKind kind = ProtocolKind);
    TK4CommDataUnpacker& GetCommUnpacker(TProtocolKind kind = ProtocolKind);
    TBiz1Packer& GetBiz1Packer() { return Borrow<TBiz1Packer>(QStringLiteral("TBiz1Packer")); }
    TBiz1Unpacker& GetBiz1Unpacker() { return Borrow<TBiz1Unpacker>(QStringLiteral("TBiz1Unpacker")); }
    TBiz2Packer& GetBiz2Packer() { return Borrow<TBiz2Packer>(QStringLiteral("TBiz2Packer")); }
    TBiz2Unpacker& GetBiz2Unpacker() { return Borrow<TBiz2Unpacker>(QStringLiteral("TBiz2Unpacker")); }

    static TModalResult MsgBox(const QString& text, const QString& caption, int flags) {
        return ShowMessageBox(text, caption, flags);
    }

    /// Has the host open or activate the window of that menu id; null when it cannot.
    ILayoutForm* OpenLayoutFormByID(int id);

protected:
    /// The start-up. An override calls the inherited one first; an exception ends it, and the window stays disabled.
    virtual void InitBusiForm() { LoadCommonInfo(); }
    /// Runs once, when the window has started up and is first shown.
    virtual void FormShow() {}

    void DoInit() override;
    void DoHotKey(int id) override;
    void InitBusiFormUI() override;
    void showEvent(QShowEvent* event) override;

    TRCommonInfo CommonInfo;
    int MenuID = 0;
    int HotKeyID = 0;

private:
    enum class TStage { Created, Starting, Started, Shown };

    template <class Interface>
    static Interface& As(IHostObject* object, const QString& name) {
        auto* found = dynamic_cast<Interface*>(object);
        if (!found) throw EFailure("宿主程序未提供对象" + name);
        return *found;
    }

    template <class Interface>
    Interface& Require(const QString& name) {
        return As<Interface>(GetObjectRegistry().GetObject(name), name);
    }

    template <class Interface>
    Interface& Borrow(const QString& className) {
        IHostObject*& object = borrowed_[className];
        if (!object) object = GetObjectPool().Borrow(className);
        return As<Interface>(object, className);
    }

    void LoadCommonInfo();
    void QueueFormShow();

    TStage stage_ = TStage::Created;
    IObjectPool* pool_ = nullptr;
    std::map<TProtocolKind, IConnection*> connections_;
    std::map<QString, IHostObject*> borrowed_;
};

}  // namespace vexa
