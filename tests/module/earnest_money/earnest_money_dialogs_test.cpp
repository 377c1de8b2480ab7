// The deposit dialogs of the checkouts, opened by the deposit entry points on the dialog stage with
// the deposits' own wiring and the fake merchant server: the search, the list, the confirmation with
// its binding, the rest refund with its methods, the revoke warning; and their pictures.
#include "dialog_stage_fixture.h"

#include "module/earnest_money/earnest_money_consumption_utils.h"
#include "module/checkout_rows/checkout_deposit_hooks.h"
#include "module/earnest_money/earnest_money_consumption_view_model.h"
#include "utils/common_utils.h"
#include "pub/ext/money_unit.h"
#include "pub/widget/dialog/dialog_registry.h"
#include "pub/widget/navigation/routers.h"
#include "shared_process.h"

namespace earnest_money_dialogs_test {

using Json = nlohmann::ordered_json;
const QString kSearch = QStringLiteral("shop/tessaryBusi/v1/queryDepositListInPay");
const QString kBind = QStringLiteral("shop/tessaryBusi/v1/orderBindDeposit");

Json deposit(int n, qint64 remain)
{
    const std::string id = std::to_string(n);
    return {{"depositId", "D" + id}, {"depositNo", "DJ2026122800" + id}, {"customerPhoneCountryDialCode", "86"},
            {"customerPhoneNo", "1391234567" + id}, {"customerName", n % 2 ? "王芳" : "Li Lei"},
            {"paperVoucherNo", n == 2 ? "" : "P-88" + id}, {"totalAmount", remain}, {"remainAmount", remain},
            {"createTime", 1766899200000}, {"depositPayType", "2"}, {"depositPaymentName", "微信 WeChat"}};
}

// The entry points answer a plain flag.
QCoro::Task<> runFlag(QCoro::Task<bool> task, std::shared_ptr<EntryOutcome> out)
{
    const bool value = co_await std::move(task);
    out->value = QVariant(value);
    out->done = true;
}

FakeReply hits(std::initializer_list<Json> rows) { return FakeReply::envelope("00", "ok", {{"rows", Json(rows)}}); }

TessaryDepositList entry(std::optional<qint64> remain, std::optional<qint64> deducted, const char *payType = "2")
{
    TessaryDepositList d;
    d.depositId = QStringLiteral("D9");
    d.depositNo = QStringLiteral("DJ202612280099");
    d.remainAmount = remain;
    d.deductedAmount = deducted;
    d.depositPayType = QString::fromLatin1(payType);
    d.depositPaymentName = QStringLiteral("现金支付");
    return d;
}

class EarnestMoneyDialogsTest : public FeatureStageTest {
protected:
    EarnestMoneyDialogsTest() : FeatureStageTest("earnest_money") {}
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        // Money shows with its two decimals.
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
        EarnestMoneyConsumptionViewModel::instance().resetForTest();
    }
    void TearDown() override
    {
        EarnestMoneyConsumptionViewModel::instance().resetForTest();
        MoneyUnit::setAutoMoneyUnitProvider({});
        FeatureStageTest::TearDown();
    }
    static const EarnestMoneyConsumptionState &state() { return EarnestMoneyConsumptionViewModel::instance().state(); }
    void typeOnKeypad(const QString &digits)
    {
        for (const QChar c : digits)
            tap(qPrintable(QStringLiteral("confirmPadKey_") + c));
    }
    std::shared_ptr<EntryOutcome> consume(qint64 remain, const char *order, bool isQuickMeal)
    {
        auto out = std::make_shared<EntryOutcome>();
        runFlag(EarnestMoneyConsumptionUtils::earnestMoneyConsumption(remain, QString::fromLatin1(order), isQuickMeal), out);
        return out;
    }
    std::shared_ptr<EntryOutcome> refund(QList<TessaryDepositList> deposits)
    {
        auto out = std::make_shared<EntryOutcome>();
        runFlag(EarnestMoneyConsumptionUtils::earnestMoneyConsumptionRefund(std::move(deposits)), out);
        return out;
    }
    QStringList chipTexts()
    {
        QStringList out;
        for (int i = 0; QQuickItem *chip = harness->find(QStringLiteral("refundMethodChip%1").arg(i)); ++i)
            out << (chip->property("chosen").toBool() ? QStringLiteral("*") : QString())
                       + chip->childItems().first()->property("text").toString();
        return out;
    }
};

// Two hits: the search goes out as typed, the list shows both, a tap picks the second; the
// confirmation shows what the order takes from it; a refused binding keeps the confirmation open
// and the second press binds.
TEST_F(EarnestMoneyDialogsTest, searchPickConfirmAndBind)
{
    load();
    server.setReply(kSearch, hits({deposit(1, 10000), deposit(2, 3000)}));
    server.enqueueReply(kBind, FakeReply::envelope("99", "deposit is used"));
    server.setReply(kBind, FakeReply::envelope("00", "ok"));
    const auto out = consume(8000, "B12", false);
    ASSERT_TRUE(shown("earnestMoneyOrderSearch"));
    tap("confirmPadKey_queRen");
    EXPECT_TRUE(toastTexts().contains(Messages::text("earnest_money_search_order_input_empty_hint")));
    EXPECT_TRUE(server.requestsTo(kSearch).isEmpty());
    typeOnKeypad(QStringLiteral("1391"));
    EXPECT_EQ(textOf("earnestMoneyOrderSearchInput"), QStringLiteral("1391"));
    tap("confirmPadKey_queRen");
    ASSERT_TRUE(shown("earnestMoneyOrderList"));
    EXPECT_EQ(lastBody("shop/tessaryBusi/v1/queryDepositListInPay"), (Json{{"searchParam", "1391"}}));
    ASSERT_TRUE(shown("earnestMoneyOrderListCard1"));
    tap("earnestMoneyOrderListCard1");
    ASSERT_TRUE(shown("earnestMoneyConsumption"));
    EXPECT_EQ(state().depositInPayModel->depositId, QStringLiteral("D2"));
    EXPECT_EQ(textOf("earnestMoneyConsumptionAmount"), QStringLiteral("￥30.00"));
    EXPECT_EQ(textOf("depositCardBalance"), QStringLiteral("￥30.00"));

    tap("earnestMoneyConsumptionConfirm");
    ASSERT_TRUE(until([&] { return server.requestsTo(kBind).size() == 1; }));
    harness->processEvents();
    EXPECT_TRUE(harness->find(QStringLiteral("earnestMoneyConsumption")) != nullptr) << "a refused binding keeps it open";
    EXPECT_FALSE(out->done);
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("earnestMoneyConsumptionConfirm"))->isEnabled(); }));
    tap("earnestMoneyConsumptionConfirm");
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(out->value, QVariant(true));
    EXPECT_EQ(lastBody("shop/tessaryBusi/v1/orderBindDeposit"), (Json{{"busiOrderId", "B12"}, {"depositId", "D2"}}));
    EXPECT_TRUE(gone("earnestMoneyConsumption"));
}

// One hit skips the list; the confirmation shows the smaller of the balance and what is due; with
// the caller binding, the button only confirms. No hit toasts and ends; closing ends with false.
TEST_F(EarnestMoneyDialogsTest, aSingleHitSkipsTheListAndTheAmountIsTheSmaller)
{
    load();
    struct Case {
        qint64 balance;
        const char *shown;
    };
    for (const Case c : {Case{3000, "￥30.00"}, Case{10000, "￥80.00"}}) {
        SCOPED_TRACE(c.balance);
        server.setReply(kSearch, hits({deposit(3, c.balance)}));
        const auto out = consume(8000, "", true);
        ASSERT_TRUE(shown("earnestMoneyOrderSearch"));
        typeOnKeypad(QStringLiteral("88"));
        tap("confirmPadKey_queRen");
        ASSERT_TRUE(shown("earnestMoneyConsumption"));
        EXPECT_EQ(harness->find(QStringLiteral("earnestMoneyOrderList")), nullptr);
        EXPECT_EQ(textOf("earnestMoneyConsumptionAmount"), QString::fromUtf8(c.shown));
        tap("earnestMoneyConsumptionConfirm");
        ASSERT_TRUE(closed(out));
        EXPECT_EQ(out->value, QVariant(true));
    }
    EXPECT_TRUE(server.requestsTo(kBind).isEmpty()) << "the fast checkouts bind themselves";

    server.setReply(kSearch, hits({}));
    auto out = consume(8000, "B1", false);
    ASSERT_TRUE(shown("earnestMoneyOrderSearch"));
    typeOnKeypad(QStringLiteral("7"));
    tap("confirmPadKey_queRen");
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(out->value, QVariant(false));
    EXPECT_TRUE(toastTexts().contains(Messages::text("earnest_money_consumption_valid_deposit_order_title")));
    EXPECT_FALSE(state().depositInPayModel.has_value());

    out = consume(8000, "B1", false);
    ASSERT_TRUE(shown("earnestMoneyOrderSearch"));
    tap("earnestMoneyOrderSearchClose");
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(out->value, QVariant(false));
}

// The check before finishing: what blocks, what passes without a dialog, and which methods the
// rest refund offers.
TEST_F(EarnestMoneyDialogsTest, theRefundCheckBeforeFinishing)
{
    using Outcome = EarnestMoneyConsumptionUtils::RefundCheck::Outcome;
    struct Case {
        const char *name;
        QList<TessaryDepositList> deposits;
        Outcome outcome;
        int entry;
    };
    const Case cases[] = {
        {"empty", {}, Outcome::none, -1},
        {"one without a deduction", {entry(5000, std::nullopt), entry(5000, 3000)}, Outcome::blocked, -1},
        {"a zero deduction", {entry(5000, 0)}, Outcome::blocked, -1},
        {"used up", {entry(4200, 4200)}, Outcome::usedUp, -1},
        {"a rest on the second", {entry(4200, 4200), entry(8000, 2500)}, Outcome::ask, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto check = EarnestMoneyConsumptionUtils::checkRefund(c.deposits);
        EXPECT_EQ(check.outcome, c.outcome);
        EXPECT_EQ(check.entry, c.entry);
    }

    load();
    auto out = refund({});
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(out->value, QVariant(false));
    out = refund({entry(5000, std::nullopt), entry(5000, 3000)});
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(out->value, QVariant(false));
    EXPECT_TRUE(toastTexts().contains(Messages::text("earnest_money_consumption_one_more_deposit_order")));
    out = refund({entry(4200, 4200)});
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(out->value, QVariant(true));
    EXPECT_EQ(harness->find(QStringLiteral("earnestMoneyConsumptionRefund")), nullptr);

    // A rest of 55.00: the original route first and chosen; a tap moves the mark; the close icon
    // ends with false and keeps the choice; the button ends with true.
    out = refund({entry(8000, 2500)});
    ASSERT_TRUE(shown("earnestMoneyConsumptionRefund"));
    EXPECT_EQ(textOf("refundRest"), QStringLiteral("￥55.00"));
    EXPECT_EQ(chipTexts(), (QStringList{"*" + Messages::text("earnest_money_consumption_refund_original_title"),
                                        Messages::text("earnest_money_consumption_refund_cash_title")}));
    tap("refundMethodChip1");
    EXPECT_EQ(state().refundMethod, EarnestMoneyRefundMethods::cash);
    EXPECT_TRUE(chipTexts().last().startsWith(u'*'));
    tap("earnestMoneyConsumptionRefundClose");
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(out->value, QVariant(false));
    EXPECT_EQ(state().refundMethod, EarnestMoneyRefundMethods::cash);

    out = refund({entry(8000, 2500)});
    ASSERT_TRUE(shown("earnestMoneyConsumptionRefund"));
    EXPECT_EQ(state().refundMethod, EarnestMoneyRefundMethods::original);
    tap("earnestMoneyConsumptionRefundCheckout");
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(out->value, QVariant(true));
    EXPECT_TRUE(state().printEarnestRefundTicket);
}

// A deposit paid in cash (pay type "1") goes back in cash only, whatever the interface language.
TEST_F(EarnestMoneyDialogsTest, aCashDepositIsRefundedInCashOnlyInEitherLanguage)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        const auto out = refund({entry(8000, 2500, "1")});
        ASSERT_TRUE(shown("earnestMoneyConsumptionRefund"));
        EXPECT_EQ(chipTexts(), QStringList{"*" + Messages::text("earnest_money_consumption_refund_cash_title")});
        EXPECT_EQ(state().refundMethodList, QList<EarnestMoneyConsumptionRefundMethod>{EarnestMoneyRefundMethods::cash});
        tap("earnestMoneyConsumptionRefundClose");
        ASSERT_TRUE(closed(out));
    }
}

// The warning: confirm goes on, cancel gives nothing; without a title the header shows no text.
TEST_F(EarnestMoneyDialogsTest, theRevokeWarning)
{
    load();
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        auto out = std::make_shared<EntryOutcome>();
        runEntry(EarnestMoneyConsumptionUtils::showEarnestMoneyOrderRefundAlert(
                     Messages::text("earnest_money_order_refund_all_confirm_title1"),
                     Messages::text("earnest_money_order_refund_all_tips1"), confirm),
                 out);
        ASSERT_TRUE(shown("earnestMoneyOrderRefundAlert"));
        EXPECT_EQ(harness->find(QStringLiteral("earnestMoneyOrderRefundAlertTitle"))->isVisible(), confirm);
        tap(confirm ? "earnestMoneyOrderRefundAlertConfirm" : "earnestMoneyOrderRefundAlertCancel");
        ASSERT_TRUE(closed(out));
        EXPECT_EQ(out->value, confirm ? std::optional<QVariant>(QVariant(true)) : std::nullopt);
    }
}

// A tap on a deposit of a bill shows its card, built from the bill's entry through the deposits'
// wiring: its own balance, and "Empty", "+-" and "--" where the customer data is missing. The
// close mark ends it.
TEST_F(EarnestMoneyDialogsTest, theInformationDialogShowsTheBillsEntry)
{
    load();
    TessaryDepositList full = entry(8000, 2500);
    full.customerName = QStringLiteral("王芳");
    full.customerPhoneCountryDialCode = QStringLiteral("86");
    full.customerPhoneNo = QStringLiteral("13912345678");
    full.paperVoucherNo = QStringLiteral("P-881");
    full.createTime = 1766899200000;
    TessaryDepositList bare;
    bare.depositId = QStringLiteral("D0");
    struct Case {
        const char *name;
        TessaryDepositList deposit;
        QStringList card; // name, balance, phone, deposit number, paper voucher, time
    };
    const Case cases[] = {
        {"full", full,
         {QStringLiteral("王芳"), QStringLiteral("￥80.00"), QStringLiteral("+86-13912345678"), QStringLiteral("DJ202612280099"),
          QStringLiteral("P-881"), CommonUtils::timestampToDateStr(1766899200000)}},
        {"no customer data", bare,
         {Messages::text("earnest_money_consumption_person_name_empty_title"), QStringLiteral("￥0.00"), QStringLiteral("+-"),
          QString(), QStringLiteral("--"), QString()}},
    };
    const auto value = [this](const char *row) {
        QQuickItem *item = harness->find(QString::fromLatin1(row));
        return item && item->childItems().size() > 1 ? item->childItems().at(1)->property("text").toString()
                                                     : QStringLiteral("<missing>");
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CheckoutDepositHooks::showInfo(c.deposit);
        ASSERT_TRUE(shown("earnestMoneyConsumptionInfo"));
        EXPECT_EQ(textOf("earnestMoneyConsumptionInfoTitle"), Messages::text("earnest_money_consumption_order_info_title"));
        const QQuickItem *name = harness->find(QStringLiteral("depositCardName"));
        ASSERT_NE(name, nullptr);
        QStringList card{name->childItems().at(0)->property("text").toString(), textOf("depositCardBalance"),
                         value("depositCardPhone"), value("depositCardNo"), value("depositCardVoucher")};
        // Without a receipt time the card shows the time of showing it.
        card << (c.deposit.createTime ? value("depositCardTime") : QString());
        EXPECT_EQ(card, c.card);
        tap("earnestMoneyConsumptionInfoClose");
        ASSERT_TRUE(gone("earnestMoneyConsumptionInfo"));
    }
}

// The deposits' wiring adds every deposit dialog under its entry name, with its view, how it is
// shown and what it hands back: the revoke warning brings its own card, the cash wait returns its
// handle at once and stays until its flow closes it.
TEST_F(EarnestMoneyDialogsTest, everyDepositDialogIsAddedWithItsViewAndSettings)
{
    struct Case {
        const char *name;
        const char *view;
        bool card;
        bool waits;
        DialogResultKind result;
    };
    const Case cases[] = {
        {"showSearchEarnestMoneyOrderDialog", "EarnestMoneyOrderSearchAlertView", true, true, DialogResultKind::text},
        {"showEarnestMoneyOrderListDialog", "EarnestMoneyOrderListAlertView", true, true, DialogResultKind::boolean},
        {"showEarnestMoneyConsumptionConfirmDialog", "EarnestMoneyConsumptionAlertView", true, true, DialogResultKind::boolean},
        {"showEarnestMoneyConsumptionRefundDialog", "EarnestMoneyConsumptionRefundAlertView", true, true, DialogResultKind::boolean},
        {"showEarnestMoneyOrderRefundAlert", "EarnestMoneyOrderRefundAlertView", false, true, DialogResultKind::boolean},
        {"showEarnestMoneyDetailDateDialog", "EarnestMoneyDetailDateView", true, true, DialogResultKind::boolean},
        {"showEarnestMoneyReceiveCashWaitPyDialog", "CashWaitPayDialog", true, false, DialogResultKind::none},
        {"showReceiveEarnestMoneyConfirmDialog", "ReceiveEarnestMoneyConfirmDialog", true, true, DialogResultKind::boolean},
        {"showEarnestMoneyConsumptionOrderInfoDialog", "EarnestMoneyConsumptionInfoAlertView", true, true, DialogResultKind::none},
        {"showRefundEarnestMoneyDialog", "EarnestMoneyDetailRefundAlertView", true, true, DialogResultKind::none},
        {"showForwardEarnestMoneyDialog", "EarnestMoneyDetailForwardAlertView", true, true, DialogResultKind::none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DialogKindBase *kind = DialogRegistry::find(QString::fromLatin1(c.name));
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->view(), QString::fromLatin1(c.view));
        const DialogOptions &options = kind->options();
        EXPECT_EQ(options.mechanism, DialogMechanism::modalRoute);
        EXPECT_FALSE(options.tapOutsideCloses);
        EXPECT_EQ(options.waits, c.waits);
        EXPECT_EQ(options.card, c.card);
        EXPECT_EQ(options.alignment, Qt::AlignCenter);
        EXPECT_TRUE(options.routeName.isEmpty());
        EXPECT_TRUE(options.tag.isEmpty());
        EXPECT_TRUE(options.barrierColor.isEmpty());
        EXPECT_TRUE(options.pausesBlindScan.isEmpty());
        EXPECT_EQ(kind->resultKind(), c.result);
        // No deposit dialog makes a controller of its own: their states are the views' own.
        EXPECT_FALSE(kind->hasController());
    }
}

// The deposits' wiring adds their two pages: the deposits page, whose binding puts the date
// picker's controller and, once a view asks, the records; and the receive form opened from a table.
TEST_F(EarnestMoneyDialogsTest, theDepositsWiringAddsItsRoutes)
{
    const RouteDef *main = Routers::find(QStringLiteral("/earnestMoneyMain"));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->page, QStringLiteral("EarnestMoneyMain"));
    EXPECT_EQ(main->transition, QString::fromLatin1(RouteTransition::slideRight));
    ASSERT_TRUE(main->binding.has_value());
    EXPECT_EQ(main->binding->name, QStringLiteral("EarnestMoneyMainBinding"));
    QStringList controllers;
    for (const ControllerSpec &c : main->binding->controllers)
        controllers << c.type + u'/' + c.tag + (c.lazy ? QStringLiteral("/lazy") : QString());
    EXPECT_EQ(controllers,
              QStringList({QStringLiteral("DateSelectLogic/"), QStringLiteral("EarnestMoneyDetailViewModel//lazy")}));

    const RouteDef *fromTable = Routers::find(QStringLiteral("/tableOpenReceiveEarnestMoneyMain"));
    ASSERT_NE(fromTable, nullptr);
    EXPECT_EQ(fromTable->page, QStringLiteral("TableOpenReceiveEarnestMoneyMain"));
    EXPECT_EQ(fromTable->transition, QString::fromLatin1(RouteTransition::slideRight));
    EXPECT_FALSE(fromTable->binding.has_value());
    EXPECT_TRUE(Routers::problems().isEmpty());
}

// Up to three cards the list grows with them; a fourth gives the fixed height and a scrolling list.
TEST_F(EarnestMoneyDialogsTest, theListHeight)
{
    load();
    for (int count : {1, 3, 4}) {
        SCOPED_TRACE(count);
        Json rows = Json::array();
        for (int i = 1; i <= count; ++i)
            rows.push_back(deposit(i, 1000 * i));
        server.setReply(kSearch, FakeReply::envelope("00", "ok", {{"rows", rows}}));
        ASSERT_TRUE(QCoro::waitFor(EarnestMoneyConsumptionViewModel::instance().queryDepositListInPay(QStringLiteral("1"))));
        auto out = std::make_shared<EntryOutcome>();
        runEntry(EarnestMoneyUtils::showEarnestMoneyOrderListDialog(), out);
        ASSERT_TRUE(shown("earnestMoneyOrderList"));
        const QQuickItem *view = harness->find(QStringLiteral("earnestMoneyOrderList"));
        const double expected = count > 3 ? 545 : 46 + 195 * count + 11;
        EXPECT_NEAR(view->height(), ScreenScale::instance().w(expected), 1.0);
        EXPECT_EQ(harness->find(QStringLiteral("earnestMoneyOrderListCards"))->property("interactive").toBool(), count > 3);
        tap("earnestMoneyOrderListClose");
        ASSERT_TRUE(closed(out));
    }
}

// The pictures: search, list of four, confirmation, refund with two chips, warning without title.
TEST_F(EarnestMoneyDialogsTest, pictures)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        server.setReply(kSearch, hits({deposit(1, 10000), deposit(2, 3000), deposit(3, 4500), deposit(4, 800)}));
        auto out = consume(8000, "B12", false);
        ASSERT_TRUE(shown("earnestMoneyOrderSearch"));
        typeOnKeypad(QStringLiteral("1391"));
        snapshotIn("module/earnest_money", "search", language, country);
        tap("confirmPadKey_queRen");
        ASSERT_TRUE(shown("earnestMoneyOrderListCard0"));
        snapshotIn("module/earnest_money", "list_of_four", language, country);
        tap("earnestMoneyOrderListCard0");
        ASSERT_TRUE(shown("earnestMoneyConsumption"));
        snapshotIn("module/earnest_money", "confirmation", language, country);
        tap("earnestMoneyConsumptionClose");
        ASSERT_TRUE(closed(out));

        out = refund({entry(8000, 2500)});
        ASSERT_TRUE(shown("earnestMoneyConsumptionRefund"));
        snapshotIn("module/earnest_money", "refund_two_methods", language, country);
        tap("earnestMoneyConsumptionRefundClose");
        ASSERT_TRUE(closed(out));

        out = std::make_shared<EntryOutcome>();
        runEntry(EarnestMoneyConsumptionUtils::showEarnestMoneyOrderRefundAlert(
                     Messages::text("earnest_money_order_refund_all_confirm_title1"),
                     Messages::text("earnest_money_order_refund_all_tips1"), false),
                 out);
        ASSERT_TRUE(shown("earnestMoneyOrderRefundAlert"));
        snapshotIn("module/earnest_money", "warning_without_title", language, country);
        tap("earnestMoneyOrderRefundAlertCancel");
        ASSERT_TRUE(closed(out));
    }
}

} // namespace earnest_money_dialogs_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(EarnestMoneyDialogsTest);
