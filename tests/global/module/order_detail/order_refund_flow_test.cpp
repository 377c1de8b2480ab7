// A cashier refunds part of a paid order from the order records, through the program's wiring and
// the real views on the fake merchant server: the paid order's detail offers invoice, reprint and
// refund; the refund button opens the refund dialog; two of the line's three units are refunded
// on the partial page, and the list reloads. The dialog's frame is not in the program yet: the
// test does what its confirm button does (the partial tab's commit, then closing with true).
#include "dialog_stage_fixture.h"

#include "module/order_detail/order_detail_goods_logic.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "module/order_detail/refund_dialog_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/routers.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace refund_flow {

using Json = nlohmann::ordered_json;
const QString kList = QStringLiteral("shop/tessaryBusi/v1/listCashierOrder");
const QString kDetail = QStringLiteral("shop/tessaryBusi/v1/orderH5Detail");
const QString kGoods = QStringLiteral("shop/tessaryBusi/v1/goodDetailsH5");
const QString kPart = QStringLiteral("shop/tessaryBusi/v1/partRefund");
constexpr int kDialogOwner = 9118;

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
        part.reset();
        ControllerRegistry::instance().releaseOwner(kDialogOwner);
        StaffPermissionHelper::setGate(nullptr);
        DialogStageTest::TearDown();
    }
    void openRecords(const char *language = "zh", const char *country = "CN")
    {
        load(language, country);
        AppNavigator::instance().push(QStringLiteral("/orderDetailMain"));
        harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("OrderDetailMain")));
        ASSERT_TRUE(shown("orderDetailMain"));
        ASSERT_TRUE(harness->waitFor([] {
            OrderDetailGoodsLogic *detail = OrderDetailGoodsLogic::to();
            return detail && detail->hasOrder();
        }));
        ASSERT_TRUE(shown("orderDetailLeft"));
    }
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
    std::unique_ptr<QQuickItem> part;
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
    AppNavigator &nav = AppNavigator::instance();
    ASSERT_TRUE(harness->waitFor([&] { return !nav.stack().isEmpty() && nav.stack().last().dialog; }));
    const NavEntry dialog = nav.stack().last();
    const QVariantMap arguments = dialog.presentation.value(QStringLiteral("routeArguments")).toMap();
    EXPECT_EQ(arguments.value(QStringLiteral("orderNo")).toString(), QStringLiteral("NO0"));

    // The dialog's controller, made by its factory from the wiring, and its partial page.
    ControllerRegistry &registry = ControllerRegistry::instance();
    registry.put(QString::fromLatin1(RefundDialogLogic::typeName), QString(), kDialogOwner);
    auto *refund = qobject_cast<RefundDialogLogic *>(registry.find(QString::fromLatin1(RefundDialogLogic::typeName)));
    ASSERT_NE(refund, nullptr);
    refund->onInit(arguments);
    // The dialog's partial tab, on top of the dialog's stand-in.
    QQmlComponent component(&harness->engine());
    component.setData(R"(import QtQuick
import Cashier.OrderDetail
PartRefundPage { width: 760; height: 420; z: 1000 })",
                      QUrl());
    part.reset(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_NE(part, nullptr) << component.errorString().toStdString();
    part->setParentItem(harness->window()->contentItem());
    ASSERT_TRUE(harness->waitFor([&] { return !harness->find(QStringLiteral("requestLoading")); }));
    ASSERT_TRUE(shown("partRefundRow0"));
    EXPECT_EQ(textOf("partRefundCount0"), QStringLiteral("3"));

    tap("partRefundBox0");
    tap("partRefundReduce0");
    ASSERT_TRUE(harness->waitFor([&] { return textOf("partRefundCount0") == QLatin1String("2"); }));
    EXPECT_EQ(textOf("partRefundAmount"), Messages::text("refundAmount") + QStringLiteral(":30.00"));

    // The frame's confirm on the partial tab: the commit, then the dialog closes with true.
    const int listLoads = int(server.requestsTo(kList).size());
    const int dialogId = dialog.id;
    QCoro::waitFor(refund->commitRefundInfo([dialogId](bool ok) { AppNavigator::instance().closeDialog(dialogId, ok); }, 1));
    const auto sent = server.requestsTo(kPart);
    ASSERT_EQ(sent.size(), 1);
    const Json body = Json::parse(sent.first().bodyText().toStdString());
    EXPECT_EQ(body["refundGoods"], Json::parse(R"([{"goodsId":"G1","num":2,"itemId":null}])"));
    EXPECT_EQ(body["amount"], 3000);
    EXPECT_EQ(body["allSelected"], "0");
    ASSERT_TRUE(harness->waitFor([&] { return nav.stack().isEmpty() || !nav.stack().last().dialog; }));
    // The list reloads a moment later (the clock moves on until the reload has been asked for).
    ASSERT_TRUE(harness->waitFor([&] {
        clock.advance(OrderDetailMainLogic::refreshDelayMs);
        return int(server.requestsTo(kList).size()) == listLoads + 1;
    }));
    part.reset();
    noWarnings();
}

} // namespace refund_flow
