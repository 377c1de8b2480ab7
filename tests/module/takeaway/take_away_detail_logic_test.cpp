// The takeaway order actions with the program's controllers on the dialog stage and the fake
// merchant server: the buttons of every row with the permission and the call each one makes, the
// reason dialog's rules (switches, typed reason, chips), the order a dialog acts on, the delayed
// reload after an action on the fake clock, the reprint without printed tickets, and the dialog's
// pictures in both languages.
#include "dialog_stage_fixture.h"
#include "log_capture.h"

#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/takeaway/take_away_detail_logic.h"
#include "module/takeaway/take_away_list_logic.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QQuickItem>

namespace take_away_detail_logic_test {

const QString kList = QStringLiteral("shop/tessaryBusi/v1/listDeliveryOrder");
const QString kCounts = QStringLiteral("shop/tessaryBusi/v1/sumDeliveryStatus");
const QString kDetail = QStringLiteral("shop/tessaryBusi/v1/orderH5Detail");
const QString kPrinted = QStringLiteral("shop/busiConfig/v1/listPrintedFlow");

// Records the permissions asked for and answers them all alike.
class RecordingGate final : public StaffPermissionGate {
public:
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked << type;
        co_return grant;
    }
    QList<StaffPermissionType> asked;
    bool grant = true;
};

// One loaded order: state, refund state, platform, own delivery.
struct Order {
    const char *state;
    const char *refund;
    const char *platform;
    bool own;
};

class TakeAwayDetailLogicTest : public FeatureStageTest {
protected:
    TakeAwayDetailLogicTest() : FeatureStageTest("takeaway") {}
    RecordingGate gate;

    void SetUp() override
    {
        FeatureStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        server.setReply(kCounts, FakeReply::envelope("00", QString(), Json{{"rows", Json::array()}}));
        listRows({{"A1", "1"}});
        load();
    }
    void TearDown() override
    {
        StaffPermissionHelper::setGate(nullptr);
        ControllerRegistry::instance().releaseOwner(ControllerRegistry::appOwner);
        FeatureStageTest::TearDown();
    }
    void listRows(const std::vector<std::pair<const char *, const char *>> &rows)
    {
        Json list = Json::array();
        for (const auto &[id, platform] : rows)
            list.push_back({{"busiOrderId", id}, {"deliveryType", platform}, {"status", "0"}});
        server.setReply(kList, FakeReply::envelope("00", QString(), Json{{"rows", list}, {"total", rows.size()}}));
    }
    void detailReply(const Order &o, const char *id = "A1", qint64 total = 3000, qint64 refunded = 500)
    {
        Json d = {{"busiOrderId", id}, {"deliveryStatus", o.state}, {"deliveryType", o.platform},
                  {"totalAmount", total}, {"refundAmount", refunded}};
        if (o.refund)
            d["refundStatus"] = o.refund;
        if (o.own)
            d["isSelfDelivery"] = true;
        server.setReply(kDetail, FakeReply::envelope("00", QString(), Json{{"detail", d}}));
    }
    static TakeAwayListLogic &list() { return *TakeAwayListLogic::to(); }
    static TakeAwayDetailLogic &logic() { return *TakeAwayDetailLogic::to(); }
    // The list's first page, its first row selected and that row's detail loaded.
    void show(const Order &o, qint64 total = 3000, qint64 refunded = 500)
    {
        detailReply(o, "A1", total, refunded);
        QCoro::waitFor(list().fetchApi(true));
        ASSERT_TRUE(until([&] { return logic().hasDetail() && !server.requestsTo(kDetail).isEmpty(); }));
        ASSERT_TRUE(until([&] {
            const auto *d = logic().detail();
            return d && d->deliveryStatus == QString::fromLatin1(o.state)
                   && d->refundStatus == (o.refund ? std::optional<QString>(QString::fromLatin1(o.refund)) : std::nullopt)
                   && d->deliveryType == QString::fromLatin1(o.platform) && d->isSelfDelivery.value_or(false) == o.own;
        }));
        harness->processEvents();
    }
    int posted(const QString &path) const { return int(server.requestsTo(path).size()); }
    Json bodyOf(const QString &path) const { return lastBody(path.toLatin1().constData()); }
    // Presses a button of the pane (on the stage's root item).
    void press(int position)
    {
        logic().jumpAction(qobject_cast<QQuickItem *>(harness->rootObject()), position);
        harness->processEvents();
    }
};

// Every row: its labels, and per button the permission asked and what follows (a call, the reason
// dialog, the order refund dialog, the printed-ticket query).
TEST_F(TakeAwayDetailLogicTest, EveryButtonRowAsksItsGateAndMakesItsCall)
{
    using P = StaffPermissionType;
    struct Press {
        std::optional<P> gate;
        QString effect; // a request path, or "dialog:<objectName>"
    };
    struct Case {
        int row;
        Order order;
        QStringList keys;
        QList<Press> presses;
    };
    const QString reason = QStringLiteral("dialog:takeAwayDialog");
    const QString reprint = kPrinted;
    const QList<Case> cases = {
        {1, {"4", "0", "1", false}, {"hc_reject_ref__kuan", "hc_sync_pay_a__kuan"},
         {{P::orderOrderDisagreeRefund, reason}, {P::orderOrderAgreeRefund, reason}}},
        {2, {"0", nullptr, "3", false}, {"hc_reject_order", "hc_interface_order"},
         {{P::orderOrderDisagreeOrder, reason}, {P::orderOrderAcceptOrder, "shop/tessaryBusi/v1/douyinAcceptOrder"}}},
        {3, {"1", nullptr, "4", false}, {"hc_refund", "hc_reprint", "tips_report_meal_completed"},
         {{P::orderOrderAgreeRefund, "dialog:refundDialog"}, {P::orderOrderPrint, reprint},
          {P::orderOrderUploadFinish, "shop/tessaryBusi/v1/JDSetOrderPrepared"}}},
        {4, {"1", nullptr, "1", false}, {"hc_reprint", "tips_report_meal_completed"},
         {{P::orderOrderPrint, reprint}, {P::orderOrderUploadFinish, "shop/tessaryBusi/v1/cookingFinished"}}},
        {5, {"3", nullptr, "1", false}, {"hc_refund", "hc_reprint"},
         {{P::orderOrderAgreeRefund, reason}, {P::orderOrderPrint, reprint}}},
        {6, {"3", nullptr, "3", true}, {"hc_refund", "hc_reprint", "hc_develop_co_ivery"},
         {{P::orderOrderAgreeRefund, reason}, {P::orderOrderPrint, reprint},
          {std::nullopt, "shop/tessaryBusi/v1/syncDeliveryStatus"}}},
        {7, {"4", nullptr, "3", true}, {"hc_refund", "hc_reprint", "hc_already_delivery_da"},
         {{P::orderOrderAgreeRefund, reason}, {P::orderOrderPrint, reprint},
          {std::nullopt, "shop/tessaryBusi/v1/syncDeliveryStatus"}}},
        {8, {"4", nullptr, "4", true}, {"hc_charge_xia_order", "hc_reprint", "hc_already_delivery_da"},
         {{P::orderOrderAgreeRefund, reason}, {P::orderOrderPrint, reprint},
          {std::nullopt, "shop/tessaryBusi/v1/JDSelfFinishedOrder"}}},
        {9, {"4", nullptr, "3", false}, {"hc_reprint"}, {{P::orderOrderPrint, reprint}}},
        {10, {"8", "1", "1", false}, {"hc_reprint"}, {{P::orderOrderPrint, reprint}}},
        {11, {"8", "2", "2", false}, {"hc_reject_ref__kuan", "hc_sync_pay_a__kuan"},
         {{P::orderOrderDisagreeRefund, reason}, {P::orderOrderAgreeRefund, reason}}},
        {12, {"6", nullptr, "1", false}, {"hc_reprint"}, {{P::orderOrderPrint, reprint}}},
    };
    server.setReply(kPrinted, FakeReply::envelope("00", QString(), Json{{"rows", Json::array()}}));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        listRows({{"A1", c.order.platform}});
        show(c.order);
        EXPECT_EQ(logic().buttonRow(), c.row);
        EXPECT_TRUE(logic().showBottomBtn());
        QStringList labels;
        for (const QString &key : c.keys)
            labels << Messages::text(key);
        EXPECT_EQ(logic().buttonTitles(), labels);
        for (int position = 0; position < c.presses.size(); ++position) {
            SCOPED_TRACE(position);
            const Press &p = c.presses.at(position);
            gate.asked.clear();
            server.clearRequests();
            press(position);
            if (p.effect.startsWith(QLatin1String("dialog:"))) {
                const QByteArray name = p.effect.mid(7).toLatin1();
                ASSERT_TRUE(shown(name.constData()));
                // The order refund dialog loads the goods first, under the loading veil.
                ASSERT_TRUE(harness->waitFor([&] { return !harness->find(QStringLiteral("requestLoading")); }));
                tap(name == "takeAwayDialog" ? "takeAwayDialogClose" : "refundClose");
                ASSERT_TRUE(gone(name.constData()));
            } else {
                ASSERT_TRUE(until([&] { return posted(p.effect) == 1; }));
            }
            EXPECT_EQ(gate.asked, p.gate ? QList<P>{*p.gate} : QList<P>{});
        }
        // Let every delayed reload of this case run before the next order is shown.
        clock.advance(TakeAwayDetailLogic::reloadDelayMs);
        ASSERT_TRUE(until([&] { return !list().refreshControl()->busy(); }));
    }
    // The delivery calls' behaviours.
    listRows({{"A1", "3"}});
    show({"3", nullptr, "3", true});
    press(2);
    ASSERT_TRUE(until([&] { return posted(QStringLiteral("shop/tessaryBusi/v1/syncDeliveryStatus")) >= 1; }));
    EXPECT_EQ(bodyOf(QStringLiteral("shop/tessaryBusi/v1/syncDeliveryStatus"))["behavior"], "1");
    EXPECT_EQ(bodyOf(QStringLiteral("shop/tessaryBusi/v1/syncDeliveryStatus"))["busiOrderId"], "A1");
}

// A JD order's refund opens the order refund dialog for what is left of the order, to the fen: it
// shows that and its whole tab asks the platform for all the goods up to it. An order partly
// refunded, one whose refunds came to more than its total (nothing is left to ask for), and one of
// more fen than a floating-point number holds exactly.
TEST_F(TakeAwayDetailLogicTest, AJdRefundOffersWhatIsLeftToTheFen)
{
    struct Case {
        const char *name;
        qint64 total;
        qint64 refunded;
        const char *price;
        int units;
        QString shown;
        qint64 sent;
    };
    const Case cases[] = {
        {"partly refunded", 3000, 500, "1500", 3, QStringLiteral("25"), 2500},
        {"refunds over the total", 3000, 3500, "1500", 3, QStringLiteral("-5"), 0},
        {"beyond a double's exact range", 9'007'199'254'740'993, 0, "9007199254740993", 1,
         QStringLiteral("90071992547409.93"), 9'007'199'254'740'993},
    };
    const QString goods = QStringLiteral("shop/tessaryBusi/v1/goodDetailsH5");
    const QString jdRefund = QStringLiteral("/shop/tessaryBusi/v1/JDPartRefundOrder");
    const Order jd{"1", nullptr, "4", false};
    listRows({{"A1", jd.platform}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply(goods, FakeReply::envelope("00", QString(),
                                                   Json{{"rows", Json::array({{{"goodsId", "G1"}, {"spuName", "牛肉面"},
                                                                              {"skuNum", c.units}, {"payPrice", c.price}}})}}));
        show(jd, c.total, c.refunded);
        ASSERT_TRUE(until([&] {
            const auto *d = logic().detail();
            return d && d->totalAmount == c.total && d->refundAmount == c.refunded;
        }));
        ASSERT_EQ(logic().buttonRow(), 3);
        server.clearRequests();
        press(0);
        ASSERT_TRUE(shown("refundDialog"));
        ASSERT_TRUE(harness->waitFor([&] { return !harness->find(QStringLiteral("requestLoading")); }));
        ASSERT_TRUE(shown("allRefundAmount"));
        EXPECT_EQ(textOf("allRefundAmount"), CurrencySymbol::instance().symbol() + c.shown);
        tap("refundConfirm");
        ASSERT_TRUE(gone("refundDialog"));
        ASSERT_EQ(posted(jdRefund), 1);
        EXPECT_EQ(bodyOf(jdRefund)["busiOrderId"], "A1");
        EXPECT_EQ(bodyOf(jdRefund)["allSelected"], "1");
        EXPECT_EQ(bodyOf(jdRefund)["amount"], c.sent);
        clock.advance(TakeAwayDetailLogic::reloadDelayMs);
        ASSERT_TRUE(until([&] { return !list().refreshControl()->busy(); }));
    }
}

// A refused permission: no dialog, no call. The reprint of an order without printed tickets toasts.
TEST_F(TakeAwayDetailLogicTest, ARefusedGateAndAReprintWithoutTickets)
{
    show({"0", nullptr, "1", false});
    gate.grant = false;
    server.clearRequests();
    press(1);
    press(0);
    harness->processEvents();
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/acceptOrder")).size(), 0);
    EXPECT_EQ(harness->find(QStringLiteral("takeAwayDialog")), nullptr);
    gate.grant = true;
    show({"6", nullptr, "1", false});
    server.setReply(kPrinted, FakeReply::envelope("00", QString(), Json{{"rows", Json::array()}}));
    press(0);
    ASSERT_TRUE(until([&] { return toastTexts().contains(Messages::text("orderHasNotBeenPrintedYetToast")); }));
    EXPECT_EQ(bodyOf(kPrinted)["busiOrderId"], "A1");
}

// Accept order toasts and reloads the list 2 s later, not before; a failed accept does not reload;
// a failed refund still does.
TEST_F(TakeAwayDetailLogicTest, ActionsReloadTheListTwoSecondsLater)
{
    show({"0", nullptr, "1", false});
    const QString accept = QStringLiteral("shop/tessaryBusi/v1/acceptOrder");
    server.setReply(accept, FakeReply::envelope("00", "ok"));
    server.clearRequests();
    press(1);
    ASSERT_TRUE(until([&] { return toastTexts().contains(Messages::text("tips_received_order")); }));
    clock.advance(TakeAwayDetailLogic::reloadDelayMs - 1);
    harness->processEvents();
    EXPECT_EQ(posted(kList), 0);
    listRows({{"A2", "1"}, {"A1", "1"}});
    detailReply({"1", nullptr, "1", false}, "A2");
    clock.advance(1);
    ASSERT_TRUE(until([&] { return posted(kList) == 1; }));
    ASSERT_TRUE(until([&] { return list().selectedOrderId() == QStringLiteral("A2"); }));

    show({"0", nullptr, "1", false});
    server.setReply(accept, FakeReply::envelope("99", "refused"));
    server.clearRequests();
    press(1);
    ASSERT_TRUE(until([&] { return posted(accept) == 1; }));
    harness->processEvents();
    clock.advance(TakeAwayDetailLogic::reloadDelayMs);
    harness->processEvents();
    EXPECT_EQ(posted(kList), 0);

    // A failed refund (Meituan, to be delivered) reloads anyway.
    const QString cancel = QStringLiteral("shop/tessaryBusi/v1/cancelMeituanOrder");
    server.setReply(cancel, FakeReply::envelope("99", "refused"));
    show({"3", nullptr, "1", false});
    logic().changePrintRefundTicket(true);
    server.clearRequests();
    press(0);
    ASSERT_TRUE(shown("takeAwayDialog"));
    tap("takeAwayDialogConfirm");
    ASSERT_TRUE(until([&] { return posted(cancel) == 1; }));
    EXPECT_EQ(bodyOf(cancel)["typeList"], Json({"12"}));
    EXPECT_EQ(bodyOf(cancel)["reason"], Messages::text("hc_merchant_p_d_out").toStdString());
    harness->processEvents();
    clock.advance(TakeAwayDetailLogic::reloadDelayMs);
    ASSERT_TRUE(until([&] { return posted(kList) == 1; }));
}

// The reason dialog: a refund with both switches off sends nothing and stays; agreeing with both on
// sends ["12","13"]; a typed reason wins over the chip (Douyin's refusal); a dialog without reasons
// keeps the pending reason.
TEST_F(TakeAwayDetailLogicTest, TheReasonDialogsRules)
{
    const QString agree = QStringLiteral("shop/tessaryBusi/v1/acceptRefundOrder");
    show({"4", "0", "1", false});
    logic().setReason(QStringLiteral("kept"));
    press(1);
    ASSERT_TRUE(shown("takeAwayDialog"));
    EXPECT_EQ(textOf("takeAwayDialogConfirm"), Messages::text("takeaway_agree_refund_confirm"));
    tap("takeAwayDialogConfirm");
    EXPECT_TRUE(toastTexts().contains(Messages::text("takeaway_please_select_print_receipt_tips")));
    EXPECT_NE(harness->find(QStringLiteral("takeAwayDialog")), nullptr) << "the dialog stays";
    EXPECT_EQ(posted(agree), 0);
    tap("takeAwayPrintRefundTicket");
    tap("takeAwayPrintDishRefundTicket");
    EXPECT_TRUE(logic().isPrintRefundTicket());
    EXPECT_TRUE(logic().isPrintDishRefundTicket());
    tap("takeAwayDialogConfirm");
    ASSERT_TRUE(gone("takeAwayDialog"));
    ASSERT_TRUE(until([&] { return posted(agree) == 1; }));
    EXPECT_EQ(bodyOf(agree)["typeList"], Json({"12", "13"}));
    EXPECT_EQ(bodyOf(agree)["busiOrderId"], "A1");
    EXPECT_EQ(logic().reason(), std::optional<QString>(QStringLiteral("kept")));

    const QString douyin = QStringLiteral("shop/tessaryBusi/v1/douyinDisagreeAcceptOrder");
    listRows({{"A1", "3"}});
    show({"0", nullptr, "3", false});
    press(0);
    ASSERT_TRUE(shown("takeAwayDialog"));
    tap("takeAwayReason1");
    typeKeys("takeAwayCustomReason", QStringLiteral("busy now"));
    tap("takeAwayDialogConfirm");
    ASSERT_TRUE(until([&] { return posted(douyin) == 1; }));
    EXPECT_EQ(bodyOf(douyin)["reason"], "busy now");
    EXPECT_EQ(bodyOf(douyin)["busiOrderId"], "A1");
}

// A dialog acts on the order it was opened for, even when the list's selection changed meanwhile;
// a JD refund request is not refused on another platform's path.
TEST_F(TakeAwayDetailLogicTest, ADialogActsOnItsOwnOrder)
{
    listRows({{"A1", "1"}, {"B1", "2"}});
    show({"0", nullptr, "1", false});
    press(0);
    ASSERT_TRUE(shown("takeAwayDialog"));
    list().selectRow(1);
    tap("takeAwayDialogConfirm");
    const QString cancel = QStringLiteral("shop/tessaryBusi/v1/cancelMeituanOrder");
    ASSERT_TRUE(until([&] { return posted(cancel) == 1; }));
    EXPECT_EQ(bodyOf(cancel)["busiOrderId"], "A1");
    EXPECT_EQ(bodyOf(cancel)["reason"], Messages::text("hc_dian_pu_text").toStdString());

    listRows({{"J1", "4"}});
    show({"1", "0", "4", false});
    server.clearRequests();
    press(0);
    ASSERT_TRUE(shown("takeAwayDialog"));
    tap("takeAwayDialogConfirm");
    ASSERT_TRUE(until([&] { return toastTexts().contains(Messages::text("takeaway_jd_refund_refusal_unsupported")); }));
    harness->processEvents();
    for (const CapturedRequest &r : server.requests())
        EXPECT_FALSE(r.path.contains(QLatin1String("DisagreeRefund")) || r.path.contains(QLatin1String("RefundOrder")))
            << r.path.toStdString();
}

// A tap on another card: until that order's detail has come, the pane still shows the previous
// order's buttons, and a press is not carried out on the newly selected order. Once the detail is
// there the same button acts on that order.
TEST_F(TakeAwayDetailLogicTest, APressWhileTheNewSelectionsDetailLoadsDoesNothing)
{
    LogCapture log;
    const QString eleme = QStringLiteral("shop/tessaryBusi/v1/elemeAcceptOrder");
    const QString meituan = QStringLiteral("shop/tessaryBusi/v1/acceptOrder");
    listRows({{"A1", "1"}, {"B1", "2"}});
    show({"0", nullptr, "1", false});
    const Json b1 = {{"busiOrderId", "B1"}, {"deliveryStatus", "4"}, {"deliveryType", "2"}};
    server.enqueueReply(kDetail, FakeReply::held(FakeReply::envelope("00", QString(), Json{{"detail", b1}})));
    server.setReply(eleme, FakeReply::envelope("00", "ok"));
    list().selectRow(1);
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    ASSERT_EQ(logic().buttonRow(), 2); // still A1's Reject order / Accept order
    server.clearRequests();
    gate.asked.clear();
    press(1);
    ASSERT_TRUE(until([&] { return !log.matching(QStringLiteral("press ignored")).isEmpty(); }));
    EXPECT_EQ(posted(eleme), 0);
    EXPECT_EQ(posted(meituan), 0);
    EXPECT_TRUE(gate.asked.isEmpty());

    server.releaseHeld();
    ASSERT_TRUE(until([&] { return logic().detail() && logic().detail()->busiOrderId == QStringLiteral("B1"); }));
    EXPECT_EQ(logic().buttonRow(), 9);
    detailReply({"0", nullptr, "2", false}, "B1");
    logic().fetchApi();
    ASSERT_TRUE(until([&] { return logic().buttonRow() == 2; }));
    press(1);
    ASSERT_TRUE(until([&] { return posted(eleme) == 1; }));
    EXPECT_EQ(bodyOf(eleme)["busiOrderId"], "B1");
    EXPECT_EQ(posted(meituan), 0);
}

// The refund dialog with both switches, and the reject dialog with its chips, in both languages.
TEST_F(TakeAwayDetailLogicTest, PicturesOfTheReasonDialog)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        load(language, country);
        show({"3", nullptr, "1", false});
        logic().changePrintRefundTicket(true);
        logic().changePrintDishRefundTicket(false);
        press(0);
        ASSERT_TRUE(shown("takeAwayDialog"));
        snapshotIn("module/takeaway", "take_away_refund_dialog", language, country);
        tap("takeAwayDialogClose");
        ASSERT_TRUE(gone("takeAwayDialog"));
        show({"4", "0", "1", false});
        press(1);
        ASSERT_TRUE(shown("takeAwayDialog"));
        snapshotIn("module/takeaway", "take_away_agree_refund_dialog", language, country);
        tap("takeAwayDialogCancel");
        ASSERT_TRUE(gone("takeAwayDialog"));
    }
}

} // namespace take_away_detail_logic_test
