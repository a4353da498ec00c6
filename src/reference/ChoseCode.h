#pragma once

#include "controls/Edit.h"
#include "frame/BusiForm.h"

namespace Ui {
class frmChoseCode;
}

namespace vexa {

/// Settles what the operator typed, a code or the initials of a name, to one security, with the chooser when the text
/// fits several. The edit gets the code, and its `Hint` the exchange type: character 0 when nothing was chosen.
void ChooseStockCode(TBusiForm& form, TZr08Edit& edit);

/// Looks securities up and gives their number, 0 when the request fails. `lines` gets "code|name|exchange caption|
/// exchange type" for each; a single one also sets `exchangeType` and `stockCode`.
int QueryStockCodes(TBusiForm& form, QStringList& lines, QChar& exchangeType, QString& stockCode,
                    const QString& stockName, const QString& spellCode);

class TfrmChoseCode : public TModalForm {
    Q_OBJECT

public:
    explicit TfrmChoseCode(TBusiForm& form);
    ~TfrmChoseCode() override;

    TBusiForm& BusiForm;
    QString StockCode;  ///< the text to look up, and then the chosen code
    QString StockName;
    QString SpellCode;
    QChar ExchangeType;

    /// The number of securities found.
    int Query(bool byCode);
    /// Chooses the row of exactly that code, when there is just one.
    bool TakeOnlyMatch(const QString& code);

protected:
    bool eventFilter(QObject* list, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow() override;
    void Take(int row);
    void TakeSelected();

    std::unique_ptr<Ui::frmChoseCode> ui_;
};

}  // namespace vexa
