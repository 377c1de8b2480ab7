// The refund and transfer dialogs of the deposit records, opened through their openers on the
// dialog stage with the deposits' own wiring and the fake merchant server: the refund request for each
// extent and route, the keypad's cap at the balance, the checks before sending, the routes a
// deposit offers, the reload after a success, and the pictures of both dialogs.
#include "dialog_stage_fixture.h"

#include "module/earnest_money/detail/earnest_money_detail_view_model.h"
#include "module/earnest_money/earnest_money_consumption_utils.h"
#include "pub/ext/money_unit.h"
#include "pub/widget/dialog/request_loading.h"
#include "pub/widget/navigation/controller_registry.h"

namespace earnest_money_detail_alert_views_test {

using Json = nlohmann::ordered_json;
const QString kList = QStringLiteral("shop/tessaryBusi/v1/listDeposit");
const QString kDetail = QStringLiteral("shop/tessaryBusi/v1/queryDepositDetail");
const char *const kRefund = "shop/tessaryBusi/v1/refundDeposit";
const char *const kTransfer = "shop/tessaryBusi/v1/transferDeposit";
// The owner under which the tests put the records' view model, as the deposits page does.
constexpr int kPageOwner = 9127;

FakeReply listOf(std::initializer_list<const char *> ids)
{
    Json rows = Json::array();
    for (const char *id : ids)
        rows.push_back({{"depositId", id}, {"depositNo", std::string("DJ-") + id}, {"remainAmount", 4600}, {"status", "1"}});
    return FakeReply::envelope("00", "ok", {{"rows", rows}, {"total", rows.size()}});
}

// A deposit of 4600 fen left, paid by `methodCode` (none: no code in the payment entry).
FakeReply detailOf(const char *depositNo, const char *type, std::optional<const char *> methodCode)
{
    Json payment = {{"detailTypeCode", "1"}, {"amount", 5000}, {"method", "微信支付"}};
    if (methodCode)
        payment["methodCode"] = *methodCode;
    return FakeReply::envelope("00", "ok",
                               {{"baseInfo", {{"depositNo", depositNo}, {"type", type}, {"status", "1"}, {"remainAmount", 4600}}},
                                {"depositDetailList", Json::array({payment})}});
}

class DepositAlertsTest : public FeatureStageTest {
protected:
    DepositAlertsTest() : FeatureStageTest("earnest_money") {}
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
    }
    void TearDown() override
    {
        ControllerRegistry::instance().releaseOwner(kPageOwner);
        MoneyUnit::setAutoMoneyUnitProvider({});
        FeatureStageTest::TearDown();
    }
    // The records as the page shows them: the list loaded and its first deposit's detail.
    void openRecords(const char *type = "1", std::optional<const char *> methodCode = "3", const char *language = "zh",
                     const char *country = "CN")
    {
        load(language, country);
        ControllerRegistry &registry = ControllerRegistry::instance();
        registry.releaseOwner(kPageOwner);
        registry.put(QString::fromLatin1(EarnestMoneyDetailViewModel::typeName), QString(), kPageOwner);
        vm = EarnestMoneyDetailViewModel::to();
        ASSERT_NE(vm, nullptr);
        server.setReply(kList, listOf({"D1", "D2"}));
        server.setReply(kDetail, detailOf("DJ-2025", type, methodCode));
        vm->refresh();
        ASSERT_TRUE(until([&] { return vm->hasDetail(); }));
    }
    std::shared_ptr<EntryOutcome> openRefund()
    {
        auto out = std::make_shared<EntryOutcome>();
        const QString paymentName = vm->offerRefundRoutes();
        runVoidEntry(EarnestMoneyUtils::showRefundEarnestMoneyDialog(paymentName, vm), out);
        EXPECT_TRUE(shown("earnestMoneyDetailRefund"));
        // The dialog works on the records it was opened from.
        EXPECT_EQ(harness->find(QStringLiteral("earnestMoneyDetailRefund"))->property("pageLogic").value<QObject *>(), vm);
        return out;
    }
    std::shared_ptr<EntryOutcome> openForward()
    {
        auto out = std::make_shared<EntryOutcome>();
        runVoidEntry(EarnestMoneyUtils::showForwardEarnestMoneyDialog(vm), out);
        EXPECT_TRUE(shown("earnestMoneyDetailForward"));
        EXPECT_EQ(harness->find(QStringLiteral("earnestMoneyDetailForward"))->property("pageLogic").value<QObject *>(), vm);
        return out;
    }
    void typeAmount(const QString &keys)
    {
        tap("earnestMoneyDetailRefundAmount");
        ASSERT_TRUE(shown("customNumericKeyboard"));
        for (const QChar c : keys)
            tap(qPrintable(QStringLiteral("numKey_") + c));
    }
    void closeKeypad()
    {
        QQuickItem *keypad = harness->find(QStringLiteral("customNumericKeyboard"));
        ASSERT_NE(keypad, nullptr);
        QTest::keyClick(harness->window(), Qt::Key_Escape);
        ASSERT_TRUE(gone("customNumericKeyboard"));
    }
    void setReason(const QString &text)
    {
        QQuickItem *field = harness->find(QStringLiteral("earnestMoneyDetailRefundReason"));
        ASSERT_NE(field, nullptr);
        field->setProperty("text", text);
        harness->processEvents();
    }
    QStringList chips(const char *prefix)
    {
        QStringList out;
        for (int i = 0; QQuickItem *chip = harness->find(QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(i)); ++i)
            out << (chip->property("chosen").toBool() ? QStringLiteral("*") : QString())
                       + chip->childItems().first()->property("text").toString();
        return out;
    }
    QString amountShown() const
    {
        QQuickItem *amount = harness->find(QStringLiteral("earnestMoneyDetailRefundAmount"));
        return amount ? amount->childItems().first()->property("text").toString() : QStringLiteral("<missing>");
    }
    qsizetype listRequests() const { return server.requestsTo(kList).size(); }

    EarnestMoneyDetailViewModel *vm = nullptr;
};

// On a balance of 4600 fen: what each extent and route sends, the keypad's cap at the balance,
// and the reload that follows each success.
TEST_F(DepositAlertsTest, eachRefundSendsItsExtentRouteAndAmount)
{
    struct Case {
        const char *name;
        std::optional<const char *> methodCode;
        int type;  // 0 partial, 1 full
        int route; // chip index
        const char *keys;
        const char *shownAmount;
        const char *body;
    };
    const Case cases[] = {
        {"partial, cash of a cash deposit", "1", 0, 0, "23.45", "23.45",
         R"({"depositId":"D1","refundAll":"0","refundType":"2","refundAmount":2345,"refundReason":"moving"})"},
        {"partial, the whole balance, original route", "3", 0, 0, "46", "46",
         R"({"depositId":"D1","refundAll":"0","refundType":"1","refundAmount":4600,"refundReason":"moving"})"},
        {"one fen over the balance is refused", "3", 0, 1, "46.01", "46.0",
         R"({"depositId":"D1","refundAll":"0","refundType":"2","refundAmount":4600,"refundReason":"moving"})"},
        {"a trailing point goes", std::nullopt, 0, 1, "12.", "12",
         R"({"depositId":"D1","refundAll":"0","refundType":"2","refundAmount":1200,"refundReason":"moving"})"},
        {"a third decimal is not taken; a digit after a leading 0 neither", "3", 0, 1, "0.505", "0.50",
         R"({"depositId":"D1","refundAll":"0","refundType":"2","refundAmount":50,"refundReason":"moving"})"},
        {"full, original route", "3", 1, 0, "", "",
         R"({"depositId":"D1","refundAll":"1","refundType":"1","refundAmount":null,"refundReason":"moving"})"},
    };
    server.setReply(QString::fromLatin1(kRefund), FakeReply::envelope("00", "ok"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openRecords("1", c.methodCode);
        const auto out = openRefund();
        tap(qPrintable(QStringLiteral("refundTypeChip%1").arg(c.type)));
        tap(qPrintable(QStringLiteral("refundRouteChip%1").arg(c.route)));
        if (c.type == 0) {
            typeAmount(QString::fromLatin1(c.keys));
            closeKeypad();
            EXPECT_EQ(amountShown(), QString::fromLatin1(c.shownAmount));
        } else {
            EXPECT_FALSE(harness->find(QStringLiteral("earnestMoneyDetailRefundAmountRow"))->isVisible());
            EXPECT_EQ(textOf("earnestMoneyDetailRefundFooter"), Messages::text("earnest_money_detail_list_detail_alert_refund_amount1_title")
                                                                    + QStringLiteral("：￥46.00"));
        }
        setReason(QStringLiteral("moving"));
        const qsizetype reloadsBefore = listRequests();
        tap("earnestMoneyDetailRefundConfirm");
        ASSERT_TRUE(closed(out));
        EXPECT_EQ(lastBody(kRefund).dump(), std::string(c.body));
        ASSERT_TRUE(until([&] { return listRequests() == reloadsBefore + 1; })) << "the list is reloaded";
        ASSERT_TRUE(until([&] { return !vm->refresher()->busy(); }));
        EXPECT_EQ(vm->selectedIndex(), 0);
    }
    const QString overLimit = Messages::fill(Messages::text("earnest_money_detail_list_detail_alert_refund_amount_error"),
                                             {Messages::text("earnest_money_deposit_title")});
    EXPECT_EQ(toastTexts().count(overLimit), 1) << "only the key past the balance toasts";
}

// What stops a refund before it is sent, the reason's limit, a refusal that keeps the dialog, and
// a confirm that waits for its reply.
TEST_F(DepositAlertsTest, checksBeforeSendingAndARefusalKeepTheDialog)
{
    openRecords("2");
    const auto out = openRefund();
    EXPECT_EQ(textOf("earnestMoneyDetailRefundTitle"),
              Messages::fill(Messages::text("earnest_money_detail_list_detail_refund"), {Messages::text("earnest_money_earnest_title")}));
    tap("earnestMoneyDetailRefundConfirm");
    EXPECT_TRUE(toastTexts().contains(Messages::text("earnest_money_detail_list_detail_alert_refund_amount_empty")));
    typeAmount(QStringLiteral("5"));
    closeKeypad();
    tap("earnestMoneyDetailRefundConfirm");
    EXPECT_TRUE(toastTexts().contains(Messages::text("earnest_money_detail_list_detail_alert_refund_reason_empty")));
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kRefund)).isEmpty());

    // Switching to full and back starts from an empty amount.
    tap("refundTypeChip1");
    tap("refundTypeChip0");
    EXPECT_EQ(amountShown(), QString());
    typeAmount(QStringLiteral("5"));
    closeKeypad();

    setReason(QString(120, u'因'));
    EXPECT_EQ(textOf("earnestMoneyDetailRefundReason").size(), 100);

    server.enqueueReply(QString::fromLatin1(kRefund), FakeReply::held(FakeReply::envelope("E7", "deposit is locked")));
    const qsizetype reloadsBefore = listRequests();
    tap("earnestMoneyDetailRefundConfirm");
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    EXPECT_FALSE(harness->find(QStringLiteral("earnestMoneyDetailRefundConfirm"))->isEnabled()) << "waits for the reply";
    server.releaseHeld();
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("earnestMoneyDetailRefundConfirm"))->isEnabled(); }));
    EXPECT_FALSE(out->done) << "a refusal keeps the dialog";
    EXPECT_TRUE(toastTexts().contains(QStringLiteral("deposit is locked")));
    EXPECT_EQ(listRequests(), reloadsBefore);
    EXPECT_EQ(QString::fromStdString(lastBody(kRefund)["refundReason"].get<std::string>()), QString(100, u'因'));
    EXPECT_EQ(lastBody(kRefund)["refundAmount"], 500);
    tap("earnestMoneyDetailRefundClose");
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(kRefund)).size(), 1) << "the close mark sends nothing";
}

// A partial amount of nothing typed on the keypad is refused as an empty one: the toast asks for
// the amount and nothing is sent.
TEST_F(DepositAlertsTest, aPartialRefundOfNothingAsksForTheAmount)
{
    openRecords("2");
    const auto out = openRefund();
    setReason(QStringLiteral("顾客取消"));
    for (const char *typed : {"0", "0.0", "0.00"}) {
        SCOPED_TRACE(typed);
        tap("refundTypeChip1");
        tap("refundTypeChip0");
        typeAmount(QString::fromLatin1(typed));
        closeKeypad();
        const qsizetype toastsBefore = toastTexts().count(Messages::text("earnest_money_detail_list_detail_alert_refund_amount_empty"));
        tap("earnestMoneyDetailRefundConfirm");
        EXPECT_EQ(toastTexts().count(Messages::text("earnest_money_detail_list_detail_alert_refund_amount_empty")), toastsBefore + 1);
        EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kRefund)).isEmpty());
        EXPECT_FALSE(out->done);
    }
    tap("earnestMoneyDetailRefundClose");
    ASSERT_TRUE(closed(out));
}

// A refund and a transfer are single-flight from the confirm to the answer: with the loading cover
// tapped away and the dialog closed by its mark, the dialogs opened again while the answer is out
// wait for it (their confirm disabled), and a tap on either sends nothing.
TEST_F(DepositAlertsTest, aRefundOutstandingKeepsTheReopenedDialogsWaiting)
{
    openRecords("2");
    auto out = openRefund();
    tap("refundTypeChip1");
    setReason(QStringLiteral("顾客取消"));
    server.setReply(QString::fromLatin1(kRefund), FakeReply::held(FakeReply::envelope("00", "ok")));
    tap("earnestMoneyDetailRefundConfirm");
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    RequestLoading::hideLoading();
    harness->processEvents();
    tap("earnestMoneyDetailRefundClose");
    ASSERT_TRUE(closed(out));

    out = openRefund();
    tap("refundTypeChip1");
    setReason(QStringLiteral("顾客取消"));
    EXPECT_FALSE(harness->find(QStringLiteral("earnestMoneyDetailRefundConfirm"))->isEnabled());
    tap("earnestMoneyDetailRefundConfirm");
    tap("earnestMoneyDetailRefundClose");
    ASSERT_TRUE(closed(out));
    out = openForward();
    tap("earnestMoneyDetailForwardConfirm");
    harness->processEvents();
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kTransfer)).isEmpty());
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(kRefund)).size(), 1);

    const qsizetype reloadsBefore = listRequests();
    server.releaseHeld();
    // The refund taken, the records reload (under their loading cover) and the transfer is free.
    ASSERT_TRUE(harness->waitFor([&] {
        return listRequests() == reloadsBefore + 1 && !vm->refresher()->busy() && !harness->find(QStringLiteral("requestLoading"))
            && harness->find(QStringLiteral("earnestMoneyDetailForwardConfirm"))->isEnabled();
    }));
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(kRefund)).size(), 1);
    tap("earnestMoneyDetailForwardNo");
    ASSERT_TRUE(closed(out));
}

// The payment entry's method code alone decides the routes, in every interface language.
TEST_F(DepositAlertsTest, theRoutesOfferedFollowThePaymentEntrysMethodCode)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        struct Case {
            std::optional<const char *> methodCode;
            bool cashOnly;
        };
        for (const Case c : {Case{"1", true}, Case{"3", false}, Case{std::nullopt, false}}) {
            SCOPED_TRACE(c.methodCode.value_or("none"));
            openRecords("1", c.methodCode, language, country);
            const auto out = openRefund();
            const QString cashLabel = Messages::text("earnest_money_detail_list_detail_refund_method_cash_title");
            const QStringList expected = c.cashOnly ? QStringList{QStringLiteral("*") + cashLabel}
                                                    : QStringList{QStringLiteral("*微信支付"), cashLabel};
            EXPECT_EQ(chips("refundRouteChip"), expected);
            tap("earnestMoneyDetailRefundClose");
            ASSERT_TRUE(closed(out));
        }
    }
}

// A transfer sends the selected deposit and reloads; the cancel button and a refusal send or
// close nothing more.
TEST_F(DepositAlertsTest, aTransferSendsTheSelectedDepositAndReloads)
{
    openRecords();
    vm->selectRow(1);
    ASSERT_TRUE(until([&] { return server.requestsTo(kDetail).size() == 2; }));
    ASSERT_TRUE(until([&] { return vm->hasDetail(); }));
    auto out = openForward();
    tap("earnestMoneyDetailForwardNo");
    ASSERT_TRUE(closed(out));
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kTransfer)).isEmpty());

    server.enqueueReply(QString::fromLatin1(kTransfer), FakeReply::envelope("E2", "not allowed"));
    server.enqueueReply(QString::fromLatin1(kTransfer), FakeReply::envelope("00", "ok"));
    out = openForward();
    const qsizetype reloadsBefore = listRequests();
    tap("earnestMoneyDetailForwardConfirm");
    ASSERT_TRUE(until([&] { return toastTexts().contains(QStringLiteral("not allowed")); }));
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("earnestMoneyDetailForwardConfirm"))->isEnabled(); }));
    EXPECT_FALSE(out->done);
    tap("earnestMoneyDetailForwardConfirm");
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(lastBody(kTransfer), (Json{{"depositId", "D2"}}));
    ASSERT_TRUE(until([&] { return listRequests() == reloadsBefore + 1; }));
    ASSERT_TRUE(until([&] { return !vm->refresher()->busy(); }));
    EXPECT_EQ(vm->selectedIndex(), 0) << "after the reload the first deposit is selected";
}

// The detail of a newly selected row could not be loaded: the detail panel still shows the
// deposit before, and the dialogs show its number and balance. Refund and transfer then act on
// that deposit, not on the row selected in the list.
TEST_F(DepositAlertsTest, refundAndTransferActOnTheDepositShownWhenTheNextDetailFails)
{
    server.setReply(QString::fromLatin1(kRefund), FakeReply::envelope("00", "ok"));
    server.setReply(QString::fromLatin1(kTransfer), FakeReply::envelope("00", "ok"));
    for (const bool refund : {true, false}) {
        SCOPED_TRACE(refund ? "refund" : "transfer");
        openRecords();
        server.enqueueReply(kDetail, FakeReply::envelope("E5", "busy"));
        const qsizetype details = server.requestsTo(kDetail).size();
        vm->selectRow(1);
        ASSERT_TRUE(until([&] { return server.requestsTo(kDetail).size() == details + 1; }));
        ASSERT_EQ(vm->selectedIndex(), 1);
        // A failed detail query changes nothing, so whenever its reply lands the panel keeps D1's.
        ASSERT_TRUE(vm->hasDetail());
        if (refund) {
            const auto out = openRefund();
            EXPECT_TRUE(textOf("earnestMoneyDetailRefundSummaryNo").endsWith(QStringLiteral("：DJ-2025")))
                << textOf("earnestMoneyDetailRefundSummaryNo").toStdString();
            tap("refundTypeChip1");
            setReason(QStringLiteral("moving"));
            tap("earnestMoneyDetailRefundConfirm");
            ASSERT_TRUE(closed(out));
            EXPECT_EQ(QString::fromStdString(lastBody(kRefund)["depositId"].get<std::string>()), QStringLiteral("D1"));
        } else {
            const auto out = openForward();
            tap("earnestMoneyDetailForwardConfirm");
            ASSERT_TRUE(closed(out));
            EXPECT_EQ(lastBody(kTransfer), (Json{{"depositId", "D1"}}));
        }
        ASSERT_TRUE(until([&] { return !vm->refresher()->busy(); }));
    }
}

TEST_F(DepositAlertsTest, pictures)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        openRecords("2", "3", language, country);
        auto out = openRefund();
        typeAmount(QStringLiteral("23.45"));
        closeKeypad();
        setReason(QStringLiteral("Plans changed"));
        snapshotIn("module/earnest_money", "deposit_refund_partial", language, country);
        tap("refundTypeChip1");
        snapshotIn("module/earnest_money", "deposit_refund_full", language, country);
        tap("earnestMoneyDetailRefundClose");
        ASSERT_TRUE(closed(out));

        out = openForward();
        snapshotIn("module/earnest_money", "deposit_transfer", language, country);
        tap("earnestMoneyDetailForwardNo");
        ASSERT_TRUE(closed(out));
    }
}

} // namespace earnest_money_detail_alert_views_test
