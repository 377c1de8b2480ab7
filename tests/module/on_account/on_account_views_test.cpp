// The on-account and card-terminal dialogs on a 1920 x 1080 stage: each looks like its reference
// in zh_CN and en_US (tests/data/on_account/<dialog>_<language>.png), and the card-terminal
// dialogs follow the fake clock: the progress dialog gives way to the query dialog at 120 s, the
// success dialog closes itself after 2 s, the password field drops what a card password cannot hold.

#include "module/on_account/on_account_dialog_states.h"
#include "pub/widget/dialog/pay/pay_test_fixture.h"

#include "intl/messages_controller.h"
#include "module/ems_pay/ems_pay_dialog_states.h"
#include "module/ems_pay/ems_pay_dialog_utils.h"
#include "module/ems_pay/quenvi_utils.h"
#include "module/on_account/search_on_account_logic.h"
#include "pub/ext/money_unit.h"
#include "pub/res/screen_scale.h"
#include "screenshot.h"

namespace {

struct OnAccountViewsTest : PayDialogTest {
    void SetUp() override
    {
        PayDialogTest::SetUp();
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
        // The amount dialog's keypad controller, as the program registers it at start.
        PayNumberKeyBoardLogic::registerType();
    }
    void TearDown() override
    {
        MoneyUnit::setAutoMoneyUnitProvider({});
        PayDialogTest::TearDown();
    }
    // Two customers found by the last search (on the fake server), the first one chosen.
    void givenTwoCustomersFound()
    {
        const auto row = [](const char *id, const char *name, const char *mobile, qint64 available, qint64 used) {
            return PayJson{{"creditUserId", id}, {"userName", name}, {"mobile", mobile},
                           {"creditLimitAvailable", available}, {"creditLimitUsed", used}, {"needPassword", "0"}};
        };
        server.setReply(QStringLiteral("order/orderSale/v1/searchShopCreditUser"),
                        FakeReply::envelope("00", "ok",
                                            {{"detail", PayJson::array({row("CU1", "李小龙", "13800005678", 450000, 12000),
                                                                        row("CU2", "王芳", "13900005678", 4500, 500)})}}));
        ASSERT_TRUE(QCoro::waitFor(SearchOnAccountLogic::to()->searchShopCreditUser(QStringLiteral("5678"))));
    }
    bool tap(const char *name)
    {
        harness.processEvents();
        QQuickItem *item = harness.find(QString::fromLatin1(name));
        return item && harness.click(item);
    }
};

} // namespace

TEST_F(OnAccountViewsTest, everyOnAccountAndTerminalDialogLooksLikeItsReference)
{
    givenTwoCustomersFound();
    MessagesController::instance().addEngine(&harness.engine());
    ScreenScale::instance().setWindowWidth(1920);
    struct ViewCase {
        const char *view;
        std::function<DialogHandle()> open;
        const char *typed; // keys tapped on the search keypad after opening
    };
    const auto entry = [](const char *name, QVariantMap values) {
        return [name, values] {
            DialogArgs args;
            args.values = values;
            return DialogUtils::presentEntry(*DialogEntries::find(QString::fromLatin1(name)), args);
        };
    };
    const ViewCase cases[] = {
        {"SearchOnAccountDialog", entry("showSearchOnAccountDialog", {{"type", "1"}}), "5678"},
        {"SearchOnAccountDialog", entry("showSearchOnAccountDialog", {{"type", "2"}}), "123"},
        {"SelectAccounterDialog", entry("showSelectAccounterDialog", {}), ""},
        {"PayOnAccountDialog", entry("showPayOnAccountDialog", {{"payableAmount", 2000}, {"payTypeInfo", "{}"}}), ""},
        {"EmsPayDialog", [] { return EmsPayDialogUtils::openLoadingDialog(); }, ""},
        {"EmsPayQueryDialog", [] { return EmsPayDialogUtils::openPayQueryDialog(); }, ""},
        {"EmsPaySuccessDialog", [] { return EmsPayDialogUtils::openPaySuccessDialog(); }, ""},
        {"EmsPayFailDialog", [] { return EmsPayDialogUtils::openPayFailDialog(); }, ""},
        {"EmsPayPswDialog", [] { return EmsPayDialogUtils::openPayPswDialog(); }, ""},
    };
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        int index = 0;
        for (const ViewCase &c : cases) {
            SCOPED_TRACE(c.view);
            const DialogHandle handle = c.open();
            ASSERT_TRUE(untilTopView(QString::fromLatin1(c.view)));
            for (const char *d = c.typed; *d; ++d) {
                const QByteArray key = QByteArrayLiteral("searchOnAccountKey_") + *d;
                ASSERT_TRUE(tap(key.constData()));
            }
            harness.waitFor([] { return false; }, 150);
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
TEST_F(OnAccountViewsTest, theTerminalProgressDialogGivesWayToTheQueryDialogAt120Seconds)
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
TEST_F(OnAccountViewsTest, aSuccessDialogClosedEarlyLeavesTheScreenUntouched)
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
TEST_F(OnAccountViewsTest, theTerminalPasswordFieldDropsWhatACardPasswordCannotHold)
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
