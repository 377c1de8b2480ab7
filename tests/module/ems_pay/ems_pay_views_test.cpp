// The card-terminal dialogs on a 1920 x 1080 stage: each looks like its reference in zh_CN and
// en_US (tests/data/on_account/<dialog>_<language>.png), and they follow the fake clock: the
// progress dialog gives way to the query dialog at 120 s, the success dialog closes itself after
// 2 s, the password field drops what a card password cannot hold.

#include "module/ems_pay/ems_pay_dialog_states.h"
#include "pub/widget/dialog/pay/pay_test_fixture.h"

#include "intl/messages_controller.h"
#include "module/ems_pay/ems_pay_dialog_utils.h"
#include "module/ems_pay/quenvi_utils.h"
#include "pub/res/screen_scale.h"
#include "screenshot.h"
#include "shared_process.h"

namespace {
using EmsPayViewsTest = PayDialogTest;
} // namespace

TEST_F(EmsPayViewsTest, everyTerminalDialogLooksLikeItsReference)
{
    MessagesController::instance().addEngine(&harness.engine());
    ScreenScale::instance().setWindowWidth(1920);
    struct ViewCase {
        const char *view;
        std::function<DialogHandle()> open;
    };
    // Numbered after the on-account dialogs, whose references share the folder.
    const ViewCase cases[] = {
        {"EmsPayDialog", [] { return EmsPayDialogUtils::openLoadingDialog(); }},
        {"EmsPayQueryDialog", [] { return EmsPayDialogUtils::openPayQueryDialog(); }},
        {"EmsPaySuccessDialog", [] { return EmsPayDialogUtils::openPaySuccessDialog(); }},
        {"EmsPayFailDialog", [] { return EmsPayDialogUtils::openPayFailDialog(); }},
        {"EmsPayPswDialog", [] { return EmsPayDialogUtils::openPayPswDialog(); }},
    };
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        int index = 4;
        for (const ViewCase &c : cases) {
            SCOPED_TRACE(c.view);
            const DialogHandle handle = c.open();
            ASSERT_TRUE(untilTopView(QString::fromLatin1(c.view)));
            ASSERT_TRUE(harness.settleScene());
            const QString name = QStringLiteral("on_account/%1_%2_%3_%4.png")
                                     .arg(index, 2, 10, QChar(u'0'))
                                     .arg(QString::fromLatin1(c.view), QString::fromLatin1(language),
                                          QString::fromLatin1(country));
            EXPECT_TRUE(Screenshot::compare(harness.grab(), name, 0.01));
            handle.close();
            harness.processEvents();
            ++index;
        }
    }
}

// Left alone, the progress dialog gives way to the query dialog at 120 s; "query again" starts a
// full 120 s; "cancel payment" closes the query dialog and changes nothing else.
TEST_F(EmsPayViewsTest, theTerminalProgressDialogGivesWayToTheQueryDialogAt120Seconds)
{
    const int depth = nav().depth();
    EmsPayDialogUtils::openLoadingDialog();
    ASSERT_TRUE(untilTopView("EmsPayDialog"));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        clock.advance(119000);
        harness.processEvents();
        EXPECT_EQ(topView(), "EmsPayDialog");
        clock.advance(1000);
        ASSERT_TRUE(untilTopView("EmsPayQueryDialog"));
        EXPECT_EQ(nav().depth(), depth + 1) << "the progress dialog closed";
        if (round == 0) {
            ASSERT_TRUE(tap("emsPayQueryAgain"));
            ASSERT_TRUE(untilTopView("EmsPayDialog"));
            EXPECT_EQ(nav().depth(), depth + 1);
        }
    }
    ASSERT_TRUE(tap("emsPayCancelPay"));
    ASSERT_TRUE(until([&] {
        harness.processEvents();
        return nav().depth() == depth;
    }));
    EXPECT_FALSE(quenviUtils().requestPayId.has_value());
    quenviUtils().clean();
    EXPECT_FALSE(quenviUtils().requestPayId.has_value());
}

// The success dialog closes itself after 2 s; closed earlier by a tap outside, the 2 s close
// nothing else (the failure dialog beneath stays).
TEST_F(EmsPayViewsTest, aSuccessDialogClosedEarlyLeavesTheScreenUntouched)
{
    const DialogHandle beneath = EmsPayDialogUtils::openPayFailDialog();
    ASSERT_TRUE(untilTopView("EmsPayFailDialog"));
    EmsPayDialogUtils::openPaySuccessDialog();
    ASSERT_TRUE(untilTopView("EmsPaySuccessDialog"));
    clock.advance(1000);
    harness.processEvents();
    QTest::mouseClick(harness.window(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); // the barrier outside the card
    ASSERT_TRUE(untilTopView("EmsPayFailDialog"));
    clock.advance(1500);
    harness.processEvents();
    EXPECT_EQ(topView(), "EmsPayFailDialog");
    EXPECT_TRUE(beneath.isOpen());

    EmsPayDialogUtils::openPaySuccessDialog();
    ASSERT_TRUE(untilTopView("EmsPaySuccessDialog"));
    clock.advance(1999);
    harness.processEvents();
    EXPECT_EQ(topView(), "EmsPaySuccessDialog");
    clock.advance(1);
    ASSERT_TRUE(untilTopView("EmsPayFailDialog"));
    EXPECT_TRUE(beneath.isOpen());
}

// The card password keeps letters, digits and the terminal's signs; the eye swaps picture and
// hiding on every press.
TEST_F(EmsPayViewsTest, theTerminalPasswordFieldDropsWhatACardPasswordCannotHold)
{
    EXPECT_EQ(EmsPayPswDialogState::filtered(QStringLiteral("Ab 9:é+,-./*~!#$%^&()_|<>;=?￥@\"Z")),
              QStringLiteral("Ab9+,-./*~!#$%^&()_|<>;=?￥@\"Z"));
    EmsPayDialogUtils::openPayPswDialog();
    ASSERT_TRUE(untilTopView("EmsPayPswDialog"));
    harness.processEvents();
    QQuickItem *field = harness.find(QStringLiteral("emsPayPswField"));
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->hasActiveFocus());
    for (const char ch : QByteArrayLiteral("a1 b:2"))
        QTest::keyClick(harness.window(), ch);
    harness.processEvents();
    EXPECT_EQ(field->property("text").toString(), "a1b2");
    QQuickItem *eye = harness.find(QStringLiteral("emsPayPswEye"));
    for (const bool shown : {true, false, true}) {
        ASSERT_TRUE(harness.click(eye));
        harness.processEvents();
        EXPECT_EQ(eye->property("name").toString(),
                  shown ? "assets/images/login_display_icon.png" : "assets/images/login_hide_icon.png");
        EXPECT_EQ(field->property("echoMode").toInt(), shown ? 0 : 2); // Normal, Password
    }
    ASSERT_TRUE(tap("emsPayPswConfirm"));
    harness.processEvents();
    EXPECT_EQ(topView(), "EmsPayPswDialog") << "confirm has no action in this edition";
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(EmsPayViewsTest);
