#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QVariant>

#include <array>
#include <string_view>

namespace vexa {

constexpr quint32 kMsgClose = 16;
constexpr quint32 kMsgOpenClient = 1579;       ///< WParam: a TClientBuffer from `new`, which an accepting receiver owns
constexpr quint32 kMsgLinkage = 0x802D;        ///< LParam: a TLinkageParam
constexpr quint32 kMsgNotify = 0x802E;         ///< WParam: a TNotification
constexpr quint32 kMsgLinkageBuffer = 0x802F;  ///< LParam: a TLinkageBuffer
constexpr quint32 kMsgFormDestroyed = 0x8030;  ///< LParam: the window that is going

enum TNotification {
    ntInit = 0,
    ntActivate = 1,
    ntHotKey = 2,    ///< LParam: the hot key's id
    ntSetState = 4,  ///< LParam: the state, 0 for false
    ntCommand10 = 10,
    ntCommand11 = 11,
};

/// The number of a named message, the same in every library of the process.
constexpr quint32 RegisterWindowMessage(std::string_view name) {
    quint32 hash = 0;
    for (const char c : name) hash = hash * 31 + static_cast<unsigned char>(c);
    return 0xC000 + hash % 0x4000;
}

/// A numbered message between the host and a window.
class TWindowMessage : public QEvent {
public:
    static constexpr auto kType = static_cast<QEvent::Type>(QEvent::User + 0x2D);

    TWindowMessage(quint32 msg, qintptr wParam, qintptr lParam)
        : QEvent(kType), Msg(msg), WParam(wParam), LParam(lParam) {
        ignore();
    }

    /// The event as a window message; null when it is another event.
    static TWindowMessage* From(QEvent* event) {
        return event->type() == kType ? static_cast<TWindowMessage*>(event) : nullptr;
    }

    quint32 Msg;
    qintptr WParam;
    qintptr LParam;
    qintptr Result = 0;
};

inline qintptr SendWindowMessage(QObject& receiver, quint32 msg, qintptr wParam, qintptr lParam) {
    TWindowMessage message(msg, wParam, lParam);
    QCoreApplication::sendEvent(&receiver, &message);
    return message.Result;
}

inline void PostWindowMessage(QObject& receiver, quint32 msg, qintptr wParam, qintptr lParam) {
    QCoreApplication::postEvent(&receiver, new TWindowMessage(msg, wParam, lParam));
}

/// With `OwnsData` the record and `Obj` come from `new` and the receiver deletes both; without, they stay the sender's.
struct TLinkageParam {
    bool OwnsData = false;
    int Param1 = 0;
    int Param2 = 0;
    QString Text;
    QObject* Obj = nullptr;
    QVariant Value;
};

/// The record comes from `new` and its buffer from `new[]`; the receiver deletes both.
struct TLinkageBuffer {
    int First = 0;
    char* Buffer = nullptr;
    int Second = 0;
};

/// Byte 0: '1' for a fund account, '6' for a client id. Byte 6: the text's length. From byte 7: the text in GBK.
using TClientBuffer = std::array<char, 262>;

}  // namespace vexa
