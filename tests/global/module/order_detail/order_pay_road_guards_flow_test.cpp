// The pay roads' guards of an open order's pay dialog, through the program's wiring on the fake
// merchant server: a second on-account payment is refused before anything is asked, and the
// deposit tile opens the deposits' own search (installed by the deposits' feature above the order
// records), which binds nothing when it is closed.
#include "dialog_stage_fixture.h"
#include "log_capture.h"

#include "module/order_detail/order_detail_dialogs.h"
#include "module/order_detail/order_pay_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/manager/common_data_manager.h"

#include <QJsonDocument>
#include "shared_process.h"

namespace order_pay_road_guards_flow {

using Json = nlohmann::ordered_json;
const QString kList = QStringLiteral("/shop/tessaryBusi/v1/listPayList");
const QString kPay = QStringLiteral("shop/tessaryBusi/v1/firstPayPay");

class GrantingGate final : public StaffPermissionGate {
public:
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType) override { co_return true; }
};

Json payRow(const char *name, const char *payType, qint64 amount, const char *status)
{
    return {{"busiOrderId", "BO7"}, {"payId", std::string("P-") + name}, {"requestPayId", std::string("R-") + name},
            {"payType", payType}, {"paymentName", name}, {"amount", amount}, {"status", status}};
}
FakeReply listReply(const Json &rows)
{
    return FakeReply::envelope("00", QString(), Json{{"rows", rows}, {"tessaryDepositList", Json::array()}});
}
std::shared_ptr<PayTypeInfo> method(const char *id, const char *type, const char *name)
{
    auto m = std::make_shared<PayTypeInfo>();
    m->id = QString::fromLatin1(id);
    m->paymentType = QString::fromLatin1(type);
    m->paymentName = QString::fromUtf8(name);
    return m;
}

class OrderPayRoadGuardsFlowTest : public DialogStageTest {
protected:
    void SetUp() override
    {
        DialogStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        CommonDataManager::PayTypeList methods{method("M1", "1", "现金"), method("M2", "2", "扫码支付"),
                                              method("M3", "3", "会员支付"), method("M8", "8", "挂账"),
                                              method("M12", "12", "定金")};
        CommonDataManager::instance().updateShopOrderPayList(methods);
        server.setReply(kList, listReply(Json::array()));
    }
    void TearDown() override
    {
        CommonDataManager::instance().updateShopOrderPayList(CommonDataManager::PayTypeList());
        StaffPermissionHelper::setGate(nullptr);
        DialogStageTest::TearDown();
    }
    // Opens the dialog for an order of that receivable; waits until its pay list is loaded.
    void open(qint64 totalAmount)
    {
        const Json detail = {{"busiOrderId", "BO7"}, {"orderAmount", totalAmount + 800}, {"totalAmount", totalAmount}};
        OrderDetailDialogs::OrderPayInputs inputs;
        inputs.isReverse = false;
        inputs.orderDetail = QJsonDocument::fromJson(QByteArray::fromStdString(Json{{"detail", detail}}.dump())).toVariant().toMap();
        const qsizetype lists = server.requestsTo(kList).size();
        outcome = std::make_shared<EntryOutcome>();
        runVoidEntry(DialogUtils::open(OrderDetailDialogs::orderPay, std::move(inputs)), outcome);
        ASSERT_TRUE(shown("orderPayDialog"));
        ASSERT_TRUE(until([&] { return server.requestsTo(kList).size() > lists; }));
        ASSERT_TRUE(harness->waitFor([&] { return logic() && logic()->revision() > 0; }));
        // The loading barrier of the request is gone and nothing moves: a tap reaches the dialog.
        ASSERT_TRUE(harness->waitFor([&] { return !harness->find(QStringLiteral("requestLoading")); }));
        ASSERT_TRUE(harness->settleScene());
    }
    OrderPayLogic *logic() const { return OrderPayLogic::to(); }
    GrantingGate gate;
    std::shared_ptr<EntryOutcome> outcome;
};

TEST_F(OrderPayRoadGuardsFlowTest, PayRoadGuards)
{
    load();
    server.setReply(kList, listReply(Json::array({payRow("credit", "d", 300, "2")})));
    open(1000);
    LogCapture log;
    // A second on-account payment is refused before anything is asked.
    tap("orderPayMethod3");
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(Messages::text("credit_creditHasPayTips")); }));
    // The deposit tile opens the deposits' search; closed, it binds nothing.
    tap("orderPayMethod4");
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("earnestMoneyOrderSearch")) != nullptr; }));
    tap("earnestMoneyOrderSearchClose");
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("earnestMoneyOrderSearch")) == nullptr; }));
    harness->processEvents();
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/queryDepositListInPay")).isEmpty());
    EXPECT_TRUE(log.matching(QStringLiteral("OrderDetailDepositHooks.earnestMoneyConsumption")).isEmpty());
    EXPECT_TRUE(logic()->depositList.isEmpty());
    EXPECT_TRUE(server.requestsTo(kPay).isEmpty());
}

} // namespace order_pay_road_guards_flow
