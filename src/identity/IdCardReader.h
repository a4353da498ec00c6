#pragma once

#include <optional>

#include "frame/BusiForm.h"
#include "identity/CardData.h"
#include "platform/Library.h"

namespace vexa {

/// A reader of second-generation resident ID cards.
class TIDCardReader {
public:
    explicit TIDCardReader(TBusiForm& owner);
    virtual ~TIDCardReader() = default;

    bool Active = true;  ///< may be polled
    TCardData Card;      ///< empty after a failed read
    /// Whether the reader has told the operator of a failure.
    bool ErrorShown = false;

    /// Opens a port of the configured kind.
    virtual bool OpenPort() = 0;
    virtual bool OpenUsbPort() = 0;
    virtual void ClosePort() = 0;
    /// Whether a card is present and selected.
    virtual bool Authenticate() = 0;

    /// Reads the card, and exports it if the settings ask for that. Leaves the host's trade folder the current one.
    bool Read();
    /// Reads the card and uploads it for the client. A failed upload does not fail the read.
    bool ReadCard(const QString& clientId);

protected:
    virtual std::optional<TIdCard> ReadFromDevice() = 0;

    QString PortSetting;

private:
    void Reset();
    bool SendIdCardInfo(const QString& clientId);

    TBusiForm& form_;
    bool autoUpload_ = false;
    QString exportPath_;
};

/// The reader behind the library of host/CardReader.h, which is loaded only while a port is open.
class TTermBDevice : public TIDCardReader {
public:
    using TIDCardReader::TIDCardReader;

    bool OpenPort() override;
    bool OpenUsbPort() override;
    void ClosePort() override;
    bool Authenticate() override;

private:
    std::optional<TIdCard> ReadFromDevice() override;
    bool LoadLibrary();
    bool OpenFirstPort(int first, int last);
    void ShowReadError(int answer);

    template <class Function>
    Function* Entry(const char* name) const {
        return library_ ? library_->Find<Function>(name) : nullptr;
    }

    std::optional<TLibrary> library_;
};

/// Reads a card for an account-ID edit, or tells the operator why not. Nothing is uploaded: no client is known yet.
std::optional<TIdCard> ReadIdCard(TBusiForm& form);

}  // namespace vexa
