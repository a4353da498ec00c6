#pragma once

#include <optional>
#include <set>

#include "frame/BusiForm.h"
#include "platform/Library.h"

namespace Ui {
class frmClientProperty;
}

namespace vexa {

struct TClientFundAccount {
    int branch_no = 0;
    QString client_id;
    QString fund_account;
    QChar fundacct_status;
};

struct TDeputyInfo {
    QString fund_account;
    int branch_no = 0;
    QChar id_kind;
    QString id_no;
    QString deputy_name;
    QString deputy_rights;
    QChar deputy_status;
    int end_date = 0;
    QString zipcode;
    QString address;
    QString phonecode;
    QString fax;
    QString beeppager;
    QString e_mail;
    QString remark;
};

/// Shows the current client of a business window: the deputies in mode '0', the identity data and the archived images
/// in any other.
class TfrmClientProperty : public TModalForm {
    Q_OBJECT

public:
    TfrmClientProperty(TBusiForm& owner, QChar showMode);
    ~TfrmClientProperty() override;

private:
    void FormShow() override;
    void LoadSettings();
    void rzpgcPropertyChange();

    void LoadDeputyPage();
    void HcbbDeputyChange();

    void LoadArchivePage();
    void ShowClientInfo(const TAnswer& answer);
    void LoadClientImage();
    void ConfirmClientImage();

    std::unique_ptr<Ui::frmClientProperty> ui_;
    TBusiForm& form_;
    QChar showMode_;
    QString clientId_;
    QString fundAccount_;
    std::set<int> loadedPages_;
    TRecordList<TDeputyInfo> deputies_;
    std::optional<TLibrary> imageModule_;
    void (*freeClientImage_)() = nullptr;
};

}  // namespace vexa
