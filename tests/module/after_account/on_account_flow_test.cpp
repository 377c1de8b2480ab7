// The on-account payment through its dialogs on the fake merchant server, as a cashier taps it:
// search, pick list, amount, password (RSA-encrypted with the server's key), the customer the
// table remembers, and the alerts of a search that finds nobody and of a refused password.

#include "module/after_account/after_account_on_account.h"
#include "pub/widget/dialog/pay/pay_test_fixture.h"

#include "intl/messages.h"
#include "module/on_account/on_account_dialog_states.h"
#include "module/on_account/on_account_payment.h"
#include "module/on_account/search_on_account_logic.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/shop_manager.h"
#include "test_rsa_key_pair.h"

#include <QCryptographicHash>
#include <QQmlProperty>
#include "shared_process.h"

using ::testing::_;
using ::testing::Return;

namespace {

// The paths are written without a leading slash, while the captured request shows one; the first
// test pins that difference down.
const QString searchPath = QStringLiteral("order/orderSale/v1/searchShopCreditUser");
const QString keyPath = QStringLiteral("shop/userLogin/v1/genKeyAndRandom");
const QString checkPath = QStringLiteral("order/orderSale/v1/checkPassword");

// Amounts are in hundredths, so 4500 of available credit is 45.00. The customers these tests lead
// to the password dialog all carry pwd "1".
PayJson credit(const char *id, const char *name, const char *mobile, qint64 available, qint64 used, const char *pwd)
{
    return {{"creditUserId", id}, {"userName", name},         {"mobile", mobile},
            {"creditLimitAvailable", available}, {"creditLimitUsed", used}, {"needPassword", pwd}};
}

// The customers go under "detail". An empty array is still a "00" answer: the search worked and
// found nobody, which is not the same as a failed request.
FakeReply found(PayJson customers) { return FakeReply::envelope("00", "ok", {{"detail", std::move(customers)}}); }

PayTypeInfo onAccountMethod()
{
    PayTypeInfo m;
    m.id = QStringLiteral("PN8");
    m.paymentType = QStringLiteral("8");
    m.paymentName = QStringLiteral("挂账");
    return m;
}

// Each case starts the payment as a task that waits in its dialogs, drives those dialogs through
// the harness, and then reads the task's result and the requests the server kept.
struct OnAccountFlowTest : PayDialogTest {
    void SetUp() override
    {
        PayDialogTest::SetUp();
        // Without the automatic unit, 2000 is shown as ￥20.00, the text the amount dialog is
        // checked for.
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
        // The public key belongs to the shared test pair, so the test can decrypt what the dialog
        // sends. "R-42" has to come back behind the PIN's hash in that decrypted text.
        server.setReply(keyPath, FakeReply::envelope("00", "ok",
                                                     {{"publicKey", TestRsaKeyPair::shared().publicKeyBase64().toStdString()},
                                                      {"randomId", "RID"},
                                                      {"randomNum", "R-42"}}));
    }
    void TearDown() override
    {
        // The provider is static and would carry over into the next case of the same process, so
        // it is taken out here.
        MoneyUnit::setAutoMoneyUnitProvider({});
        PayDialogTest::TearDown();
    }
    ::testing::AssertionResult typeDigits(const char *digits)
    {
        // Each key is found by object name, '5' as searchOnAccountKey_5. At the first key that
        // cannot be tapped the helper stops, with the digits before it already entered.
        for (const char *d = digits; *d; ++d) {
            const QByteArray key = QByteArrayLiteral("searchOnAccountKey_") + *d;
            if (!tap(key.constData()))
                return ::testing::AssertionFailure() << "no key " << key.constData();
        }
        return ::testing::AssertionSuccess();
    }
    // This is the text on screen, not the digits typed: an empty input gives its prompt and a
    // password its stars. Call it only while the dialog with this input is open.
    QString inputShown() { return harness.find(QStringLiteral("searchOnAccountInput"))->property("text").toString(); }
    static QString text(const char *key) { return Messages::text(QString::fromLatin1(key)); }
    QString alertMessage()
    {
        // With no alert open the result is an empty string, so a comparison with the expected
        // message fails instead of dereferencing null.
        QQuickItem *message = harness.find(QStringLiteral("customAlertMessage"));
        return message ? message->property("text").toString() : QString();
    }
};

} // namespace

TEST_F(OnAccountFlowTest, aDineInCustomerIsFoundChosenCheckedAndRememberedForTheTable)
{
    ShopManager::instance()._shopType = QStringLiteral("2"); // pay after eating
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
    openDineIn();
    ON_CALL(*dineIn, memberTableId()).WillByDefault(Return(std::optional<QString>(QStringLiteral("T7"))));
    // Both numbers end in 5678 but every other field differs, so going on with the highlighted
    // first customer instead of the chosen one would show in the name, the password step and the
    // credit user id.
    server.setReply(searchPath, found(PayJson::array({credit("CU1", "Li", "13800005678", 100000, 0, "0"),
                                                      credit("CU2", "Wang", "13900005678", 4500, 500, "1")})));
    server.setReply(checkPath, FakeReply::envelope("00", "ok", {{"detail", {{"token", "tok-7"}}}}));

    using Choice = std::optional<AfterAccountOnAccount::Choice>;
    Captured<Choice> result;
    // The task runs alongside the test and is captured, not awaited: waiting for it here would
    // block, since it ends only after the taps below.
    capture(AfterAccountOnAccount::current().choose(onAccountMethod(), 2000, QStringLiteral("T7")), &result);

    // Search: four digits typed on the keypad.
    ASSERT_TRUE(untilTopView("SearchOnAccountDialog"));
    EXPECT_EQ(inputShown(), text("credit_input4phone"));
    ASSERT_TRUE(typeDigits("5678"));
    EXPECT_EQ(inputShown(), "5678");
    ASSERT_TRUE(tap("searchOnAccountDetermine"));
    ASSERT_TRUE(until([&] { return server.requestsTo(searchPath).size() == 1; }));
    const CapturedRequest search = server.requestsTo(searchPath).first();
    EXPECT_EQ(search.path, "/order/orderSale/v1/searchShopCreditUser") << "one slash after the host";
    EXPECT_EQ(search.bodyText(), R"({"telTail":"5678"})");

    // Pick list: the first customer is highlighted, the second one is chosen.
    ASSERT_TRUE(untilTopView("SelectAccounterDialog"));
    // One more round of events lets the view build its tiles before they are looked up by name.
    harness.processEvents();
    QQuickItem *first = harness.find(QStringLiteral("selectAccounterTile0"));
    QQuickItem *second = harness.find(QStringLiteral("selectAccounterTile1"));
    ASSERT_TRUE(first && second);
    // border.color is a grouped QML property, which QObject::property() cannot reach by its dotted
    // name; QQmlProperty resolves it.
    EXPECT_EQ(QQmlProperty::read(first, QStringLiteral("border.color")).value<QColor>(), QColor("#1678F2"));
    EXPECT_NE(QQmlProperty::read(second, QStringLiteral("border.color")).value<QColor>(), QColor("#1678F2"));
    ASSERT_TRUE(harness.click(second));
    harness.processEvents();
    // The tap on the tile alone changes the selection; the confirm button has not been tapped yet.
    EXPECT_EQ(SearchOnAccountLogic::to()->selectedCreditUserId(), "CU2");
    // The choice redraws the list's tiles: find the tile again.
    second = harness.find(QStringLiteral("selectAccounterTile1"));
    ASSERT_TRUE(second);
    EXPECT_EQ(QQmlProperty::read(second, QStringLiteral("border.color")).value<QColor>(), QColor("#1678F2"));
    ASSERT_TRUE(tap("selectAccounterDetermine"));

    // Amount: 20.00 due within 45.00 of credit.
    ASSERT_TRUE(untilTopView("PayOnAccountDialog"));
    harness.processEvents();
    EXPECT_EQ(harness.find(QStringLiteral("payOnAccountAmount"))->property("text").toString(), "￥20.00");
    EXPECT_EQ(harness.find(QStringLiteral("payOnAccountCustomer"))->property("text").toString(), "Wang 13900005678");
    ASSERT_TRUE(tap("payOnAccountDetermine"));

    // Password: six digits from the keyboard, the seventh dropped.
    ASSERT_TRUE(untilTopView("SearchOnAccountDialog"));
    // The password step has the same view name and input as the search, so inputShown() and the
    // confirm button's name serve both.
    harness.processEvents();
    for (const char ch : QByteArrayLiteral("1234569"))
        QTest::keyClick(harness.window(), ch);
    harness.processEvents();
    // Six stars prove the length only. That the 9 was dropped, and not an earlier digit, follows
    // from the hash of 123456 checked below.
    EXPECT_EQ(inputShown(), "******");
    ASSERT_TRUE(tap("searchOnAccountDetermine"));
    // The events are processed inside the condition so that the window and the dialogs' closing
    // keep moving while the task is awaited.
    ASSERT_TRUE(until([&] {
        harness.processEvents();
        return result.done;
    }));
    // There are two levels to check: the outer value is there once the task has returned, the
    // inner one only if a customer was chosen. A cancelled payment has no inner value.
    ASSERT_TRUE(result.value && *result.value);
    const AfterAccountOnAccount::Choice choice = **result.value;
    EXPECT_EQ(choice.amount, 2000);
    EXPECT_EQ(choice.creditUserId, "CU2");
    EXPECT_EQ(choice.token, std::optional<QString>(QStringLiteral("tok-7")));

    // The key came first, then the check with the encrypted PIN of the chosen customer.
    ASSERT_EQ(server.requestsTo(keyPath).size(), 1);
    ASSERT_EQ(server.requestsTo(checkPath).size(), 1);
    const PayJson check = bodyOf(checkPath, 0);
    ASSERT_EQ(check.size(), 2u);
    // The PIN is the first field as sent; an object with sorted keys would begin with
    // creditUserId.
    EXPECT_EQ(check.begin().key(), "password");
    EXPECT_EQ(check["creditUserId"], "CU2");
    // The plain text is the SHA-256 of the PIN as 64 upper-case hex characters followed by the
    // server's randomNum. Lower-case hex or a missing random number would fail the comparison.
    const QString sha = QString::fromLatin1(
        QCryptographicHash::hash(QByteArrayLiteral("123456"), QCryptographicHash::Sha256).toHex().toUpper());
    EXPECT_EQ(TestRsaKeyPair::shared().decrypt(QString::fromStdString(check["password"].get<std::string>())),
              sha + QStringLiteral("R-42"));
    EXPECT_TRUE(nav().stack().last().dialog == false) << "every dialog closed";

    // The table remembers the customer: its next on-account payment goes straight to the amount.
    Captured<Choice> again;
    capture(AfterAccountOnAccount::current().choose(onAccountMethod(), 1000, QStringLiteral("T7")), &again);
    ASSERT_TRUE(untilTopView("PayOnAccountDialog"));
    // The one search counted is still that of the first payment.
    EXPECT_EQ(server.requestsTo(searchPath).size(), 1);
    EXPECT_EQ(SearchOnAccountLogic::to()->selectedCreditUserId(), "CU2");
    ASSERT_TRUE(tap("payOnAccountClose"));
    ASSERT_TRUE(until([&] {
        harness.processEvents();
        return again.done;
    }));
    // Closing the amount dialog ends the task normally but without a choice, so done is true and
    // the inner value is empty.
    EXPECT_FALSE(again.value && *again.value);

    // A finished table forgets its customer, as the finished checkout has it forgotten.
    SearchOnAccountLogic::to()->deleteCreditDetailEntity(QStringLiteral("T7"));
    EXPECT_FALSE(SearchOnAccountLogic::to()->getCreditDetailEntityByTableId(QStringLiteral("T7")));
}

// Nobody found: the alert names it, and "credit_reenter" starts the checkout's on-account payment
// again. A search of fewer than four digits is refused before it leaves.
TEST_F(OnAccountFlowTest, nobodyFoundOffersASearchAgain)
{
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::fastFood;
    openPayFirst(QString());
    // The expectation must stand before the flow starts, as gMock wants it set before the call.
    // The mock opens nothing, so no dialog follows the restart.
    EXPECT_CALL(*advance, restartOnAccountPay(_)).Times(1);
    server.setReply(searchPath, found(PayJson::array()));
    Captured<std::optional<on_account::Choice>> result;
    capture(on_account::choose(on_account::Checkout::payFirst, onAccountMethod(), 2000), &result);
    ASSERT_TRUE(untilTopView("SearchOnAccountDialog"));
    ASSERT_TRUE(typeDigits("567"));
    ASSERT_TRUE(tap("searchOnAccountDetermine"));
    // The refusal is a toast with the same text as the input's prompt, and the dialog stays open
    // with 567 still in it.
    EXPECT_EQ(toasts.messages().last(), text("credit_input4phone"));
    // One more digit completes the kept input to 5678. Had the refusal emptied it, a single digit
    // would be refused again and no alert would come.
    ASSERT_TRUE(typeDigits("8"));
    ASSERT_TRUE(tap("searchOnAccountDetermine"));
    ASSERT_TRUE(untilTopView("CustomAlertDialog"));
    harness.processEvents();
    EXPECT_EQ(alertMessage(), text("credit_notFoundCreditAmount"));
    ASSERT_TRUE(tap("customAlertConfirm"));
    ASSERT_TRUE(until([&] {
        harness.processEvents();
        return result.done;
    }));
    // The first payment ends without a choice even though the cashier searches again: the new
    // attempt is a separate call through restartOnAccountPay, not a continuation of this task.
    EXPECT_FALSE(result.value && *result.value);
    // Two taps on the confirm button but one request, so the three-digit search never reached the
    // server.
    EXPECT_EQ(server.requestsTo(searchPath).size(), 1);
    EXPECT_TRUE(topView().isEmpty());
}

// A refused password: the server's message; "credit_reenter" keeps the password dialog (emptied),
// the alert's cancel closes both and ends the payment.
TEST_F(OnAccountFlowTest, aRefusedPasswordShowsTheServersMessage)
{
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::fastFood;
    openPayFirst(QString());
    server.setReply(searchPath, found(PayJson::array({credit("CU5", "Zhao", "13700001111", 90000, 0, "1")})));
    // Any text would do here as long as the alert shows it unchanged; the code only has to differ
    // from "00".
    server.setReply(checkPath, FakeReply::envelope("E1", "密码错误"));
    Captured<std::optional<on_account::Choice>> result;
    capture(on_account::choose(on_account::Checkout::payFirst, onAccountMethod(), 2000), &result);
    ASSERT_TRUE(untilTopView("SearchOnAccountDialog"));
    ASSERT_TRUE(typeDigits("1111"));
    ASSERT_TRUE(tap("searchOnAccountDetermine"));
    ASSERT_TRUE(untilTopView("SelectAccounterDialog"));
    ASSERT_TRUE(tap("selectAccounterDetermine")) << "the only customer found is chosen";
    ASSERT_TRUE(untilTopView("PayOnAccountDialog"));
    ASSERT_TRUE(tap("payOnAccountDetermine"));
    ASSERT_TRUE(untilTopView("SearchOnAccountDialog"));
    // The search dialog had the same view name, so only the id can tell whether the password
    // dialog was kept or a new one opened in its place.
    const int passwordDialog = nav().stack().last().id;

    // Round 0 answers the alert with confirm and returns to the password; round 1 answers with
    // cancel and ends the payment.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(typeDigits("654321"));
        ASSERT_TRUE(tap("searchOnAccountDetermine"));
        ASSERT_TRUE(untilTopView("CustomAlertDialog"));
        harness.processEvents();
        EXPECT_EQ(alertMessage(), "密码错误");
        ASSERT_TRUE(tap(round == 0 ? "customAlertConfirm" : "customAlertCancel"));
        if (round == 0) {
            ASSERT_TRUE(untilTopView("SearchOnAccountDialog"));
            EXPECT_EQ(nav().stack().last().id, passwordDialog);
            // An emptied input shows the password prompt again, so round 1 types its six digits
            // from the start.
            EXPECT_EQ(inputShown(), text("credit_input6password")) << "the input is emptied";
        }
    }
    ASSERT_TRUE(until([&] {
        harness.processEvents();
        return result.done;
    }));
    EXPECT_FALSE(result.value && *result.value);
    EXPECT_TRUE(topView().isEmpty());
    // One check per round: the second attempt asks the server again instead of reusing the first
    // refusal.
    EXPECT_EQ(server.requestsTo(checkPath).size(), 2);
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(OnAccountFlowTest);
