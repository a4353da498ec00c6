#pragma once

#include "frame/BusiForm.h"

namespace vexa {

/// The reference data of one security.
class TRefStock {
public:
    explicit TRefStock(TBusiForm& form) : Form(form) {}

    TBusiForm& Form;
    QChar exchange_type;
    QString stock_type = " ";
    QString stock_code;
    QString stock_name;
    QChar defaultprice_type;
    double default_price = 0;
    double par_value = 0;
    int price_step = 0;
    qint64 high_amount = 0;
    double last_price = 0;
    QChar money_type;

    /// Looks up `exchange_type` and `stock_code`; false, and nothing changed, when no row comes back.
    bool QueryStockInfo();
};

class TRefStockList {
public:
    std::vector<TRefStock> Items;

    /// The last item of that code and exchange; null when there is none.
    const TRefStock* FindStock(const QString& stockCode, const QString& exchangeType) const;
};

}  // namespace vexa
