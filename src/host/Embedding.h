#pragma once

#include <QString>
#include <QVariant>

class QWidget;

// How a business window sits in its host: on a tab sheet, in a page control (a QStackedWidget), in a container that
// implements IBizFormHost. The host docks the window, sends ntInit, shows it, and sends ntActivate on each activation.

namespace vexa {

class IBizForm;

/// The base of all that the host hands out by name. The host owns these objects.
class IHostObject {
public:
    virtual ~IHostObject() = default;
};

class IBizObjectRegistry {
public:
    virtual ~IBizObjectRegistry() = default;

    /// Null when the host has no object of that name.
    virtual IHostObject* GetObject(const QString& name) = 0;

    template <class Interface>
    Interface* Find(const QString& name) {
        return dynamic_cast<Interface*>(GetObject(name));
    }
};

/// What the host opens for one menu item.
class ILayoutForm {
public:
    virtual ~ILayoutForm() = default;

    /// The layout's own window. Its object name is "M" and the menu id.
    virtual QWidget& GetWindow() = 0;
    virtual IBizForm* GetBizForm(int index) = 0;
    virtual int IndexOf(IBizForm& form) = 0;
    virtual QVariant GetValue(int index) = 0;
    virtual QVariant GetValue2(int index) = 0;

    /// Calls close() on the layout's windows and, if they accept, destroys them from the event loop. A window refuses
    /// while one of its handlers runs, and calls this again when the handler has returned.
    virtual void Close() = 0;

    /// `key` is a virtual-key code. The host answers the key with ntHotKey and the id.
    virtual int RegisterHotKey(IBizForm& form, int id, quint16 key, quint8 shift) = 0;
    /// Id -1 removes all hot keys of the form.
    virtual int UnregisterHotKey(IBizForm& form, int id) = 0;
};

/// The container. It destroys its windows while it is still whole, since they take their leave through it.
class IBizFormHost {
public:
    virtual ~IBizFormHost() = default;

    virtual ILayoutForm& GetLayoutForm() = 0;
    virtual IBizObjectRegistry& GetObjectRegistry() = 0;
    virtual void ActivateForm(IBizForm& form) = 0;
};

/// What every business window offers the host.
class IBizForm {
public:
    virtual ~IBizForm() = default;

    virtual QWidget& GetForm() = 0;
    virtual IBizFormHost& GetHost() = 0;
    virtual ILayoutForm& GetLayoutForm() = 0;
    virtual IBizObjectRegistry& GetObjectRegistry() = 0;
    virtual QVariant GetLayoutValue() = 0;
    virtual QVariant GetLayoutValue2() = 0;
    virtual bool IsActivePage() = 0;
    virtual void SetParam(const QString& param) = 0;
    virtual QString GetParam() = 0;
    virtual qintptr SendFormMessage(quint32 msg, qintptr wParam, qintptr lParam) = 0;
    virtual bool PostFormMessage(quint32 msg, qintptr wParam, qintptr lParam) = 0;
    virtual int RegisterHotKey(int id, quint16 key, quint8 shift) = 0;
    virtual int UnregisterHotKey(int id) = 0;
    virtual void ActivateInHost() = 0;
};

}  // namespace vexa
