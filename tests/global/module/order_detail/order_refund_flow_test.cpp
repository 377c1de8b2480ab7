// A cashier works on a paid order from the order records, through the program's wiring and the
// real views on the fake merchant server: the paid order's detail offers invoice, reprint and
// refund; the refund button opens the refund dialog, two of the line's three units are refunded
// on its partial tab and the list reloads; the reprint button prints a ticket again; and a paid
// dine-in order is reverse-settled up to its table's checkout.
#include "dialog_stage_fixture.h"

#include "module/order_detail/order_detail_goods_logic.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/currency_symbol.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/routers.h"

#include <QQmlComponent>
#include <QQuickItem>
#include "shared_process.h"
#include "order_records_pictures.h"

namespace refund_flow {

using Json = nlohmann::ordered_json;
const QString kList = QStringLiteral("shop/tessaryBusi/v1/listCashierOrder");
const QString kDetail = QStringLiteral("shop/tessaryBusi/v1/orderH5Detail");
const QString kGoods = QStringLiteral("shop/tessaryBusi/v1/goodDetailsH5");
const QString kPart = QStringLiteral("shop/tessaryBusi/v1/partRefund");

class GrantingGate final : public StaffPermissionGate {
public:
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType) override { co_return true; }
};

struct OrderRefundFlowTest : DialogStageTest {
    GrantingGate gate;
    void SetUp() override
    {
        DialogStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        ShopManager::instance()._shopType = QStringLiteral("2");
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
        Json rows = Json::array({{{"goodOrderNo", "NO0"}, {"shortCode", "100"}, {"status", "3"},
                                  {"orderAmount", "45.00"}, {"orderTime", "2026-12-28 10:00:00"}}});
        server.setReply(kList, FakeReply::envelope("00", "ok", {{"rows", rows}, {"detail", {{"orderNum", 1}}}, {"total", 1}}));
        Json detail = {{"busiOrderId", "B0"}, {"goodOrderNo", "NO0"}, {"status", "3"}, {"checkoutType", "1"},
                       {"serviceType", "1"}, {"electronicInvoice", "1"}, {"totalAmount", 4500},
                       {"paymentNameVoList", Json::array({{{"paymentName", "现金"}, {"paymentAmount", "45.00"}, {"payAmount", "45.00"}}})}};
        server.setReply(kDetail, FakeReply::envelope("00", QString(), {{"detail", detail}}));
        server.setReply(kGoods, FakeReply::envelope("00", QString(),
                                                    {{"rows", Json::array({{{"goodsId", "G1"}, {"spuName", "牛肉面"},
                                                                             {"skuNum", 3}, {"payPrice", "1500"}}})}}));
    }
    void TearDown() override
    {
        StaffPermissionHelper::setGate(nullptr);
        DialogStageTest::TearDown();
    }
    void openRecords(const char *language = "zh", const char *country = "CN")
    {
        load(language, country);
        ASSERT_TRUE(order_records_pictures::openRecordsPage(*harness));
    }
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
};

// The paid order's operations, as a shop manager sees them in each language.
TEST_F(OrderRefundFlowTest, ThePaidOrderOffersItsOperations)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        openRecords(language, country);
        EXPECT_TRUE(harness->find(QStringLiteral("orderDetailInvoice"))->isVisible());
        EXPECT_TRUE(harness->find(QStringLiteral("orderDetailRight"))->isVisible());
        EXPECT_TRUE(harness->find(QStringLiteral("orderDetailLeft"))->isVisible());
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(),
                                        QStringLiteral("module/order_detail/order_records_paid_detail_%1_%2.png")
                                            .arg(QString::fromLatin1(language), QString::fromLatin1(country)),
                                        0.01));
        noWarnings();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
    }
}

TEST_F(OrderRefundFlowTest, RefundTwoUnitsOfALineAndTheListReloads)
{
    openRecords();
    tap("orderDetailLeft");
    // The refund dialog, its partial tab and the line's three units.
    ASSERT_TRUE(shown("refundDialog"));
    ASSERT_TRUE(harness->waitFor([&] { return !harness->find(QStringLiteral("requestLoading")); }));
    tap("refundTab1");
    ASSERT_TRUE(shown("partRefundRow0"));
    EXPECT_EQ(textOf("partRefundCount0"), QStringLiteral("3"));

    tap("partRefundBox0");
    tap("partRefundReduce0");
    ASSERT_TRUE(harness->waitFor([&] { return textOf("partRefundCount0") == QLatin1String("2"); }));
    EXPECT_EQ(textOf("partRefundAmount"), Messages::text("refundAmount") + QStringLiteral(":30.00"));

    const int listLoads = int(server.requestsTo(kList).size());
    tap("refundConfirm");
    ASSERT_TRUE(gone("refundDialog"));
    const auto sent = server.requestsTo(kPart);
    ASSERT_EQ(sent.size(), 1);
    const Json body = Json::parse(sent.first().bodyText().toStdString());
    EXPECT_EQ(body["busiOrderId"], "NO0");
    EXPECT_EQ(body["refundGoods"], Json::parse(R"([{"goodsId":"G1","num":2,"itemId":null}])"));
    EXPECT_EQ(body["amount"], 3000);
    EXPECT_EQ(body["allSelected"], "0");
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("refundSuccess")});
    // The list reloads 200 ms later, not before.
    clock.advance(OrderDetailMainLogic::refreshDelayMs - 1);
    harness->processEvents();
    EXPECT_EQ(int(server.requestsTo(kList).size()), listLoads);
    clock.advance(1);
    ASSERT_TRUE(harness->waitFor([&] { return int(server.requestsTo(kList).size()) == listLoads + 1; }));
    noWarnings();
}

// The lines of a reply add up to more than the order has left to refund (9.00 of 45.00): the
// partial refund asks for that rest, never for the lines' sum, and the footer says so.
TEST_F(OrderRefundFlowTest, APartialRefundNeverAsksForMoreThanIsLeft)
{
    const std::pair<const char *, const char *> languages[] = {{"zh", "CN"}, {"en", "US"}, {"de", "DE"}, {"en", "ES"}};
    for (const auto &[language, country] : languages) {
        SCOPED_TRACE(language);
        Json detail = {{"busiOrderId", "B0"}, {"goodOrderNo", "NO0"}, {"status", "3"}, {"checkoutType", "1"},
                       {"serviceType", "1"}, {"totalAmount", 4500}, {"refundAmount", 3600},
                       {"paymentNameVoList", Json::array({{{"paymentName", "现金"}, {"paymentAmount", "45.00"}, {"payAmount", "45.00"}}})}};
        server.setReply(kDetail, FakeReply::envelope("00", QString(), {{"detail", detail}}));
        openRecords(language, country);
        tap("orderDetailLeft");
        ASSERT_TRUE(shown("refundDialog"));
        ASSERT_TRUE(harness->waitFor([&] { return !harness->find(QStringLiteral("requestLoading")); }));
        tap("refundTab1");
        ASSERT_TRUE(shown("partRefundRow0"));
        EXPECT_EQ(textOf("partRefundCapped"), QString());
        tap("partRefundBox0");
        ASSERT_TRUE(harness->waitFor([&] { return textOf("partRefundAmount") == Messages::text("refundAmount") + QStringLiteral(":9.00"); }));
        EXPECT_EQ(textOf("partRefundCapped"), Messages::text(QStringLiteral("refundCappedAtRefundable"), {CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(900)}));
        order_records_pictures::snapshot(*harness, "refund_dialog_partial_capped", language, country);
        tap("refundConfirm");
        ASSERT_TRUE(gone("refundDialog"));
        ASSERT_EQ(server.requestsTo(kPart).size(), 1);
        const Json body = lastBody("shop/tessaryBusi/v1/partRefund");
        EXPECT_EQ(body["amount"], 900);
        EXPECT_EQ(body["refundGoods"], Json::parse(R"([{"goodsId":"G1","num":3,"itemId":null}])"));
        noWarnings();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
        server.clearRequests();
    }
}

// What is left to refund of the order, to the fen, as the refund dialog shows it and as the
// partial refund of all the order's goods asks for it: an order partly refunded, one whose refunds
// came to more than its total (nothing is left to ask for), and one of more fen than a
// floating-point number holds exactly.
TEST_F(OrderRefundFlowTest, TheRefundDialogOffersWhatIsLeftToTheFen)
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
        {"partly refunded", 4500, 3600, "1500", 3, QStringLiteral("9"), 900},
        {"refunds over the total", 4500, 5000, "1500", 3, QStringLiteral("-5"), 0},
        {"beyond a double's exact range", 9'007'199'254'740'993, 0, "9007199254740993", 1,
         QStringLiteral("90071992547409.93"), 9'007'199'254'740'993},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Json detail = {{"busiOrderId", "B0"}, {"goodOrderNo", "NO0"}, {"status", "3"}, {"checkoutType", "1"},
                       {"serviceType", "1"}, {"totalAmount", c.total}, {"refundAmount", c.refunded},
                       {"paymentNameVoList", Json::array({{{"paymentName", "现金"}, {"paymentAmount", "45.00"}, {"payAmount", "45.00"}}})}};
        server.setReply(kDetail, FakeReply::envelope("00", QString(), {{"detail", detail}}));
        server.setReply(kGoods, FakeReply::envelope("00", QString(),
                                                    {{"rows", Json::array({{{"goodsId", "G1"}, {"spuName", "牛肉面"},
                                                                             {"skuNum", c.units}, {"payPrice", c.price}}})}}));
        openRecords();
        tap("orderDetailLeft");
        ASSERT_TRUE(shown("refundDialog"));
        ASSERT_TRUE(harness->waitFor([&] { return !harness->find(QStringLiteral("requestLoading")); }));
        ASSERT_TRUE(shown("allRefundAmount"));
        EXPECT_EQ(textOf("allRefundAmount"), CurrencySymbol::instance().symbol() + c.shown);
        tap("refundTab1");
        ASSERT_TRUE(shown("partRefundRow0"));
        tap("partRefundBox0");
        tap("refundConfirm");
        ASSERT_TRUE(gone("refundDialog"));
        ASSERT_EQ(server.requestsTo(kPart).size(), 1);
        EXPECT_EQ(lastBody("shop/tessaryBusi/v1/partRefund")["amount"], c.sent);
        noWarnings();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
        server.clearRequests();
    }
}

// The reprint button lists the order's printed tickets; one picked is printed again.
TEST_F(OrderRefundFlowTest, ReprintATicket)
{
    server.setReply(QStringLiteral("shop/busiConfig/v1/listPrintedFlow"),
                    FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"ticketName", "结账单"}, {"ticketType", "5"}},
                                                                           {{"ticketName", "厨房总单"}, {"ticketType", "3"}}})}}));
    openRecords();
    tap("orderDetailRight");
    ASSERT_TRUE(shown("reprintEntry1"));
    tap("reprintEntry1");
    tap("reprintDetermine");
    ASSERT_TRUE(gone("orderDetailReprintDialog"));
    const Json body = lastBody("shop/tessaryBusi/v1/printH5");
    EXPECT_EQ(body["busiOrderId"], "NO0");
    EXPECT_EQ(body["typeList"], Json::parse(R"(["3"])"));
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("form_requestSuccess")});
    noWarnings();
}

// A paid dine-in order of a shop that allows reverse settlement: reverse, a reason, and the
// reopened table's checkout opens on the table screen.
TEST_F(OrderRefundFlowTest, ReverseADineInOrderAndReachItsTablesCheckout)
{
    ShopBusiConfigDto config;
    config.reverseFlag = QStringLiteral("1");
    UserInfoManager::instance().setShopBusiConfigDto(config);
    Json detail = {{"busiOrderId", "B0"}, {"goodOrderNo", "NO0"}, {"status", "3"}, {"checkoutType", "2"},
                   {"serviceType", "1"}, {"totalAmount", 4500}, {"tableCode", "A08"}};
    server.setReply(kDetail, FakeReply::envelope("00", QString(), {{"detail", detail}}));
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/listCashierTable"),
                    FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"areaId", "A1"}, {"areaName", "大厅"},
                        {"tableCodeList", Json::array({{{"tableId", "T8"}, {"areaId", "A1"}, {"codeDesc", "A08"}, {"tableStatus", "1"}}})}}})}}));
    server.setReply(QStringLiteral("/shop/tessaryBusi/v1/reversePostOrder"),
                    FakeReply::envelope("00", "ok", {{"busiOrderId", "B0"}, {"tableId", "T8"}, {"areaId", "A1"},
                                                     {"codeDesc", "A08"}, {"guestNum", 2}}));
    // The table screen has its tables, as it has after the login of a dine-in shop.
    ASSERT_TRUE(QCoro::waitFor(ListCashierTableLogic::to()->refreshApi()));
    openRecords();
    ASSERT_TRUE(shown("orderDetailReverse"));
    tap("orderDetailReverse");
    ASSERT_TRUE(shown("reverseConfirm"));
    tap("reverseConfirm");
    ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() == QLatin1String("/afterAccountCashier"); }));
    EXPECT_EQ(lastBody("/shop/tessaryBusi/v1/reversePostOrder")["busiOrderId"], "B0");
    const TablePtr table = ListCashierTableLogic::to()->curTable;
    ASSERT_TRUE(table);
    EXPECT_EQ(table->tableId, QStringLiteral("T8"));
    EXPECT_EQ(table->peopleNowNum, 2);
    EXPECT_EQ(table->reverseOrderFlag, QStringLiteral("1"));
    UserInfoManager::instance().setShopBusiConfigDto(std::nullopt);
    noWarnings();
}

} // namespace refund_flow

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(OrderRefundFlowTest);
