#pragma once

#include "controls/IDEdit.h"

namespace vexa {

class TBusiForm;

/// The end date of a card that is valid without end.
constexpr int kNoEndDate = 30001231;

/// A resident ID card as it is compared, uploaded and exported. Dates are YYYYMMDD.
struct TCardData {
    QString Name;
    QString IdNo;
    QChar Gender;  ///< '0' male, '1' otherwise
    int Birthday = 0;
    QString Address;
    QString Nation;
    int BeginDate = 0;
    int EndDate = 0;
    QString Authority;
    QImage Photo;
};

QChar GenderToCode(const QString& text);
/// Empty for a code that is neither '0' nor '1'.
QString GenderText(QChar code);

/// Whether the text is as long as the number on a card.
bool IsCardNumber(const QString& idNo);

/// Takes the card's texts as the reader delivers them, or as the account-ID edit holds them.
TCardData ToCardData(const TIdCard& card);
TIdCard ToIdCard(const TCardData& card);

/// Records with the back office that this card was presented for the client.
bool UploadCard(TBusiForm& form, const TCardData& card, const QString& clientId, int idNoWidth);

}  // namespace vexa
