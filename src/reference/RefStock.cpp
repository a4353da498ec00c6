/*
 * Looks up the reference data of one security and searches a list of securities. QueryStockInfo
 * uses the object's exchange_type and stock_code as the question and overwrites them with the
 * answer. FindStock searches the items already in memory and sends nothing.
 */
#include "reference/RefStock.h"

namespace vexa {

bool TRefStock::QueryStockInfo() {
    const TOperatorHeader op(Form.GetCommonInfo(), 112028);
    const TFields request = {op.OpBranchNo(),
                             op.OperatorNo(),
                             op.OpPassword(15),
                             op.OpStation(64),
                             op.OpEntrustWay(),
                             op.FunctionId(),
                             op.MenuId(),
                             Str("exchange_type", 4, exchange_type),
                             Str("stock_code", 6, stock_code),
                             Str("stock_type", 4),
                             Int("action_in", 2)};
    if (!Form.Call(112028, request) || !Form.Answer().HasRow()) return false;

    Form.Answer().Read({FIELD(*this, exchange_type), FIELD(*this, stock_type), FIELD(*this, stock_code),
                        FIELD(*this, stock_name), FIELD(*this, defaultprice_type), FIELD(*this, default_price),
                        FIELD(*this, par_value), FIELD(*this, price_step), FIELD(*this, high_amount),
                        FIELD(*this, last_price), FIELD(*this, money_type)});
    // Only the first character is kept, so "ab" becomes "a"; an empty type stays empty.
    stock_type.truncate(1);
    return true;
}

const TRefStock* TRefStockList::FindStock(const QString& stockCode, const QString& exchangeType) const {
    const TRefStock* found = nullptr;
    for (const TRefStock& stock : Items) {
        // The exchange must be exactly one character to match: "1" can, "12" and an empty string
        // cannot. The pointer leads into Items, so it must not be used after that list changes.
        if (stock.stock_code == stockCode && stock.exchange_type == exchangeType) found = &stock;
    }
    return found;
}

}  // namespace vexa
