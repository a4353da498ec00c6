#include "reference/ChoseCode.h"

#include <QKeyEvent>

#include "frame/Dictionaries.h"
#include "frame/Tools.h"
#include "platform/Numbers.h"
#include "ui_frmChoseCode.h"

namespace vexa {
namespace {

constexpr int kCodeCell = 0;
constexpr int kExchangeCell = 3;

}  // namespace

void ChooseStockCode(TBusiForm& form, TZr08Edit& edit) {
    const QString text = edit.text().trimmed();
    edit.setText(text);
    if (text.isEmpty()) return;

    TfrmChoseCode chooser(form);
    chooser.StockCode = text;
    const bool byCode = TryStrToInt(text).value_or(-1) >= 0;
    if (chooser.Query(byCode) > 1 && !chooser.TakeOnlyMatch(text)) chooser.ShowModal();
    edit.setText(chooser.StockCode);
    edit.Hint = chooser.ExchangeType;
}

int QueryStockCodes(TBusiForm& form, QStringList& lines, QChar& exchangeType, QString& stockCode,
                    const QString& stockName, const QString& spellCode) {
    const TRCommonInfo& info = form.GetCommonInfo();
    const TOperatorHeader op(info, 112029);
    // The back office does expect the password twice.
    const TFields request = {op.OpBranchNo(),
                             op.OperatorNo(),
                             op.OpPassword(15),
                             op.OpStation(64),
                             op.OpEntrustWay(),
                             op.FunctionId(),
                             op.MenuId(),
                             op.OpPassword(15),
                             Str("spell_code", 6, spellCode),
                             Str("stock_code", 6, stockCode),
                             Str("stock_name", 32, stockName),
                             Str("exchange_type", 4, exchangeType)};
    if (!form.Call(112029, request)) return 0;

    const TAnswer answer = form.Answer();
    if (answer.RowCount() == 1) answer.Read({{"stock_code", &stockCode}, {"exchange_type", &exchangeType}});
    lines.clear();
    answer.ForEachRow([&] {
        const QString exchange = answer.Text("exchange_type");
        lines << QStringList{answer.Text("stock_code"), answer.Text("stock_name"),
                             GetDictCaptions(info.Dictionary, "exchange_type", exchange), exchange}
                     .join('|');
    });
    return answer.RowCount();
}

TfrmChoseCode::TfrmChoseCode(TBusiForm& form)
    : TModalForm(&form), BusiForm(form), ui_(std::make_unique<Ui::frmChoseCode>()) {
    ui_->setupUi(this);
    TZr08ListBox& list = *ui_->hlbStockCode;
    list.header()->setObjectName("HeaderControl1");
    list.SetSections({"证券代码", "证券名称", "交易类别", ""});
    list.OnDblClick = [this] { TakeSelected(); };
    list.installEventFilter(this);
}

TfrmChoseCode::~TfrmChoseCode() = default;

int TfrmChoseCode::Query(bool byCode) {
    if (!byCode) SpellCode = std::exchange(StockCode, {});
    QStringList lines;
    const int count = QueryStockCodes(BusiForm, lines, ExchangeType, StockCode, StockName, SpellCode);
    ui_->hlbStockCode->SetItems(lines);
    return count;
}

bool TfrmChoseCode::TakeOnlyMatch(const QString& code) {
    std::vector<int> matches;
    for (int row = 0; row < ui_->hlbStockCode->Count(); ++row) {
        if (ui_->hlbStockCode->GetCells(kCodeCell, row).trimmed() == code) matches.push_back(row);
    }
    if (matches.size() == 1) Take(matches[0]);
    return matches.size() == 1;
}

void TfrmChoseCode::FormShow() {
    ui_->hlbStockCode->Select(0);
    ui_->hlbStockCode->setFocus();
}

void TfrmChoseCode::Take(int row) {
    StockCode = ui_->hlbStockCode->GetCells(kCodeCell, row).trimmed();
    ExchangeType = StrToChar(ui_->hlbStockCode->GetCells(kExchangeCell, row).trimmed());
}

void TfrmChoseCode::TakeSelected() {
    if (const int row = ui_->hlbStockCode->SelectedIndex(); row >= 0) Take(row);
    done(mrOk);
}

bool TfrmChoseCode::eventFilter(QObject* list, QEvent* event) {
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    if (!key || (!IsEnterKey(key->key()) && key->key() != Qt::Key_Space && key->key() != Qt::Key_Insert)) {
        return TModalForm::eventFilter(list, event);
    }
    // A repeated Enter is the one that opened the chooser, still held down.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == 0 && QGuiApplication::mouseButtons() == Qt::NoButton;
    if (plain && !key->isAutoRepeat()) TakeSelected();
    return true;
}

void TfrmChoseCode::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        StockCode.clear();
        ExchangeType = {};
    }
    TModalForm::keyPressEvent(event);
}

}  // namespace vexa
