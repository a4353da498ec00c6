#pragma once

#include <QString>
#include <QVariant>

#include <vector>

#include "host/Embedding.h"

// The host's named objects. Each comment begins with the name under which the registry holds the object.

namespace vexa {

/// "ObjectPool": lends the packers and readers of Comm.h by their class names.
class IObjectPool : public IHostObject {
public:
    virtual IHostObject* Borrow(const QString& className) = 0;
    virtual void GiveBack(IHostObject& object) = 0;
};

/// "PersonalData": the operator who is logged on. "NamedVar": the host's variables.
class INamedValues : public IHostObject {
public:
    virtual QVariant GetValue(const QString& key) = 0;
};

/// "Dictionary". Items come as lines "code|caption", separated by CR LF.
class IDictionary : public IHostObject {
public:
    /// Blank when the dictionary has none.
    virtual QString GetCaption(const QString& dictName, const QString& code) = 0;
    virtual QString GetAllItems(const QString& dictName, int flag) = 0;
    /// The items whose code is in the comma-separated filter.
    virtual QString GetFilteredItems(const QString& dictName, const QString& filter, int flag) = 0;
    virtual QString GetItemsOfCodes(const QString& dictName, const QString& codes) = 0;
};

/// "BranchList".
class IBranchList : public IHostObject {
public:
    virtual QString GetName(int branchNo) = 0;
    /// The numbers of the operator's branches, separated by commas.
    virtual QString GetOperatorBranches() = 0;
};

/// "Functions": the settings of each business function.
class IFunctionTable : public IHostObject {
public:
    /// The character code of the client password class: '0' none, '1' fund, '2' trade, '3' query.
    virtual int Query(int functionId, const QString& operCode, int branchNo) = 0;
    /// Below 0 when the function is not in the table.
    virtual int IndexOf(int functionId) = 0;
    /// Up to 64 flag characters. The second is '1' for a function that is open to cross-branch service.
    virtual QString GetFlags(int index) = 0;
};

/// "Auditionlist": the functions that need review.
class IAuditList : public IHostObject {
public:
    virtual std::vector<int> GetFunctions() = 0;
    virtual bool NeedsAudit(int functionId) = 0;
};

/// "OnLineHelp".
class IOnLineHelp : public IHostObject {
public:
    virtual void ShowMenuHelp(int menuId) = 0;
};

/// "UIManage": the host's handling of input devices.
class IUIManage : public IHostObject {
public:
    /// Null stands for the active window.
    virtual void ManageWindow(QWidget* window) = 0;
    virtual void SetInputMode(QChar mode, IDictionary* dictionary) = 0;
};

/// "OpenBizLayOutFormByID".
class ILayoutOpener : public IHostObject {
public:
    /// Opens or activates the layout of that menu id; null when there is none.
    virtual ILayoutForm* OpenLayout(int menuId) = 0;
};

/// "PopupMsg": shows a notice and returns at once.
class IPopupMsg : public IHostObject {
public:
    virtual void Popup(const QString& title, const QString& subject, const QString& text) = 0;
};

/// "G_CommandLine".
class ICommandLine : public IHostObject {
public:
    /// Whether the back office's errors are shown with their path.
    virtual bool ShowsErrorPath() = 0;
};

/// "G_Encrypt": gives a typed password the form in which it travels.
class ICipher : public IHostObject {
public:
    virtual QString Encrypt(const QString& plain) = 0;
};

}  // namespace vexa
