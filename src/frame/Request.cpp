#include "frame/Request.h"

namespace vexa {
namespace {

void Declare(TBiz2Packer& packer, const TRequestField& field) {
    switch (field.Type) {
    case TRequestField::TType::Integer:
        return packer.AddInteger(field.Name);
    case TRequestField::TType::Float:
        return packer.AddFloat(field.Name, field.Size);
    case TRequestField::TType::String:
        return packer.AddString(field.Name, field.Size);
    case TRequestField::TType::Raw:
        return packer.AddRaw(field.Name, field.Size);
    }
}

void SetValues(TBiz2Packer& packer, const TFields& fields) {
    for (const TRequestField& field : fields) packer.SetValue(field.Name, field.Value);
}

}  // namespace

TRequestField Int(const QString& name, int value) {
    return {name, TRequestField::TType::Integer, 0, value};
}

TRequestField Float(const QString& name, int scale, double value) {
    return {name, TRequestField::TType::Float, scale, value};
}

TRequestField Str(const QString& name, int width, const QString& value) {
    return {name, TRequestField::TType::String, width, value};
}

TRequestField Raw(const QString& name, const QByteArray& value) {
    return {name, TRequestField::TType::Raw, static_cast<int>(value.size()), value};
}

void AddFields(TBiz2Packer& packer, const TFields& fields) {
    for (const TRequestField& field : fields) Declare(packer, field);
    SetValues(packer, fields);
}

void Pack(TBiz2Packer& packer, const TFields& fields) {
    packer.BeginPack();
    AddFields(packer, fields);
    packer.EndPack();
}

void PackRows(TBiz2Packer& packer, const std::vector<TFields>& rows) {
    packer.BeginPack();
    AddFields(packer, rows.at(0));
    for (size_t i = 1; i < rows.size(); ++i) {
        packer.NextRow();
        SetValues(packer, rows[i]);
    }
    packer.EndPack();
}

TFields TOperatorHeader::Standard() const {
    return {OpBranchNo(),
            OperatorNo(),
            UserType(),
            OpPassword(15),
            OpStation(255),
            OpEntrustWay(),
            MenuId(),
            FunctionId(),
            Int(QStringLiteral("branch_no"), info_.BranchNo),
            Str(QStringLiteral("audit_action"), 1, QStringLiteral("0"))};
}

}  // namespace vexa
