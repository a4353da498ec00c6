#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include "host/Embedding.h"

// The way to the back office. A body is rows of named, typed fields; an envelope carries one body. The byte formats
// of both are the host's own.

namespace vexa {

class TBiz2Unpacker : public IHostObject {
public:
    /// Afterwards the reader stands on the first row.
    virtual void Open(const QByteArray& body) = 0;
    virtual int RecordCount() const = 0;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
    virtual int FieldCount() const = 0;
    virtual QString FieldName(int index) const = 0;
    /// A text or a number. Throws std::runtime_error, with a UTF-8 text, when there is no such field or no row.
    virtual QVariant FieldByName(const QString& name) const = 0;
};

class TBiz2Packer : public IHostObject {
public:
    virtual void BeginPack() = 0;
    virtual void AddInteger(const QString& name) = 0;
    virtual void AddFloat(const QString& name, int scale) = 0;
    virtual void AddString(const QString& name, int width) = 0;
    virtual void AddRaw(const QString& name, int size) = 0;
    /// Sets every field of that name in the current row.
    virtual void SetValue(const QString& name, const QVariant& value) = 0;
    virtual void NextRow() = 0;
    virtual void EndPack() = 0;
    virtual QByteArray Buffer() const = 0;
    /// Takes over the fields and values of the opened body.
    virtual void CopyFrom(const TBiz2Unpacker& body) = 0;
};

using TBiz1Packer = TBiz2Packer;
using TBiz1Unpacker = TBiz2Unpacker;

/// Keeps each value until it is set again.
class TK4CommDataPacker : public IHostObject {
public:
    virtual void SetBranch(int branchNo) = 0;
    virtual void SetFunction(int functionId) = 0;
    virtual void SetSysNode(int sysNode) = 0;
    virtual void SetTimeout(int milliseconds) = 0;
    virtual void SetBody(const QByteArray& body) = 0;
    virtual QByteArray Buffer() const = 0;
};

class TK4CommDataUnpacker : public IHostObject {
public:
    virtual bool Open(const QByteArray& reply) = 0;
    /// 0 for success.
    virtual int ReturnCode() const = 0;
    virtual QByteArray Body() const = 0;
    /// Why Open failed.
    virtual int ErrorNo() const = 0;
    virtual QString ErrorText() const = 0;
};

/// "K4Comm". All windows share it, so several requests may be awaited at once. Nothing is ever sent twice.
class IConnection : public IHostObject {
public:
    /// A handle for Receive; 0 or less when the request was not sent.
    virtual int Send(const QByteArray& envelope, int timeout) = 0;
    /// 0 when the reply came within `wait` milliseconds. Blocks, and runs no event loop.
    virtual int Receive(int handle, int wait, QByteArray& reply) = 0;
    /// The caller has given up waiting: a reply that still comes is dropped.
    virtual void Abandon(int handle) = 0;
    /// Why the last Send or Receive failed.
    virtual int ErrorNo() const = 0;
    virtual QString ErrorText() const = 0;
};

}  // namespace vexa
