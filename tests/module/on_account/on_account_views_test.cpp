// The on-account dialogs on a 1920 x 1080 stage: each looks like its reference in zh_CN and en_US
// (tests/data/on_account/<dialog>_<language>.png).

#include "module/on_account/on_account_dialog_states.h"
#include "module/on_account/on_account_dialogs.h"
#include "pub/widget/dialog/pay/pay_test_fixture.h"

#include "intl/messages_controller.h"
#include "module/on_account/search_on_account_logic.h"
#include "pub/ext/int_formating.h"
#include "pub/ext/money_unit.h"
#include "pub/res/screen_scale.h"
#include "screenshot.h"

#include <QPointer>

namespace {

// Switches the automatic money unit off for each case, so amounts always show two decimals and
// neither the pictures nor the prefilled texts depend on a setting. The provider is global, so it
// is set after the base's set-up and cleared before the base's tear-down.
struct OnAccountViewsTest : PayDialogTest {
    void SetUp() override
    {
        PayDialogTest::SetUp();
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
    }
    void TearDown() override
    {
        MoneyUnit::setAutoMoneyUnitProvider({});
        PayDialogTest::TearDown();
    }
    // Two customers found by the last search (on the fake server), the first one chosen.
    void givenTwoCustomersFound()
    {
        // Amounts are in hundredths: 4500 is 45.00. The field names are those of the server's
        // reply, so they must stay as they are for the search to read them.
        const auto row = [](const char *id, const char *name, const char *mobile, qint64 available, qint64 used) {
            return PayJson{{"creditUserId", id}, {"userName", name}, {"mobile", mobile},
                           {"creditLimitAvailable", available}, {"creditLimitUsed", used}, {"needPassword", "0"}};
        };
        // The reply has to be in place before the search below runs, since that search asks this
        // path.
        server.setReply(QStringLiteral("order/orderSale/v1/searchShopCreditUser"),
                        FakeReply::envelope("00", "ok",
                                            {{"detail", PayJson::array({row("CU1", "李小龙", "13800005678", 450000, 12000),
                                                                        row("CU2", "王芳", "13900005678", 4500, 500)})}}));
        ASSERT_TRUE(QCoro::waitFor(SearchOnAccountLogic::to()->searchShopCreditUser(QStringLiteral("5678"))));
    }
};

} // namespace

TEST_F(OnAccountViewsTest, everyOnAccountDialogLooksLikeItsReference)
{
    givenTwoCustomersFound();
    MessagesController::instance().addEngine(&harness.engine());
    ScreenScale::instance().setWindowWidth(1920);
    struct ViewCase {
        const char *view;
        // A function rather than a handle, because each dialog is opened anew for each language.
        std::function<DialogHandle()> open;
        const char *typed; // keys tapped on the search keypad after opening
    };
    // Returns a function that opens the dialog later. It captures type by value, as the parameter
    // is gone by then; the pointer itself refers to a string literal and stays valid. "1" is the
    // customer search and "2" the password entry.
    const auto search = [](const char *type) {
        return [type] {
            OnAccountDialogs::SearchInputs inputs;
            inputs.type = QString::fromLatin1(type);
            return DialogUtils::present(OnAccountDialogs::search, inputs);
        };
    };
    const auto pick = [] { return DialogUtils::present(OnAccountDialogs::selectCustomer, OnAccountDialogs::SelectInputs{}); };
    const auto amount = [] {
        OnAccountDialogs::AmountInputs inputs;
        inputs.payableAmount = 2000;
        inputs.payTypeInfo = QStringLiteral("{}");
        return DialogUtils::present(OnAccountDialogs::amount, inputs);
    };
    const ViewCase cases[] = {
        {"SearchOnAccountDialog", search("1"), "5678"},
        {"SearchOnAccountDialog", search("2"), "123"},
        {"SelectAccounterDialog", pick, ""},
        {"PayOnAccountDialog", amount, ""},
    };
    // The language is the outer loop and is applied before a dialog opens, so each dialog is built
    // in the language it is compared in.
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        // Restarts for each language, so a dialog has the same number in both.
        int index = 0;
        for (const ViewCase &c : cases) {
            SCOPED_TRACE(c.view);
            const DialogHandle handle = c.open();
            ASSERT_TRUE(untilTopView(QString::fromLatin1(c.view)));
            for (const char *d = c.typed; *d; ++d) {
                // The key's object name ends in its digit, such as searchOnAccountKey_5. The named
                // variable keeps the bytes alive while tap uses the pointer.
                const QByteArray key = QByteArrayLiteral("searchOnAccountKey_") + *d;
                ASSERT_TRUE(tap(key.constData()));
            }
            ASSERT_TRUE(harness.settleScene());
            // The index is padded to two digits, as in
            // on_account/00_SearchOnAccountDialog_zh_CN.png. It is needed because the search
            // dialog appears twice under one view name.
            const QString name = QStringLiteral("on_account/%1_%2_%3_%4.png")
                                     .arg(index, 2, 10, QChar(u'0'))
                                     .arg(QString::fromLatin1(c.view), QString::fromLatin1(language),
                                          QString::fromLatin1(country));
            // An EXPECT, so one differing picture does not stop the remaining dialogs from being
            // compared and this one is still closed.
            EXPECT_TRUE(Screenshot::compare(harness.grab(), name, 0.01));
            // The dialog must be gone before the next round: the first two share a view name, and
            // waiting for the second could otherwise find the first.
            handle.close();
            harness.processEvents();
            ++index;
        }
    }
}

// Each opening of the amount dialog gets a keypad of its own, prefilled from what is due at that
// opening, which goes with its dialog; all three on-account dialogs close on a tap outside.
TEST_F(OnAccountViewsTest, theAmountKeypadIsMadeForEachOpeningAndGoesWithItsDialog)
{
    givenTwoCustomersFound();
    // The second, smaller amount shows that nothing is carried over from the first opening.
    for (const qint64 due : {qint64(2000), qint64(500)}) {
        SCOPED_TRACE(due);
        OnAccountDialogs::AmountInputs inputs;
        inputs.payableAmount = due;
        inputs.payTypeInfo = QStringLiteral("{}");
        const DialogHandle handle = DialogUtils::present(OnAccountDialogs::amount, inputs);
        ASSERT_TRUE(untilTopView(QStringLiteral("PayOnAccountDialog")));
        QQuickItem *view = harness.find(QStringLiteral("payOnAccountDialog"));
        ASSERT_NE(view, nullptr);
        // A QPointer turns null when its object is destroyed, so it can be asked about the keypad
        // after the dialog has gone.
        const QPointer<QObject> keypad = view->property("logic").value<QObject *>();
        ASSERT_FALSE(keypad.isNull());
        // The prefill is capped by the customer's credit. The chosen customer has 450000
        // available, more than either amount, so the full due is expected.
        EXPECT_EQ(keypad->property("amountText").toString(), IntFormating::currencyFormatWithDef(due));
        handle.close();
        harness.processEvents();
        // Objects released with deleteLater go only when their DeferredDelete event is delivered,
        // which processing events by hand may not do. Sending those events for all receivers makes
        // the check below reliable.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(keypad.isNull());
    }
    // The dialog kinds are separate types, so each is cast to the common base to fit one list.
    // Their options can be read without opening a dialog.
    for (const DialogKindBase *kind :
         {static_cast<const DialogKindBase *>(&OnAccountDialogs::search),
          static_cast<const DialogKindBase *>(&OnAccountDialogs::selectCustomer),
          static_cast<const DialogKindBase *>(&OnAccountDialogs::amount)})
        EXPECT_TRUE(kind->options().tapOutsideCloses) << kind->name().toStdString();
}
