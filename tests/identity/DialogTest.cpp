/*
 * Drives the dialog that must verify a client before an account or a card holder is served. A test
 * arranges the menu, the settings and the replies first, then calls Verifies, which starts the
 * serving, passes the open dialog to a callback and returns whether the client was accepted. The
 * card reader stands still until Poll makes it tick, so the test decides when a card is read.
 * Messages have to be registered with Dialogs before the step that raises them.
 */
#include <QDir>
#include <QTimer>

#include "identity/IdentityTest.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kPassword = "135790";
constexpr const char* kNoPhoto = "客户头像校验失败，请双击拍照采集！";
constexpr const char* kPresentCard = "请先刷二代身份证！";

/// The verification dialog, whose reader is polled only when the test says so.
class TVerification : public TControls {
public:
    // With an hour between ticks the timer stays active, which Poll and Offer look at, but does
    // not fire on its own during a test.
    explicit TVerification(QWidget& dialog) : TControls(&dialog) { Timer().setInterval(std::chrono::hours(1)); }

    QTimer& Timer() const { return Find<QTimer>("tmrIDCard"); }
    QString Status() const { return Text("lblCheck_Message"); }
    bool ShowsPicture(const QString& name) const { return !Find<QLabel>(name).pixmap().isNull(); }

    void Poll() const {
        ASSERT_TRUE(Timer().isActive());
        // timeout is a private signal that other classes cannot emit, so it is invoked by name.
        QMetaObject::invokeMethod(&Timer(), "timeout");
    }

    void EnterPassword(const QString& password = kPassword) const {
        Choose("hcmbjudgetype", "0");
        Enter("hedPassword", password);
    }

    /// The entries that can be used, and the values of the check types.
    QString Offer() const {
        QStringList offer;
        for (const char* name : {"hcmbjudgetype", "hedidno", "hedPassword"}) {
            if (IsUsable(name)) offer << name;
        }
        // The types are listed even when the combo box cannot be used: "1 polling" means that type
        // 1 is the one on offer and the reader is running.
        const auto& types = Find<QComboBox>("hcmbjudgetype");
        for (int i = 0; i < types.count(); ++i) offer << types.itemData(i).toString();
        if (Timer().isActive()) offer << "polling";
        return offer.join(' ');
    }
};

class Dialog : public IdentityTest {
protected:
    using TWork = std::function<void(const TVerification&)>;

    /// Whether the client passes after `work`. A dialog that it leaves open is cancelled. No account means the card.
    bool Verifies(const QString& account, const TWork& work) {
        Dialogs.Expect("客户身份验证", [&](const TControls& dialog) {
            Line->Sent.clear();
            work(TVerification(dialog.Root()));
            // Kept apart from the result, because a client may pass without OK: several tests just
            // enter the right password, after which an open dialog is cancelled here and Verifies
            // still gives true.
            ClosedByOk = !dialog.Root().isVisible();
            if (!ClosedByOk) dialog.Click("btnCancel");
        });
        return account.isEmpty() ? ServesCardHolder() : Serves(account);
    }

    void NeedNoPassword() { Settings.Functions.at(0).PasswordType = '0'; }
    static void SetScanOptions(const QString& line) {
        WriteHostFile("Trade/Data/RudaVidaConfig_acct.ini", "[DefaulValue]\n" + line);
    }

    bool ClosedByOk = false;
};

// CardAndPassword is the value of configuration 1403, an empty Account means the card holder, and
// Offer is the text that TVerification::Offer has to build.
struct TOfferCase {
    int MenuId;
    const char* CardAndPassword;
    const char* Account;
    const char* Offer;
};

class Offers : public Dialog, public testing::WithParamInterface<TOfferCase> {};

TEST_P(Offers, FitTheClientTheMenuAndTheConfiguration) {
    MenuId = GetParam().MenuId;
    Configure(1403, GetParam().CardAndPassword);
    // The name on the card is not the client's, so no row can pass by the card; a matching one
    // could verify a card holder as soon as the dialog opens.
    LayCard({{"name", "别人"}});
    EXPECT_FALSE(Verifies(GetParam().Account, [](auto& dialog) { EXPECT_EQ(dialog.Offer(), GetParam().Offer); }));
}

// The first two rows differ in 1403 alone: "0" lets the user choose between types 0 and 1, "1"
// takes the choice away and wants both card and password. For the organisation 12000004, types 1
// to 3 are certificates instead of the card. The four menus that begin with 14 offer no password
// at all.
constexpr TOfferCase kOffers[] = {
    {850302, "0", "12000001", "hcmbjudgetype 0 1"},
    {850302, "1", "12000001", "hedPassword polling"},
    {850302, "0", "", "hedPassword"},
    {850302, "0", "12000009", "hcmbjudgetype 0"},
    {850302, "1", "12000009", "hedPassword"},
    {850302, "0", "12000004", "hcmbjudgetype hedPassword 0 1 2 3"},
    {140216, "0", "12000001", "1 polling"},
    {140217, "1", "12000001", "polling"},
    {140901, "1", "", "polling"},
    {140902, "0", "12000004", "hcmbjudgetype hedidno 1 2 3"},
};
INSTANTIATE_TEST_SUITE_P(Dialog, Offers, testing::ValuesIn(kOffers));

TEST_F(Dialog, ThePasswordVerifiesAndBringsTheClientAndThePhoto) {
    Settings.Operator["OperatorKind"] = "K";
    // 12000001 goes last because Verifies clears the earlier requests; those checked after the
    // loop are its own.
    for (const char* account : {"12000002", "12000001"}) {  // a TIFF and a JPEG
        EXPECT_TRUE(Verifies(account, [](auto& dialog) {
            EXPECT_EQ(dialog.Text("lblClientName"), "");
            dialog.EnterPassword();
            EXPECT_EQ(dialog.Text("lblBranchName"), "虚构巷营业部");
            EXPECT_TRUE(dialog.ShowsPicture("imgClientTmpRead"));
            dialog.Press(Qt::Key_Return);
        }));
        EXPECT_TRUE(ClosedByOk);
    }
    EXPECT_THAT(Asked(), ElementsAre(120000, 703034, 493012));
    const TSentRequest request = Line->Last(120000);
    EXPECT_EQ(request.Layout,
              "op_branch_no:I operator_no:S18 user_type:S1 op_station:S64 op_entrust_way:S1 function_id:I menu_id:I "
              "branch_no:I user_id:S18 op_station_name:S20 fund_account:S18 password:S15 password_type:S1");
    EXPECT_EQ(request.Values("user_type branch_no user_id fund_account password_type"), "K|12|1012000001|12000001|2");
}

TEST_F(Dialog, OkNamesWhatIsLackingAndChecksAPasswordThatWasOnlyTyped) {
    EXPECT_TRUE(Verifies("12000009", [&](auto& dialog) {
        Dialogs.Expect("校验方式不能为空！");
        dialog.Click("btnOk");
        dialog.Choose("hcmbjudgetype", "0");
        Dialogs.Expect("交易密码不能为空！");
        dialog.Click("btnOk");
        EXPECT_THAT(Line->Sent, IsEmpty());
        // Typed without being confirmed, so OK itself has to send the password.
        dialog.Type("hedPassword", kPassword);
        dialog.Click("btnOk");
    }));
    EXPECT_TRUE(ClosedByOk);
}

TEST_F(Dialog, AWrongPasswordIsClearedAndVerifiesNobody) {
    // A refusal empties the field, keeps the focus there and shows no client data. It also leads
    // to request 120038, whose operator_rights the next test fills.
    EXPECT_FALSE(Verifies("12000001", [&](auto& dialog) {
        Dialogs.Expect("客户密码错误");
        dialog.EnterPassword("111111");
        EXPECT_EQ(dialog.Text("hedPassword"), "");
        EXPECT_EQ(dialog.Focused(), "hedPassword");
        EXPECT_EQ(dialog.Text("lblClient_Id"), "");
    }));
    EXPECT_EQ(Line->Last(120038).Layout,
              "op_branch_no:I operator_no:S18 user_type:S1 op_password:S10 op_station:S64 op_entrust_way:S1 "
              "function_id:I menu_id:I branch_no:I user_id:S18");
}

TEST_F(Dialog, TheRightToDoWithoutThePasswordCountsOnlyWhenItIsUsed) {
    Line->Always(120038, TReply::DemoWith({{"operator_rights", "Zb"}}));
    // With the right taken up, an empty password is enough and OK passes. With it declined the
    // client stays unverified: no photo can be captured, and OK finds the password field emptied
    // by the failure.
    for (const bool used : {true, false}) {
        const bool passed = Verifies("12000001", [&](auto& dialog) {
            Dialogs.Expect("客户密码错误");
            Dialogs.Expect("您有无密码操作权限，要使用吗?", used ? "是" : "否");
            dialog.EnterPassword(used ? "" : "1");
            if (!used) {
                Dialogs.Expect("客户身份验证未通过，不允许采集头像！");
                dialog.DoubleClick("imgClientTmpRead");
                Dialogs.Expect("交易密码不能为空！");
            }
            dialog.Click("btnOk");
        });
        EXPECT_EQ(passed, used);
    }
}

TEST_F(Dialog, ThePasswordHasTheFunctionsClassTheConfiguredLengthAndTheSystemsForm) {
    Settings.Functions.at(0).PasswordType = '1';
    Configure(1335, "20");
    Line->Always(156500, TReply::DemoWith({{"sysnode_version", "1"}}));
    Line->Always(120000, TReply::NoRows());
    EXPECT_TRUE(Verifies("12000001", [](auto& dialog) {
        EXPECT_EQ(dialog.Text("lbPassword"), "资金密码：  ");
        dialog.EnterPassword("000000000000000");
    }));
    // Fifteen zeros are entered and a different text of thirteen characters goes out, so the
    // password is not sent as typed. The 1 after it is the PasswordType set above.
    EXPECT_EQ(Line->Last(120000).Values("password password_type"), "1234567890000|1");
}

TEST_F(Dialog, SomeMenusSendTheEncipheredPasswordWhateverTheSystem) {
    MenuId = 142702;
    Line->Always(156500, TReply::DemoWith({{"sysnode_version", "1"}}));
    EXPECT_TRUE(Verifies("12000001", [](auto& dialog) { dialog.EnterPassword(); }));
    EXPECT_THAT(Line->All(156500), IsEmpty());
}

TEST_F(Dialog, TheCardAloneVerifiesWhereNoPasswordIsNeeded) {
    NeedNoPassword();
    // The old form has fifteen digits: it writes the birth year 1990 as 90 and has no check
    // character at the end, so plain equality with the longer number would fail.
    Line->Always(156502, TReply::DemoWith({{"id_no", "990000900101011"}}));  // the old form of the same number
    EXPECT_TRUE(Verifies("12000001", [&](auto& dialog) {
        dialog.Choose("hcmbjudgetype", "1");
        dialog.Poll();
        EXPECT_EQ(dialog.Status(), kPresentCard);
        LayCard();
        dialog.Poll();
        EXPECT_EQ(dialog.Status(), "身份信息校验通过！");
        EXPECT_FALSE(dialog.Timer().isActive());

        QStringList card;
        for (const char* name : {"IdName", "Gender", "Nation", "Year", "Month", "Day", "Begin", "End", "Address"}) {
            card << dialog.Text(QString("lbl") + name);
        }
        EXPECT_EQ(card.join(' '), "冯通办 男 汉 1990 01 01 2016.01.01 2036.01.01 示例市虚构路1号");
        EXPECT_TRUE(dialog.ShowsPicture("imgIDReadPhotoRead"));
        dialog.Click("btnOk");
    }));
    EXPECT_THAT(Asked(), ElementsAre(143053, 703034, 493012));
}

TEST_F(Dialog, WhereThePasswordIsAskedForItTakesTheCardFirstAndThenThePassword) {
    Configure(1403, "1");
    LayCard();
    for (const bool withPassword : {false, true}) {
        const bool passed = Verifies("12000001", [&](auto& dialog) {
            // The card lies ready but is still unread, because Poll has not run. The password
            // entered too early is dropped without a request, which is why OK finds it missing
            // unless it is typed again.
            Dialogs.Expect(kPresentCard);
            dialog.Enter("hedPassword", kPassword);
            EXPECT_THAT(Line->Sent, IsEmpty());
            dialog.Poll();
            if (withPassword) dialog.Type("hedPassword", kPassword);
            if (!withPassword) Dialogs.Expect("交易密码不能为空！");
            dialog.Click("btnOk");
        });
        EXPECT_EQ(passed, withPassword);
    }
}

TEST_F(Dialog, ARuleThatCouldNotBeReadIsTheStricterOneAndIsAskedForAgain) {
    Configure(1403, "0");
    // Refuses one reading. The first dialog then behaves as with "1", the second as with the
    // configured "0", so a failed reading must not be remembered.
    RefuseConfig(1403, 1);
    LayCard({{"name", "别人"}});
    Dialogs.Expect("系统繁忙");
    EXPECT_FALSE(Verifies("12000001", [](auto& dialog) { EXPECT_EQ(dialog.Offer(), "hedPassword polling"); }));
    EXPECT_FALSE(Verifies("12000001", [](auto& dialog) { EXPECT_EQ(dialog.Offer(), "hcmbjudgetype 0 1"); }));
}

TEST_F(Dialog, AMatchedCardDoesNotCountForTheNextClient) {
    Configure(1403, "1");
    LayCard();
    EXPECT_FALSE(Verifies("12000001", [](auto& dialog) { dialog.Poll(); }));
    // A match left over from 12000001 would let this password through. It is turned down instead,
    // as this client's certificate is of a kind that the card cannot prove.
    EXPECT_FALSE(Verifies("12000009", [&](auto& dialog) {
        EXPECT_TRUE(dialog.Find("lblCheck_Type").isVisibleTo(&dialog.Root()));
        EXPECT_FALSE(dialog.Find("hcmbjudgetype").isVisibleTo(&dialog.Root()));
        Dialogs.Expect("个人暂不支持其他证件类型方式(非身份证)通办业务！");
        dialog.Enter("hedPassword", kPassword);
    }));
}

TEST_F(Dialog, AnotherPersonsCardIsNamedAndUndoesAnEarlierPassword) {
    NeedNoPassword();
    // Changes to the matching card: the number, the name, then both. The reader must go on after a
    // mismatch, because Poll requires an active timer.
    const std::pair<QVariantMap, QString> cards[] = {
        {{{"id_no", "990000199002020110"}}, "读卡身份证号与客户开户身份证号不一致！"},
        {{{"name", "别人"}}, "读卡姓名与客户全称不一致！"},
        {{{"name", "别人"}, {"id_no", "1"}}, "读卡姓名、身份证号与客户开户全称、身份证号不一致！"},
    };
    EXPECT_FALSE(Verifies("12000001", [&](auto& dialog) {
        dialog.EnterPassword();
        dialog.Choose("hcmbjudgetype", "1");
        for (const auto& [changes, status] : cards) {
            LayCard(changes);
            dialog.Poll();
            EXPECT_EQ(dialog.Status(), status);
        }
        Dialogs.Expect("警告\n读卡姓名、身份证号");
        dialog.Click("btnOk");
    }));
    EXPECT_THAT(Line->All(143053), SizeIs(3));
}

TEST_F(Dialog, AnotherEndDateOnlyWarns) {
    NeedNoPassword();
    // A card without expiry is shown as ending on 3000.12.31. That differs from the date on file,
    // but unlike a wrong name or number it leads to a warning and the client still passes.
    LayCard({{"end_date", "长期"}});
    const QString warning = "读卡身份证有效期与客户开户身份证有效期不一致！";
    EXPECT_TRUE(Verifies("12000001", [&](auto& dialog) {
        dialog.Choose("hcmbjudgetype", "1");
        dialog.Poll();
        EXPECT_EQ(dialog.Status(), warning);
        EXPECT_EQ(dialog.Text("lblEnd"), "3000.12.31");
        Dialogs.Expect(warning);
        dialog.Click("btnOk");
    }));
}

TEST_F(Dialog, ACardFromTheEditVerifiesAsTheDialogOpens) {
    NeedNoPassword();
    LayCard();
    EXPECT_TRUE(Verifies("", [](auto& dialog) {
        EXPECT_EQ(dialog.Status(), "身份信息校验通过");
        EXPECT_EQ(dialog.Text("lblIdNo"), dialog.Text("lblId_No"));
        EXPECT_TRUE(dialog.ShowsPicture("imgIDReadPhotoRead"));
        dialog.Press(Qt::Key_Return);
    }));
    EXPECT_TRUE(ClosedByOk);
}

TEST_F(Dialog, OneMenuMayAcceptADifferentCard) {
    MenuId = 142743;
    NeedNoPassword();
    // With this option, menu 142743 accepts another name on the card; the status then speaks of a
    // successful reading, not of a match.
    SetScanOptions("IsIdCardDifferent=0");
    LayCard({{"name", "新名字"}});
    EXPECT_TRUE(Verifies("12000001", [](auto& dialog) {
        dialog.Choose("hcmbjudgetype", "1");
        dialog.Poll();
        EXPECT_EQ(dialog.Status(), "读卡器信息获取成功！");
        dialog.Click("btnOk");
    }));
}

TEST_F(Dialog, TheReaderRestsWhileAMessageIsShown) {
    LayCard({{"error", -6}});
    EXPECT_FALSE(Verifies("12000001", [&](auto& dialog) {
        dialog.Choose("hcmbjudgetype", "1");
        // While the message is up, a good card is laid and the reader ticks again. Poll asserts
        // that the timer is still active, so the tick itself must do nothing; a request would show
        // that the card was read.
        Dialogs.Expect("设备连接错误", [&](const TControls& message) {
            LayCard();
            dialog.Poll();
            message.Press(Qt::Key_Return);
        });
        dialog.Poll();
    }));
    EXPECT_THAT(Line->Sent, IsEmpty());
}

TEST_F(Dialog, AnOrganisationIsVerifiedByTheCodeOfACertificateOnFile) {
    const QString wrongCode = "校验失败：输入的证件代码与系统内客户的证件号不一致";
    const QString wrongKind = "校验失败：选择的证件类型与系统内客户的证件类型不一致";
    // Account, check type, entered code and expected fault. 12000005 passes with either of two
    // certificates, but not with the code of one under the type of the other. A certificate that
    // the client lacks is a fault of kind, a wrong or empty code one of code.
    const std::tuple<const char*, const char*, const char*, QString> cases[] = {
        {"12000004", "1", "ZZJG0004", ""},
        {"12000005", "2", "YYZZ0005", ""},
        {"12000005", "1", "ZZJG0005", ""},
        {"12000006", "3", "SYFR0006", ""},
        {"12000005", "1", "YYZZ0005", "组织机构代码" + wrongCode},
        {"12000006", "3", "", "事业法人登记证书" + wrongCode},
        {"12000004", "2", " ", "营业执照" + wrongKind},
        {"12000004", "3", "ZZJG0004", "事业法人登记证书" + wrongKind},
    };
    for (const auto& [account, checkType, code, fault] : cases) {
        // For the blank code the client's licence on file is made blank as well: the two are
        // equal, yet the check must fail, since a blank means that there is no such certificate.
        if (code == QString(" ")) Line->Next(156505, TReply::DemoWith({{"business_licence", " "}}));
        const bool passed = Verifies(account, [&](auto& dialog) {
            dialog.Choose("hcmbjudgetype", checkType);
            if (!fault.isEmpty()) Dialogs.Expect(fault);
            dialog.Enter("hedidno", code);
            EXPECT_EQ(dialog.Text("hedidno"), fault.isEmpty() ? code : "");
            EXPECT_EQ(dialog.Text("lblId_No"), "");
            if (!fault.isEmpty()) return;
            dialog.Press(Qt::Key_Return);  // through the empty password
            dialog.Press(Qt::Key_Return);
        });
        EXPECT_EQ(passed, fault.isEmpty()) << account << code;
        EXPECT_EQ(ClosedByOk, passed);
    }
}

TEST_F(Dialog, OkJudgesTheCertificateCodeAsItNowStands) {
    EXPECT_FALSE(Verifies("12000004", [&](auto& dialog) {
        dialog.Choose("hcmbjudgetype", "1");
        dialog.Enter("hedidno", "ZZJG0004");
        // Changes the accepted code without confirming it, so OK must judge again instead of
        // relying on the earlier success.
        dialog.Type("hedidno", "ZZJG0005");
        Dialogs.Expect("组织机构代码校验失败");
        dialog.Click("btnOk");
        EXPECT_EQ(dialog.Focused(), "hedidno");
    }));
}

TEST_F(Dialog, AMissingPhotoIsCapturedAndRecordedDespiteALaterCaptureThatFails) {
    EXPECT_TRUE(Verifies("12000003", [&](auto& dialog) {
        dialog.EnterPassword();
        Dialogs.Expect(kNoPhoto);
        dialog.Click("btnOk");
        dialog.DoubleClick("imgClientTmpRead");
        EXPECT_TRUE(dialog.ShowsPicture("imgClientTmpRead"));

        // A plain file in place of the folder makes the second capture fail. The first must
        // survive it: 703067 is sent once, and OK is no longer held up by the photo.
        QDir(HostDir() + "Archive").removeRecursively();
        WriteHostFile("Archive", "no folder, so no capture");
        dialog.DoubleClick("imgClientTmpRead");
        dialog.Enter("hedPassword", kPassword);
        dialog.Click("btnOk");
    }));
    ASSERT_THAT(Line->All(703067), SizeIs(1));
    EXPECT_EQ(Line->Last(703067).Layout, "client_id:S18 image_no:S2 branch_no:I scanimage_id:S32 remark:S2000");
    EXPECT_EQ(Line->Last(703067).Values("client_id image_no branch_no remark"), "1012000003|80|8| ");
    EXPECT_EQ(Line->Last(703067)["scanimage_id"].size(), 32);
}

TEST_F(Dialog, ThePhotoIsRequiredUnlessTheSettingsExemptTheClient) {
    // Files that hold no image do not count as photos. The number in the name is 80 for the
    // individual and 81 for the organisation.
    WriteHostFile("Archive/1012000001_80.jpg", "no picture");
    WriteHostFile("Archive/1012000004_81.jpg", "no picture");
    // The setting, then whether 12000001 and 12000004 pass without a photo: "0" exempts the
    // organisation, "10" the individual and "1" neither.
    const std::tuple<const char*, bool, bool> cases[] = {{"0", false, true}, {"10", true, false}, {"1", false, false}};
    for (const auto& [setting, individual, organisation] : cases) {
        SetScanOptions(QString("OrganScan=") + setting);
        EXPECT_EQ(Verifies("12000001", [](auto& dialog) { dialog.EnterPassword(); }), individual) << setting;
        EXPECT_EQ(Verifies("12000004", [](auto& dialog) { dialog.EnterPassword(); }), organisation) << setting;
    }
}

}  // namespace
}  // namespace vexa::test
