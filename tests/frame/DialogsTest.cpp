/*
 * Checks the frame's message boxes, wait window and log window above a small business window that
 * the fixture opens. A modal call returns only after its dialog is closed, so each test first
 * queues in Dialogs the expected text and the answer, and then makes the call. Checks that need
 * the open dialog sit inside the queued answer.
 */
#include <QApplication>
#include <QClipboard>
#include <QScreen>

#include "frame/ChnDialog.h"
#include "frame/FrameTest.h"
#include "frame/ShowExcuteInfo.h"
#include "frame/WaitQuery.h"
#include "platform/Gbk.h"
#include "platform/Paths.h"

namespace vexa::test {
namespace {

class FrameDialogs : public FrameTest {
protected:
    TTestForm& form = *Open<TTestForm>();
};

TEST_F(FrameDialogs, EnterAndEscPressTheDefaultAndTheCancelButton) {
    const struct {
        TMsgDlgButtons Buttons;
        Qt::Key Key;
        TModalResult Result;
    } cases[] = {
        {mbYes | mbNo, Qt::Key_Return, mrYes},        {mbYes | mbNo, Qt::Key_Escape, mrNo},
        {mbOK | mbCancel, Qt::Key_Return, mrOk},      {mbOK | mbCancel, Qt::Key_Escape, mrCancel},
        {mbAbort | mbRetry, Qt::Key_Return, mrRetry}, {mbOK, Qt::Key_Escape, mrOk},
    };
    for (const auto& c : cases) {
        // The expected text starts with the title and goes on with the message. A lone OK button
        // answers Esc as well, with mrOk, and of Abort and Retry it is Retry that Enter presses.
        Dialogs.Expect("确认\n继续？", [&](const TControls& dialog) { dialog.Press(c.Key); });
        EXPECT_EQ(MessageDlg("继续？", mtConfirmation, c.Buttons), c.Result);
    }
}

TEST_F(FrameDialogs, AMessageWrapsAtHalfTheScreenAndCanBeCopied) {
    const QString text(400, u'长');
    Dialogs.Expect(text, [&](const TControls& dialog) {
        const QWidget& label = dialog.Find("Message");
        EXPECT_LE(label.width(), label.screen()->geometry().width() / 2);
        // The label must be at least as high as its text needs at that width, or the last lines
        // would be cut off.
        EXPECT_GE(label.height(), label.heightForWidth(label.width()));
        dialog.Press(Qt::Key_C, Qt::ControlModifier);
        dialog.Click("OK");
    });
    MessageDlg(text, mtWarning);
    // The ruled line brings its own line break, so the title, the text and the button captions
    // each stand between two rules.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QString("%1警告\r\n%1%2\r\n%1   确定\r\n%1").arg("---------------------------\r\n", text));
}

TEST_F(FrameDialogs, TheWaitWindowDisablesItsFirstOwnerButNotTheMessagesAboveIt) {
    HideWaitQuery();
    Type("account", "1");
    ShowWaitQuery("正在处理", kLightWaitTexts);
    ShowWaitQuery("仍在处理", kDarkWaitTexts);
    EXPECT_FALSE(form.isEnabled());
    EXPECT_EQ(TControls(&Counter()).Text("Label1"), "仍在处理");
    EXPECT_TRUE(TControls(&Counter()).IsUsable("frmWaitQuery"));

    Dialogs.Expect("保存成功");
    form.MsgBox("保存成功", "提示", kButtonOk);
    Dialogs.Expect("导入日志", "关闭");
    TfrmShowExcuteInfo(form).ShowModal();

    // A single hide ends both shows, since the second only changed the text. The focus must return
    // to the field that had it before the window was disabled.
    HideWaitQuery();
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(Focused(), "account");
}

TEST_F(FrameDialogs, TheLogCountsItsLinesAndStaysOpenUntilItIsSaved) {
    TfrmShowExcuteInfo log(form);
    log.AddInfo("<i>甲", ikWarning);
    log.AddInfo("乙\r丙", ikError);
    log.AddInfo("丁", ikDivider);
    log.AddInfo("戊", ikWarning);
    log.SetGetCount(3);
    Dialogs.Expect("警告：\n2\n获取数量：\n3\n错误：\n1", [](const TControls& dialog) {
        // The three clicks meet the three queued files in turn: a cancelled choice, a path that
        // cannot be written and brings the message, and one that works. The log must stay open
        // after the first two.
        for (int i = 0; i < 3; ++i) dialog.Click("btnSaveToFile");
    });
    Dialogs.ExpectFile("");
    Dialogs.ExpectFile("/proc/log");
    Dialogs.Expect("无法写入文件");
    Dialogs.ExpectFile(HostDir() + "log");
    log.ShowModal();

    const QString saved = FromGbk(ReadFile(HostDir() + "log.txt"));
    EXPECT_TRUE(saved.startsWith("[提示]:"));
    // The name log was given without an ending and saved as log.txt. The divider is written as 69
    // dashes without its text 丁, and the \r inside an entry becomes a full line break.
    EXPECT_EQ(saved.section("\r\n", 1), "[警告]:<i>甲\r\n[错误]:乙\r\n丙\r\n" + QString(69, '-') + "\r\n[警告]:戊\r\n");
}

}  // namespace
}  // namespace vexa::test
