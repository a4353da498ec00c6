#pragma once

#include <QVariant>

#include <vector>

#include "frame/CommonInfo.h"
#include "frame/Tables.h"
#include "host/Comm.h"

// A request body as a table: each field with its type, its width or scale, and its value.

namespace vexa {

struct TRequestField {
    enum class TType { Integer, Float, String, Raw };

    QString Name;
    TType Type;
    int Size;  ///< the scale of a float, the width of a string
    QVariant Value;
};

using TFields = std::vector<TRequestField>;

TRequestField Int(const QString& name, int value = 0);
TRequestField Float(const QString& name, int scale, double value = 0);
TRequestField Str(const QString& name, int width, const QString& value = {});
TRequestField Raw(const QString& name, const QByteArray& value);

/// Declares the fields on the body that has been begun, and gives them their values.
void AddFields(TBiz2Packer& packer, const TFields& fields);
/// Packs a whole body of one row.
void Pack(TBiz2Packer& packer, const TFields& fields);
/// Packs a whole body of rows that all have the same fields.
void PackRows(TBiz2Packer& packer, const std::vector<TFields>& rows);

/// The fields that name the operator. The back office expects them in another order, choice and width from function
/// to function, so each request lists its own. Nearly every request has them, so their names are QString literals.
class TOperatorHeader {
public:
    TOperatorHeader(const TRCommonInfo& info, int functionId) : info_(info), functionId_(functionId) {}

    TRequestField OpBranchNo() const { return Int(QStringLiteral("op_branch_no"), info_.BranchNo); }
    TRequestField OperatorNo(int width = 18) const { return Str(QStringLiteral("operator_no"), width, info_.OperCode); }
    TRequestField UserType() const { return Str(QStringLiteral("user_type"), 1, info_.LoginType); }
    TRequestField OpPassword(int width) const { return Str(QStringLiteral("op_password"), width, info_.Password); }
    TRequestField OpStation(int width) const { return Str(QStringLiteral("op_station"), width, info_.Mac); }
    static TRequestField OpEntrustWay() { return Str(QStringLiteral("op_entrust_way"), 1, QStringLiteral("4")); }
    TRequestField MenuId() const { return Int(QStringLiteral("menu_id"), info_.MenuID); }
    TRequestField FunctionId() const { return Int(QStringLiteral("function_id"), functionId_); }

    /// The ten fields that begin the catalogue's layouts and each row of a batch, with the operator's own branch.
    TFields Standard() const;

private:
    const TRCommonInfo& info_;
    int functionId_;
};

}  // namespace vexa
