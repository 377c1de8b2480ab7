// The pay dialog of an open order, opened through its entry on the order records' own stage with
// the fake merchant server: the settle button's caption, colour and tap, the change refused on
// account, the close-or-cancel button, the invoice row, the member roads and the pictures with a
// member card, a deposit and a pending payment. The pay roads' guards open the deposits' search
// from above and run through the program's wiring (tests/global/module/order_detail).
#include "order_pay_dialog_fixture.h"

#include "dialog_probe.h"
#include "shared_process.h"
#include "module/checkout_rows/bill_detail_state.h"
#include "module/member/member_information_logic.h"
#include "pub/entity/member/member_config_entity.h"
#include "pub/provider/member_config_notifier.h"
#include "module/order_detail/order_pay_dialog_state.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/user_info_manager.h"

namespace order_pay_dialog_test {

TEST_F(OrderPayDialogTest, TheSettleButtonReadsWhatIsDueAndSettlesOnlyWhenNothingIs)
{
    struct Case {
        const char *name;
        qint64 total;
        Json rows;
        QString caption;
        bool blue;
        bool finishes;
        bool tellsNoChange;
    };
    const std::vector<Case> cases = {
        {"overpaid by 0.80", 1000, Json::array({payRow("cash", "1", 1080, "2")}),
         Messages::text("giveChange") + BillDetailState::money(80), true, true, false},
        {"paid exactly", 1000, Json::array({payRow("cash", "1", 1000, "2")}),
         Messages::text("paymentCompletedConfirmSettlement"), true, true, false},
        {"owing 12.00", 1500, Json::array({payRow("cash", "1", 300, "2")}),
         Messages::text("owe") + BillDetailState::money(1200), false, false, false},
        {"change with an on-account row", 1000, Json::array({payRow("credit", "d", 1100, "2")}),
         Messages::text("giveChange") + BillDetailState::money(100), true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        load();
        server.setReply(kList, listReply(c.rows));
        open(c.total);
        EXPECT_EQ(textOf("orderPaySettleText"), c.caption);
        EXPECT_EQ(logic()->remain() < 1, c.blue);
        EXPECT_EQ(item("orderPaySettle")->property("color").value<QColor>(), c.blue ? QColor(0xFF1990FF) : QColor(0xFF757575));
        EXPECT_EQ(textOf("orderPayCloseOrCancelText"), Messages::text("close"));
        const qsizetype finishes = server.requestsTo(kFinish).size();
        tap("orderPaySettle");
        if (c.tellsNoChange) {
            const QVariantMap alert = argumentsOfOpenDialog(QStringLiteral("IKnowDialog"));
            EXPECT_EQ(alert.value(QStringLiteral("message")).toString(), Messages::text("on_account_give_change_tips"));
        }
        if (c.finishes) {
            ASSERT_TRUE(until([&] { return server.requestsTo(kFinish).size() > finishes; }));
            const Json body = Json::parse(server.requestsTo(kFinish).last().bodyText().toStdString());
            EXPECT_EQ(body["busiOrderId"], "BO7");
            EXPECT_EQ(body["isPrintAccountTicket"], "1");
            EXPECT_EQ(body["electronicInvoice"], "0");
            ASSERT_TRUE(closed(outcome));
            EXPECT_TRUE(toastTexts().contains(Messages::text("successfullySettledTheAccount")));
        } else {
            harness->processEvents();
            EXPECT_EQ(server.requestsTo(kFinish).size(), finishes);
        }
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
    }
}

TEST_F(OrderPayDialogTest, WithoutPaymentsTheButtonCancelsTheOrderOnTheServer)
{
    load();
    open(1000);
    EXPECT_FALSE(visible("orderPayInvoiceRow")) << "no invoice row without electronic invoices";
    EXPECT_FALSE(visible("orderPayMemberCard")) << "no member card without a phone number";
    EXPECT_EQ(textOf("orderPayCloseOrCancelText"), Messages::text("cancelOrder"));
    tap("orderPayCloseOrCancel");
    ASSERT_TRUE(until([&] { return server.requestsTo(kCloseOrder).size() == 1; }));
    EXPECT_EQ(Json::parse(server.requestsTo(kCloseOrder).first().bodyText().toStdString())["busiOrderId"], "BO7");
    ASSERT_TRUE(closed(outcome));
    EXPECT_EQ(OrderPayLogic::to(), nullptr) << "the controller goes with its dialog";
}

// The member roads: a pay password is asked before every member request, points that leave
// nothing send one request, points with a rest pay it from the balance; a cash answer of 0 sends
// nothing.
TEST_F(OrderPayDialogTest, MemberRequestsAskThePasswordEachTimeAndCashOfZeroSendsNothing)
{
    load();
    open(1000);
    DetailMemberEntity record;
    MemberInfo info;
    info.memberId = QStringLiteral("MB1");
    info.tel = QStringLiteral("13800001111");
    info.isSetPwd = QStringLiteral("1");
    record.data = info;
    DetailInquiryEntity member;
    member.entity = record;
    MemberInformationLogic::to()->setDetailMemberEntity(member);
    server.setReply(kPay, FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "PM"}, {"payStatus", "2"}}}}));
    PayTypeInfo memberMethod;
    memberMethod.id = QStringLiteral("M3");
    memberMethod.paymentType = QStringLiteral("3");
    memberMethod.paymentName = QStringLiteral("会员支付");
    AppNavigator &nav = AppNavigator::instance();
    int passwords = 0;
    // Answers the password dialog that the running request opens, once it is on top.
    const auto givePassword = [&] {
        const bool open = harness->waitFor([&] {
            return !nav.stack().isEmpty() && nav.stack().last().source.fileName() == QLatin1String("MemberPasswordDialog.qml");
        });
        if (open) {
            ++passwords;
            nav.closeDialog(nav.stack().last().id, true);
        }
        return open;
    };
    struct Case {
        const char *name;
        qint64 rest;
        int requests;
    };
    for (const Case c : {Case{"points cover the rest", 0, 1}, Case{"points and balance", 200, 2}}) {
        SCOPED_TRACE(c.name);
        passwords = 0;
        const qsizetype before = server.requestsTo(kPay).size();
        logic()->memberJifenPayRequest(c.rest, memberMethod, 100, 1000);
        for (int i = 0; i < c.requests; ++i) {
            ASSERT_TRUE(givePassword());
            ASSERT_TRUE(until([&] { return server.requestsTo(kPay).size() == before + i + 1; }));
        }
        harness->processEvents();
        EXPECT_EQ(passwords, c.requests);
        EXPECT_EQ(server.requestsTo(kPay).size(), before + c.requests);
        const Json points = Json::parse(server.requestsTo(kPay).at(before).bodyText().toStdString());
        EXPECT_EQ(points["payType"], "s");
        EXPECT_EQ(points["amount"], 100);
        EXPECT_EQ(points["score"], 1000);
        EXPECT_EQ(points["tel"], "13800001111");
        if (c.requests == 2) {
            const Json balance = Json::parse(server.requestsTo(kPay).last().bodyText().toStdString());
            EXPECT_EQ(balance["payType"], "6");
            EXPECT_EQ(balance["amount"], c.rest);
        }
    }

    const qsizetype sent = server.requestsTo(kPay).size();
    settled();
    tap("orderPayMethod0");
    ASSERT_TRUE(shown("payOrderCrashConfirm"));
    nav.closeDialog(nav.stack().last().id, qint64(0));
    ASSERT_TRUE(gone("payOrderCrashConfirm"));
    harness->processEvents();
    EXPECT_EQ(server.requestsTo(kPay).size(), sent);
}

// Under the member discount rule "2" a member with member prices on is asked before a cash
// payment; confirming drops the member prices (flag "0") and goes on to the cash dialog.
TEST_F(OrderPayDialogTest, UnderRuleTwoACashTapAsksFirstAndDropsTheMemberPrices)
{
    MemberConfigNotifier &config = MemberConfigNotifier::memberConfigProvider();
    config.setFetch([]() -> QCoro::Task<std::optional<MemberConfigEntity>> {
        MemberConfigData data;
        data.memberDiscountRule = QStringLiteral("2");
        MemberConfigEntity entity;
        entity.data = data;
        co_return entity;
    });
    QCoro::waitFor(config.fetchMemberConfig());
    load();
    open(1000);
    DetailMemberEntity record;
    MemberInfo info;
    info.memberId = QStringLiteral("MB1");
    record.data = info;
    DetailInquiryEntity member;
    member.entity = record;
    member.useMemberFlag = QStringLiteral("1");
    MemberInformationLogic::to()->setDetailMemberEntity(member);
    settled();
    tap("orderPayMethod0");
    AppNavigator &nav = AppNavigator::instance();
    ASSERT_TRUE(harness->waitFor([&] { return nav.stack().size() >= 2 && nav.stack().last().dialog
                                              && nav.stack().last().source.fileName() != QLatin1String("OrderPayDialog.qml"); }));
    EXPECT_FALSE(harness->find(QStringLiteral("payOrderCrashConfirm"))) << "the question comes before the cash dialog";
    nav.closeDialog(nav.stack().last().id, true);
    ASSERT_TRUE(shown("payOrderCrashConfirm"));
    EXPECT_EQ(MemberInformationLogic::to()->getDetailMemberEntity().useMemberFlag, std::optional<QString>(QStringLiteral("0")));
    ASSERT_TRUE(logic()->orderMember.has_value());
    EXPECT_EQ(logic()->orderMember->useMemberFlag, std::optional<QString>(QStringLiteral("0")));
    config.reset();
}

TEST_F(OrderPayDialogTest, Pictures)
{
    server.setReply(kMembers, FakeReply::envelope("00", QString(), Json{{"data", Json::array({{{"memberId", "MB1"}}})}}));
    server.setReply(kMember, FakeReply::envelope("00", QString(),
                                                 Json{{"data", {{"memberId", "MB1"}, {"tel", "13800001111"}, {"cardType", "0"},
                                                                {"levelName", "黄金会员"}, {"balanceSum", 12345}}}}));
    server.setReply(kCoupons, FakeReply::envelope("00", QString(), Json{{"data", {{"total", 3}}}}));
    server.setReply(kList, listReply(Json::array({payRow("现金", "1", 1000, "2"), payRow("扫码支付", "3", 1500, "1")}),
                                     Json::array({{{"depositId", "D1"}, {"depositNo", "DJ0001"}, {"remainAmount", 2000}}})));
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        open(4200, QStringLiteral("13800001111"));
        ASSERT_TRUE(until([&] { return !server.requestsTo(kCoupons).isEmpty(); }))
            << server.requestsTo(kMembers).size() << " " << server.requestsTo(kMember).size();
        ASSERT_TRUE(harness->waitFor([&] { return visible("orderPayMemberCard"); }));
        ASSERT_TRUE(shown("orderPayPendingRow"));
        EXPECT_EQ(logic()->memberCouponCount, 3);
        EXPECT_EQ(textOf("orderPaySettleText"), Messages::text("owe") + BillDetailState::money(1200));
        snapshotIn("module/order_detail", "order_pay_dialog", language, country);
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << w.toStdString();
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
    }
}

// How the order's payments stand when the cashier pays or settles: reading them answered "00"
// without the list, the reading is still out, or they were read.
enum class PayListState { failed, pending, read };

std::string payListStateName(const testing::TestParamInfo<PayListState> &info)
{
    return info.param == PayListState::failed ? "failed" : info.param == PayListState::pending ? "pending" : "read";
}

class OrderPayTotalGateTest : public OrderPayDialogTest, public testing::WithParamInterface<PayListState> {
protected:
    void TearDown() override
    {
        server.releaseHeld();
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
        OrderPayDialogTest::TearDown();
    }
    OrderPayDialogState *payState() const
    {
        QQuickItem *dialog = harness->find(QStringLiteral("orderPayDialog"));
        return dialog ? dialog->property("payState").value<OrderPayDialogState *>() : nullptr;
    }
};

// An order of 10.00 paid in full in cash: what is due is known only once its payments are read.
// Before that (the reading failed or is still out: a payment made would be taken again) no pay
// tile sends a payment and the settle button neither finishes the order nor looks settled; it
// says why, and after a failure it reads the payments again. Read, the order settles.
TEST_P(OrderPayTotalGateTest, nothingIsPaidOrSettledUntilThePaymentsAreRead)
{
    const PayListState state = GetParam();
    const Json rows = Json::array({payRow("现金", "1", 1000, "2")});
    if (state == PayListState::failed)
        server.setReply(kList, FakeReply::envelope("00", "ok"));
    else if (state == PayListState::pending)
        server.setReply(kList, FakeReply::held(listReply(rows)));
    else
        server.setReply(kList, listReply(rows));
    load();
    if (state == PayListState::read) {
        open(1000);
        EXPECT_EQ(textOf("orderPaySettleText"), Messages::text("paymentCompletedConfirmSettlement"));
        tap("orderPaySettle");
        ASSERT_TRUE(until([&] { return server.requestsTo(kFinish).size() == 1; }));
        ASSERT_TRUE(closed(outcome));
        return;
    }
    Json detail = {{"busiOrderId", "BO7"}, {"orderAmount", 1800}, {"totalAmount", 1000}};
    OrderDetailDialogs::OrderPayInputs inputs;
    inputs.isReverse = false;
    inputs.orderDetail = QJsonDocument::fromJson(QByteArray::fromStdString(Json{{"detail", detail}}.dump())).toVariant().toMap();
    outcome = std::make_shared<EntryOutcome>();
    runVoidEntry(DialogUtils::open(OrderDetailDialogs::orderPay, std::move(inputs)), outcome);
    ASSERT_TRUE(shown("orderPayDialog"));
    if (state == PayListState::failed) {
        ASSERT_TRUE(until([&] { return logic() && logic()->payListStatus.failed(); }));
        settled();
    } else {
        ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
        clock.advance(CartCalculationStatus::signDelayMs);
        ASSERT_TRUE(until([&] { return logic() && !logic()->totalRefusal().isEmpty(); }));
    }
    const QString why = Messages::text(state == PayListState::failed ? "cartTotalNotCalculated" : "cartCalculating");
    ASSERT_NE(payState(), nullptr);
    EXPECT_EQ(payState()->settleText(), why);
    EXPECT_FALSE(payState()->settleBlue());
    EXPECT_EQ(payState()->totalRefusal(), why) << "the pay tiles rest";
    const qsizetype lists = server.requestsTo(kList).size();
    // Every way to pay or settle: each pay tile, and the settle button.
    for (int i = 0; i < 5; ++i)
        payState()->tapPayMethod(i);
    QCoro::waitFor(payState()->settleTask());
    if (state == PayListState::failed) {
        EXPECT_TRUE(until([&] { return server.requestsTo(kList).size() == lists + 1 && logic()->payListStatus.failed(); }))
            << "the settle button reads the payments again";
    }
    harness->processEvents();
    EXPECT_TRUE(server.requestsTo(kPay).isEmpty());
    EXPECT_TRUE(server.requestsTo(kFinish).isEmpty());
    EXPECT_TRUE(toastTexts().contains(why)) << toastTexts().join('|').toStdString();
    EXPECT_TRUE(shown("orderPayDialog")) << "the dialog stays";
}

INSTANTIATE_TEST_SUITE_P(OpenOrder, OrderPayTotalGateTest,
                         testing::Values(PayListState::failed, PayListState::pending, PayListState::read), payListStateName);

} // namespace order_pay_dialog_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(OrderPayDialogTest);
