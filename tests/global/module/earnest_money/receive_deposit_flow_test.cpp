// Receiving deposits through the program's wiring in its own root view, with only the merchant
// server faked: a cashier takes a cash deposit on the deposits page (the body is checked, the form
// empties but keeps the dial code), the records tab behind its right, the form's checks, and the
// deposit page right after a table was opened. Pictures at 1920 x 1080 in both languages.
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "intl/messages.h"
#include "module/earnest_money/cash_wait_pay_dialog_state.h"
#include "module/earnest_money/receive/earnest_money_main_state.h"
#include "module/earnest_money/receive/receive_earnest_money_main_state.h"
#include "module/staff_permission/manager/staff_permission_manager.h"
#include "pub/service/money_action_book.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "recording_toast_presenter.h"
#include "screenshot.h"

#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace receive_deposit_flow_test {

const QString placePath = QStringLiteral("shop/tessaryBusi/v1/placeDepositOrder");
const QString depositsRoute = QStringLiteral("/earnestMoneyMain");

TableJson countries()
{
    const auto country = [](const char *code, const char *name, const char *dial, int length) {
        return TableJson{{"countryCode", code}, {"countryName", name}, {"countryDialCode", dial}, {"phoneNumLength", length}};
    };
    return TableJson::array({country("CN", "中国", "86", 11), country("HK", "中国香港", "852", 8),
                             country("MO", "中国澳门", "853", 8), country("GB", "United Kingdom", "44", 10)});
}

struct ReceiveDepositFlowTest : TableRootViewTest {
    void SetUp() override
    {
        TableRootViewTest::SetUp();
        server.setReply("shop/basedataManage/v1/listAvailableCountries",
                        FakeReply::envelope("00", "ok", {{"countryVoList", countries()}}));
        startSignedIn({"chargeDeposit", "queryDeposit"});
    }
    void openDeposits()
    {
        loadRoot();
        AppNavigator::instance().push(depositsRoute);
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("receiveEarnestMoneyMain")) != nullptr; }));
        ASSERT_TRUE(until([&] { return !pageSliding(QStringLiteral("earnestMoneyMain")); }));
        settle();
    }
    // The deposits page in that language; the pictures' name suffix ("_zh_CN").
    QString openDepositsIn(const char *lang, const char *country)
    {
        language(lang, country);
        openDeposits();
        return QStringLiteral("_%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country));
    }
    ReceiveEarnestMoneyMainState *form() const
    {
        QQuickItem *view = onScreen(QStringLiteral("receiveEarnestMoneyMain"));
        return view ? qobject_cast<ReceiveEarnestMoneyMainState *>(view->property("formState").value<QObject *>()) : nullptr;
    }
    // The deposits page open, its form filled with 13912345678 and 20; none when it did not open.
    ReceiveEarnestMoneyMainState *openFilledForm()
    {
        openDeposits();
        ReceiveEarnestMoneyMainState *f = HasFatalFailure() ? nullptr : form();
        if (f) {
            f->phone()->setText(QStringLiteral("13912345678"));
            f->amount()->setText(QStringLiteral("20"));
        }
        return f;
    }
    // Cash tapped and confirmed: the cash waiting dialog's state once it is open; none when it did not open.
    QPointer<CashWaitPayDialogState> placeInCash()
    {
        const auto failed = [](const char *step) {
            ADD_FAILURE() << step;
            return QPointer<CashWaitPayDialogState>();
        };
        if (!tap(QStringLiteral("receiveEarnestMoneyPayType_0")))
            return failed("the cash tile");
        if (!until([&] { return !dialogs(QStringLiteral("ReceiveEarnestMoneyConfirmDialog")).isEmpty(); }))
            return failed("the confirmation");
        if (!tap(QStringLiteral("receiveEarnestMoneyConfirmOk")))
            return failed("the confirmation's button");
        if (!until([&] { return !dialogs(QStringLiteral("CashWaitPayDialog")).isEmpty(); }))
            return failed("the waiting dialog");
        return qobject_cast<CashWaitPayDialogState *>(
            dialogs(QStringLiteral("CashWaitPayDialog")).first().arguments.value(QStringLiteral("dialogState")).value<QObject *>());
    }
    EarnestMoneyMainState *tabs() const
    {
        QQuickItem *page = onScreen(QStringLiteral("earnestMoneyMain"));
        return page ? qobject_cast<EarnestMoneyMainState *>(page->property("mainState").value<QObject *>()) : nullptr;
    }
    void picture(const QString &name)
    {
        settle();
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/earnest_money/") + name + QStringLiteral(".png"), 0.01))
            << name.toStdString();
    }
    void typeKeys(const QString &keys)
    {
        for (const QChar c : keys)
            ASSERT_TRUE(tap(QStringLiteral("numKey_") + (c == u'.' ? QStringLiteral(".") : QString(c))));
    }
    TableJson lastBody(const QString &path) const
    {
        return TableJson::parse(server.requestsTo(path).last().body.toStdString());
    }
};

} // namespace

using namespace receive_deposit_flow_test;

// A cash deposit of 88.8 for +852 91234567, kind earnest: the confirmation, the body, the success
// toast; the form empties, keeps +852 and selects the deposit kind again.
TEST_F(ReceiveDepositFlowTest, aCashierReceivesACashDepositInBothLanguages)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        const QString suffix = openDepositsIn(lang, country);
        ASSERT_FALSE(HasFatalFailure());
        RecordingToastPresenter toasts;
        EXPECT_EQ(onScreen(QStringLiteral("earnestMoneyMainTabLabel_0"))->property("text").toString(), Messages::text("收订金"));
        EXPECT_EQ(onScreen(QStringLiteral("earnestMoneyMainTabLabel_1"))->property("text").toString(), Messages::text("订金明细"));

        ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyDialCode")));
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("receiveEarnestMoneyArea_1")) != nullptr; }));
        picture(QStringLiteral("receive_dial_codes") + suffix);
        ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyArea_1")));
        ASSERT_TRUE(until([&] { return form() && form()->viewModel()->countryDialCode() == QStringLiteral("852"); }));

        ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyPhone")));
        typeKeys(QStringLiteral("912345678")); // the ninth digit is over +852's length
        EXPECT_EQ(form()->phone()->text(), QStringLiteral("91234567"));
        QTest::keyClick(harness->window(), Qt::Key_Escape);
        ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyKind_1")));
        ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyAmount")));
        typeKeys(QStringLiteral("88.8"));
        picture(QStringLiteral("receive_amount_keypad") + suffix);
        QTest::keyClick(harness->window(), Qt::Key_Escape);
        EXPECT_EQ(form()->amount()->text(), QStringLiteral("88.8"));

        server.setReply(placePath, FakeReply::envelope("00", "ok", {{"depositId", "D1"}, {"payId", "P1"}, {"payStatus", "2"}}));
        ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyPayType_0")));
        ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("ReceiveEarnestMoneyConfirmDialog")).isEmpty(); }));
        // The confirmation gets the typed amount as fen; it writes it as money itself.
        const QVariant confirmAmount =
            dialogs(QStringLiteral("ReceiveEarnestMoneyConfirmDialog")).first().arguments.value(QStringLiteral("amount"));
        EXPECT_EQ(confirmAmount.metaType(), QMetaType::fromType<qint64>());
        EXPECT_EQ(confirmAmount.toLongLong(), 8880);
        picture(QStringLiteral("receive_cash_confirmation") + suffix);
        ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyConfirmOk")));
        ASSERT_TRUE(until([&] { return !server.requestsTo(placePath).isEmpty(); }));
        const TableJson body = lastBody(placePath);
        EXPECT_EQ(body["customerPhoneCountryDialCode"], "852");
        EXPECT_EQ(body["customerPhoneNo"], "91234567");
        EXPECT_EQ(body["amount"], 8880);
        EXPECT_EQ(body["type"], "2");
        EXPECT_EQ(body["busiOrderId"], nullptr);
        EXPECT_EQ(body["payType"], "1");
        EXPECT_EQ(body["cashierType"], "1");
        EXPECT_EQ(body["authCode"], "");
        EXPECT_EQ(body["paymentNameId"], "c1");
        ASSERT_TRUE(until([&] { return !form()->paying(); }));
        EXPECT_TRUE(toasts.messages().contains(
            Messages::text(QStringLiteral("earnest_money_receive_success_tips"), {Messages::text("earnest_money_earnest_title")})));
        EXPECT_TRUE(form()->phone()->text().isEmpty());
        EXPECT_TRUE(form()->amount()->text().isEmpty());
        EXPECT_EQ(form()->viewModel()->countryDialCode(), QStringLiteral("852"));
        EXPECT_EQ(form()->viewModel()->depositTypeIndex(), 0);
        picture(QStringLiteral("receive_after_success") + suffix);

        noWarnings();
        closeRoot();
        server.clearRequests();
    }
}

// A cash deposit whose payment stays pending until the waiting dialog times out: the cashier
// closes the time-out by its close mark. Nothing was decided, so nothing is reported received,
// but the form is free again: its entries stay and the next tap on a tile starts a new attempt.
TEST_F(ReceiveDepositFlowTest, closingAnUndecidedCashWaitFreesTheForm)
{
    ReceiveEarnestMoneyMainState *f = openFilledForm();
    ASSERT_NE(f, nullptr);
    RecordingToastPresenter toasts;
    server.setReply(placePath, FakeReply::envelope("00", "ok", {{"depositId", "D7"}, {"payId", "P7"}, {"payStatus", "0"}}));
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/queryDepositOrderPayStatus"),
                    FakeReply::envelope("00", "ok", {{"payStatus", "0"}}));
    const QPointer<CashWaitPayDialogState> wait = placeInCash();
    ASSERT_TRUE(wait);
    // Second by second, each query answered, until the waiting period is over.
    for (int second = 0; second < 60 && wait && wait->content() != QStringLiteral("timeout"); ++second) {
        ASSERT_TRUE(until([&] { return wait && !wait->queryRunning(); }));
        clock.advance(1000);
    }
    ASSERT_TRUE(wait && wait->content() == QStringLiteral("timeout"));
    EXPECT_TRUE(f->paying()) << "the tiles wait while the dialog is open";
    settle();
    ASSERT_TRUE(tap(QStringLiteral("cashWaitPayTimeoutClose")));
    ASSERT_TRUE(until([&] { return dialogs(QStringLiteral("CashWaitPayDialog")).isEmpty(); }));
    ASSERT_TRUE(until([&] { return !f->paying(); })) << "the form takes the next attempt";
    EXPECT_EQ(f->phone()->text(), QStringLiteral("13912345678")) << "the entries stay";
    EXPECT_EQ(f->amount()->text(), QStringLiteral("20"));
    EXPECT_FALSE(toasts.messages().contains(
        Messages::text(QStringLiteral("earnest_money_receive_success_tips"), {Messages::text("earnest_money_deposit_title")})));
    ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyPayType_0")));
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("ReceiveEarnestMoneyConfirmDialog")).isEmpty(); }));
    ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyConfirmCancel")));
    ASSERT_TRUE(until([&] { return !f->paying(); }));
    EXPECT_EQ(server.requestsTo(placePath).size(), 1);
    OverlayManager::instance().closeAll();
    noWarnings();
    closeRoot();
}

// A placing whose answer may hide a payment (lost, unreadable, a success without a known pay
// status): the form waits in the cash waiting dialog, which asks by the request id. Closed at its
// time-out with nothing known, the form still places nothing: each tap asks the server about that
// payment instead (and says so while the server cannot tell), and the entries stay until the
// server says; a payment it then reports paid is received once.
TEST_F(ReceiveDepositFlowTest, aPlacingThatMayHideAPaymentHoldsTheFormUntilTheServerSays)
{
    const QString queryPath = QStringLiteral("shop/tessaryBusi/v1/queryDepositOrderPayStatus");
    struct Case {
        const char *name;
        FakeReply answer;
    };
    const Case cases[] = {
        {"lost", FakeReply::drop()},
        {"unreadable", FakeReply::text("<html><body>502 Bad Gateway</body></html>")},
        {"without a pay status", FakeReply::envelope("00", "ok")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReceiveEarnestMoneyMainState *f = openFilledForm();
        ASSERT_NE(f, nullptr);
        RecordingToastPresenter toasts;
        server.setReply(placePath, c.answer);
        // The server cannot tell yet.
        server.setReply(queryPath, FakeReply::withStatus(503));
        const QPointer<CashWaitPayDialogState> wait = placeInCash();
        ASSERT_TRUE(wait);
        ASSERT_TRUE(until([&] { return server.requestsTo(queryPath).size() >= 1; }));
        const TableJson asked = TableJson::parse(server.requestsTo(queryPath).first().body.toStdString());
        const std::string requestPayId = lastBody(placePath)["requestPayId"].get<std::string>();
        EXPECT_EQ(asked["requestPayId"], requestPayId) << "asked by the request id";
        for (int second = 0; second < 60 && wait && wait->content() != QStringLiteral("timeout"); ++second) {
            ASSERT_TRUE(until([&] { return wait && !wait->queryRunning(); }));
            clock.advance(1000);
        }
        ASSERT_TRUE(wait && wait->content() == QStringLiteral("timeout"));
        settle();
        ASSERT_TRUE(tap(QStringLiteral("cashWaitPayTimeoutClose")));
        ASSERT_TRUE(until([&] { return dialogs(QStringLiteral("CashWaitPayDialog")).isEmpty() && !f->paying(); }));

        // A tap asks about the payment and places nothing; the server still cannot tell.
        const qsizetype queries = server.requestsTo(queryPath).size();
        ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyPayType_0")));
        ASSERT_TRUE(until([&] { return server.requestsTo(queryPath).size() == queries + 1 && !f->paying(); }));
        EXPECT_TRUE(dialogs(QStringLiteral("ReceiveEarnestMoneyConfirmDialog")).isEmpty()) << "no new attempt starts";
        EXPECT_EQ(server.requestsTo(placePath).size(), 1);
        ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("AlertControllerDialog")).isEmpty(); }));
        DialogActions *alert = qobject_cast<DialogActions *>(dialogs(QStringLiteral("AlertControllerDialog"))
                                                                 .last()
                                                                 .arguments.value(QStringLiteral("actions"))
                                                                 .value<QObject *>());
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->texts().value(QStringLiteral("message")).toString(), Messages::text("money_action_unclear_unknown"));
        EXPECT_EQ(f->amount()->text(), QStringLiteral("20")) << "the entries stay";
        AppNavigator::instance().closeDialog(dialogs(QStringLiteral("AlertControllerDialog")).last().id);

        // The server now says it was paid: the next tap learns it, and the deposit is received once.
        server.setReply(queryPath, FakeReply::envelope("00", "ok", {{"depositId", "D8"}, {"payId", "P8"}, {"payStatus", "2"}}));
        ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyPayType_0")));
        ASSERT_TRUE(until([&] { return server.requestsTo(queryPath).size() == queries + 2 && !f->paying(); }));
        ASSERT_TRUE(until([&] { return f->amount()->text().isEmpty(); })) << "received: the form empties";
        EXPECT_EQ(toasts.messages().count(Messages::text(QStringLiteral("earnest_money_receive_success_tips"),
                                                         {Messages::text("earnest_money_deposit_title")})),
                  1);
        EXPECT_EQ(server.requestsTo(placePath).size(), 1);
        EXPECT_TRUE(MoneyActionBook::all().isEmpty()) << "the kept record goes with the known outcome";

        // Free again: the next tap starts a new attempt.
        f->phone()->setText(QStringLiteral("13912345678"));
        f->amount()->setText(QStringLiteral("5"));
        ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyPayType_0")));
        ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("ReceiveEarnestMoneyConfirmDialog")).isEmpty(); }));
        ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyConfirmCancel")));
        ASSERT_TRUE(until([&] { return !f->paying(); }));
        OverlayManager::instance().closeAll();
        noWarnings();
        closeRoot();
        server.clearRequests();
    }
}

// The checks before anything is asked, through the real form: each stops with its toast and
// leaves the entries; a sound form posts the amount in fen.
TEST_F(ReceiveDepositFlowTest, theFormChecksItsEntriesBeforeAReceipt)
{
    openDeposits();
    ASSERT_FALSE(HasFatalFailure());
    RecordingToastPresenter toasts;
    ReceiveEarnestMoneyMainState *f = form();
    ASSERT_NE(f, nullptr);
    struct Case {
        const char *name;
        const char *dial;
        const char *phone;
        const char *amount;
        QString toast;
    };
    const Case cases[] = {
        {"+852 with 7 digits", "852", "9123456", "10", Messages::text(QStringLiteral("inputMaxPhoneNumToast"), {"8"})},
        {"+86 with 10 digits", "86", "1391234567", "10", Messages::text(QStringLiteral("inputMaxPhoneNumToast"), {"11"})},
        {"+44 without a phone", "44", "", "10", Messages::text("earnest_money_phone_number_error")},
        {"an amount of 0.00", "44", "12345", "0.00", Messages::text("earnest_money_amount_error_tips")},
        {"no amount", "44", "12345", "", Messages::text("earnest_money_amount_error_tips")},
    };
    const QVariantList rows = [] {
        QVariantList out;
        for (const auto &c : countries())
            out << QJsonDocument::fromJson(QByteArray::fromStdString(c.dump())).object().toVariantMap();
        return out;
    }();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        toasts.toasts.clear();
        for (const QVariant &row : rows)
            if (row.toMap().value("countryDialCode").toString() == QLatin1String(c.dial))
                f->chooseCountry(row.toMap());
        f->phone()->setText(QString::fromLatin1(c.phone));
        f->amount()->setText(QString::fromLatin1(c.amount));
        ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyPayType_0")));
        ASSERT_TRUE(until([&] { return !f->paying(); }));
        EXPECT_EQ(toasts.messages(), QStringList{c.toast});
        EXPECT_EQ(f->phone()->text(), QString::fromLatin1(c.phone)) << "the entries stay";
        EXPECT_TRUE(dialogs(QStringLiteral("ReceiveEarnestMoneyConfirmDialog")).isEmpty());
    }
    EXPECT_TRUE(server.requestsTo(placePath).isEmpty());

    // 6.75 posts 675; a declined confirmation posts nothing.
    f->amount()->setText(QStringLiteral("6.75"));
    ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyPayType_0")));
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("ReceiveEarnestMoneyConfirmDialog")).isEmpty(); }));
    ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyConfirmCancel")));
    ASSERT_TRUE(until([&] { return !f->paying(); }));
    EXPECT_TRUE(server.requestsTo(placePath).isEmpty());
    server.setReply(placePath, FakeReply::envelope("00", "ok", {{"payStatus", "3"}}));
    ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyPayType_0")));
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("ReceiveEarnestMoneyConfirmDialog")).isEmpty(); }));
    ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyConfirmOk")));
    ASSERT_TRUE(until([&] { return !server.requestsTo(placePath).isEmpty() && !f->paying(); }));
    EXPECT_EQ(lastBody(placePath)["amount"], 675);
    EXPECT_EQ(f->amount()->text(), QStringLiteral("6.75")) << "not received: the entries stay";
    OverlayManager::instance().closeAll();
    noWarnings();
    closeRoot();
}

// The phone and amount keypads take the physical keyboard while they are open, as their keys do,
// and open beside their field: the fields below stay free to be tapped.
TEST_F(ReceiveDepositFlowTest, theKeypadsTakeThePhysicalKeyboardAndLeaveTheNextFieldFree)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        const QString suffix = openDepositsIn(lang, country);
        ASSERT_FALSE(HasFatalFailure());
        ReceiveEarnestMoneyMainState *f = form();
        ASSERT_NE(f, nullptr);
        struct Case {
            const char *field;
            const char *keys;
            TextEditingController *typedInto;
            const char *below; // a field under this one, or none
        };
        const Case cases[] = {
            {"receiveEarnestMoneyPhone", "13800138000", f->phone(), "receiveEarnestMoneyName"},
            {"receiveEarnestMoneyAmount", "12.5", f->amount(), nullptr},
        };
        // The cashier types the name first: its field holds the keyboard until a keypad opens.
        ASSERT_TRUE(harness->typeText(onScreen(QStringLiteral("receiveEarnestMoneyName")), QStringLiteral("Wang")));
        EXPECT_EQ(f->customerName()->text(), QStringLiteral("Wang"));
        for (const Case &c : cases) {
            SCOPED_TRACE(c.field);
            ASSERT_TRUE(tap(QString::fromLatin1(c.field)));
            ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("customNumericKeyboard")) != nullptr; }));
            settle();
            for (const char ch : std::string(c.keys))
                QTest::keyClick(harness->window(), ch);
            settle();
            EXPECT_EQ(c.typedInto->text(), QString::fromLatin1(c.keys));
            EXPECT_EQ(f->customerName()->text(), QStringLiteral("Wang")) << "the keys went to the name";
            QQuickItem *keypad = onScreen(QStringLiteral("customNumericKeyboard"));
            ASSERT_NE(keypad, nullptr);
            const QRectF pad = keypad->mapRectToScene(QRectF(0, 0, keypad->width(), keypad->height()));
            QQuickItem *field = onScreen(QString::fromLatin1(c.field));
            ASSERT_NE(field, nullptr);
            const QRectF own = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
            EXPECT_FALSE(pad.intersects(own)) << "the keypad leaves its own field in sight";
            QQuickItem *dial = onScreen(QStringLiteral("receiveEarnestMoneyDialCode"));
            ASSERT_NE(dial, nullptr);
            EXPECT_FALSE(pad.intersects(dial->mapRectToScene(QRectF(0, 0, dial->width(), dial->height()))))
                << "the keypad leaves the dial code in sight";
            if (c.below) {
                QQuickItem *next = onScreen(QString::fromLatin1(c.below));
                ASSERT_NE(next, nullptr);
                const QRectF nextRow = next->mapRectToScene(QRectF(0, 0, next->width(), next->height()));
                // Where the next field's entry sits: its right-hand part, under this field.
                const QRectF entry(own.left(), nextRow.top(), own.width(), nextRow.height());
                EXPECT_FALSE(pad.intersects(entry)) << "the keypad covers the next field";
                picture(QStringLiteral("receive_phone_keypad") + suffix);
            }
            harness->pressKey(Qt::Key_Escape);
            ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("customNumericKeyboard")) == nullptr; }));
        }
        noWarnings();
        closeRoot();
    }
}

// The records tab through the route's real binding and the real gate: refused, it slides back and
// nothing is refreshed; granted, it stays and asks for a fresh list; the entries of the receive
// tab survive the visit.
TEST_F(ReceiveDepositFlowTest, theRecordsTabOpensOnlyWithItsRight)
{
    for (const bool granted : {false, true}) {
        SCOPED_TRACE(granted ? "granted" : "refused");
        if (granted)
            grant({"chargeDeposit", "queryDeposit"});
        else
            grant({"chargeDeposit"});
        StaffPermissionManager::instance().clearData();
        openDeposits();
        ASSERT_FALSE(HasFatalFailure());
        form()->remark()->setText(QStringLiteral("包间"));
        QSignalSpy refreshed(tabs(), &EarnestMoneyMainState::recordsRefreshRequested);
        ASSERT_TRUE(tap(QStringLiteral("earnestMoneyMainTab_1")));
        if (!granted) {
            ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("staffPermissionView")) != nullptr; }));
            EXPECT_TRUE(tabs()->asking());
            OverlayManager::instance().closeAll();
            ASSERT_TRUE(until([&] { return !tabs()->asking(); }));
            EXPECT_EQ(tabs()->currentIndex(), 0);
            EXPECT_EQ(refreshed.size(), 0);
        } else {
            ASSERT_TRUE(until([&] { return tabs()->currentIndex() == 1 && !tabs()->asking(); }));
            EXPECT_EQ(refreshed.size(), 1);
            ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("earnestMoneyDetailMain")) != nullptr; }));
            ASSERT_TRUE(tap(QStringLiteral("earnestMoneyMainTab_0")));
            ASSERT_TRUE(until([&] { return tabs()->currentIndex() == 0; }));
        }
        EXPECT_EQ(form()->remark()->text(), QStringLiteral("包间"));
        ASSERT_TRUE(tap(QStringLiteral("earnestMoneyMainBack")));
        ASSERT_TRUE(until([&] { return AppNavigator::instance().currentRoute() != depositsRoute; }));
        noWarnings();
        closeRoot();
    }
}

// The table road: a table opened with the deposit button opens the deposit page with the new
// order's id. Back answers false and ordering follows; a paid cash deposit there carries that
// order id, closes the page, and ordering follows too.
TEST_F(ReceiveDepositFlowTest, theDepositPageRightAfterATableOpened)
{
    floorPlanShop(false);
    answerTables(TableJson::array({areaRow("A1", "大厅",
                                           {tableRow("T1", "A01", "0", "A1", {{"peopleNum", 4}}),
                                            tableRow("T5", "A05", "0", "A1", {{"peopleNum", 2}})})}));
    server.setReply("shop/shopManage/v1/shopDetailByTableId", FakeReply::envelope("00", "ok", {{"detail", TableJson::object()}}));
    ShopBusiConfigDto config = UserInfoManager::instance().shopBusiConfigDto().value_or(ShopBusiConfigDto());
    config.isOpenDeposit = QStringLiteral("1");
    config.depositRequiredOpenTable = QStringLiteral("1");
    UserInfoManager::instance().setShopBusiConfigDto(config);
    grant({"tableOpen", "chargeDeposit", "queryDeposit"});
    struct Case {
        const char *lang;
        const char *country;
        const char *table;
        const char *orderId;
        bool pays;
    };
    for (const Case &c : {Case{"zh", "CN", "A01", "B1", false}, Case{"en", "US", "A05", "B5", true}}) {
        SCOPED_TRACE(c.table);
        const QString suffix = QStringLiteral("_%1_%2").arg(QString::fromLatin1(c.lang), QString::fromLatin1(c.country));
        language(c.lang, c.country);
        server.setReply("shop/tessaryBusi/v1/openTableV2", FakeReply::envelope("00", "ok", {{"busiOrderId", c.orderId}}));
        loadRoot();
        enterTableScreen();
        settle();
        ASSERT_TRUE(tap(QStringLiteral("tableCard_") + QString::fromLatin1(c.table)));
        settle();
        QQuickItem *field = onScreen(QStringLiteral("tableOpenGuestField"));
        ASSERT_TRUE(field);
        field->forceActiveFocus();
        harness->pressKey(Qt::Key_Backspace);
        QTest::keyClick(harness->window(), '2');
        ASSERT_TRUE(tap(QStringLiteral("tableOpenDeposit")));
        const QString route = QStringLiteral("/tableOpenReceiveEarnestMoneyMain");
        ASSERT_TRUE(until([&] { return AppNavigator::instance().currentRoute() == route; }));
        ASSERT_TRUE(until([&] { return form() && !pageSliding(QStringLiteral("tableOpenReceiveEarnestMoneyMain")); }));
        EXPECT_EQ(form()->busiOrderIdText(), QString::fromLatin1(c.orderId));
        EXPECT_TRUE(form()->fromTableOpen());
        picture(QStringLiteral("table_open") + suffix);
        if (!c.pays) {
            ASSERT_TRUE(tap(QStringLiteral("tableOpenReceiveEarnestMoneyBack")));
        } else {
            form()->phone()->setText(QStringLiteral("13912345678"));
            form()->amount()->setText(QStringLiteral("50"));
            server.setReply(placePath, FakeReply::envelope("00", "ok", {{"payStatus", "2"}}));
            ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyPayType_0")));
            ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("ReceiveEarnestMoneyConfirmDialog")).isEmpty(); }));
            ASSERT_TRUE(tap(QStringLiteral("receiveEarnestMoneyConfirmOk")));
            ASSERT_TRUE(until([&] { return !server.requestsTo(placePath).isEmpty(); }));
            EXPECT_EQ(lastBody(placePath)["busiOrderId"], c.orderId);
            EXPECT_EQ(lastBody(placePath)["amount"], 5000);
        }
        ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/afterOrderMeal"); }));
        // The ordering page has passed its service-fee step: one shop detail for the opening.
        ASSERT_TRUE(until([] { return AfterShoppingTrolleyLogic::to() && AfterShoppingTrolleyLogic::to()->tableStatus; }));
        settle();
        EXPECT_EQ(server.requestsTo(QStringLiteral("shop/shopManage/v1/shopDetailByTableId")).size(), c.pays ? 2 : 1)
            << "one shop detail an opening";
        noWarnings();
        closeRoot();
    }
}
