/*
 * Builds pay list replies from plain rows, installs a granting permission gate and five pay
 * methods, and drives the dialog from its entry to a state where taps can land. The gate and the
 * method list are process-wide, so SetUp installs them and TearDown takes them out again. A test
 * sets its own pay list reply before open(), because opening requests the list at once.
 */
#pragma once

// The pay dialog of an open order on the order records' own stage, against the fake merchant
// server: the dialog's server paths and rows, and the fixture that opens it. A flow through the
// whole program derives from it and installs the program's wiring instead (installWiring()).

#include "dialog_stage_fixture.h"

#include "module/order_detail/order_detail_dialogs.h"
#include "module/order_detail/order_pay_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/manager/common_data_manager.h"

#include <QJsonDocument>

namespace order_pay_dialog_test {

using Json = nlohmann::ordered_json;
inline const QString kList = QStringLiteral("/shop/tessaryBusi/v1/listPayList");
inline const QString kPay = QStringLiteral("shop/tessaryBusi/v1/firstPayPay");
inline const QString kFinish = QStringLiteral("shop/tessaryBusi/v1/finishOrder");
inline const QString kCloseOrder = QStringLiteral("shop/tessaryBusi/v1/closeOrder");
inline const QString kMembers = QStringLiteral("vip/memberMgt/v1/listSimpleMember");
inline const QString kMember = QStringLiteral("vip/memberMgt/v1/queryMember");
inline const QString kCoupons = QStringLiteral("marketing/market-coupon/v1/listCouponEntityByMember");

class GrantingGate final : public StaffPermissionGate {
public:
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType) override { co_return true; }
};

// Amounts are in cents. Status "2" counts as paid and "1" is still pending: with 4200 due, 1000 at
// "2", 1500 at "1" and a deposit of 2000, the dialog shows 1200 owed. Both ids derive from the
// name, so rows that must differ need different names.
inline Json payRow(const char *name, const char *payType, qint64 amount, const char *status)
{
    return {{"busiOrderId", "BO7"}, {"payId", std::string("P-") + name}, {"requestPayId", std::string("R-") + name},
            {"payType", payType}, {"paymentName", name}, {"amount", amount}, {"status", status}};
}
inline FakeReply listReply(const Json &rows, const Json &deposits = Json::array())
{
    return FakeReply::envelope("00", QString(), Json{{"rows", rows}, {"tessaryDepositList", deposits}});
}
inline std::shared_ptr<PayTypeInfo> method(const char *id, const char *type, const char *name)
{
    auto m = std::make_shared<PayTypeInfo>();
    m->id = QString::fromLatin1(id);
    m->paymentType = QString::fromLatin1(type);
    // The names hold Chinese text, so they need UTF-8 where the id and type are plain Latin-1.
    m->paymentName = QString::fromUtf8(name);
    return m;
}

class OrderPayDialogTest : public FeatureStageTest {
protected:
    OrderPayDialogTest() : FeatureStageTest("order_detail") {}
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        // List order sets the tile order: orderPayMethod0 is the cash method M1.
        CommonDataManager::PayTypeList methods{method("M1", "1", "现金"), method("M2", "2", "扫码支付"),
                                              method("M3", "3", "会员支付"), method("M8", "8", "挂账"),
                                              method("M12", "12", "定金")};
        CommonDataManager::instance().updateShopOrderPayList(methods);
        // By default nothing is paid yet, which turns the close button into one that cancels the
        // order.
        server.setReply(kList, listReply(Json::array()));
    }
    void TearDown() override
    {
        CommonDataManager::instance().updateShopOrderPayList(CommonDataManager::PayTypeList());
        // The helper holds a pointer to this fixture's member, which would dangle in the next case
        // of a shared process.
        StaffPermissionHelper::setGate(nullptr);
        FeatureStageTest::TearDown();
    }
    // Opens the dialog for an order of that receivable; waits until its pay list is loaded.
    void open(qint64 totalAmount, std::optional<QString> phone = std::nullopt)
    {
        // The two amounts differ on purpose: for 1000 due, orderAmount is 1800, so a mix-up shows
        // as 8.00 too much.
        Json detail = {{"busiOrderId", "BO7"}, {"orderAmount", totalAmount + 800}, {"totalAmount", totalAmount}};
        if (phone)
            detail["userMobile"] = phone->toStdString();
        OrderDetailDialogs::OrderPayInputs inputs;
        inputs.isReverse = false;
        inputs.orderDetail = QJsonDocument::fromJson(QByteArray::fromStdString(Json{{"detail", detail}}.dump())).toVariant().toMap();
        // Counted before opening, since a test may open the dialog several times and an earlier
        // request must not satisfy the wait below.
        const qsizetype lists = server.requestsTo(kList).size();
        outcome = std::make_shared<EntryOutcome>();
        runVoidEntry(DialogUtils::open(OrderDetailDialogs::orderPay, std::move(inputs)), outcome);
        ASSERT_TRUE(shown("orderPayDialog"));
        ASSERT_TRUE(until([&] { return server.requestsTo(kList).size() > lists; }));
        // A request at the server does not mean its reply was applied; the revision rises above 0
        // only later.
        ASSERT_TRUE(harness->waitFor([&] { return logic() && logic()->revision() > 0; }));
        settled();
    }
    // The loading barrier of a request is gone and nothing moves: a tap reaches the dialog.
    void settled()
    {
        ASSERT_TRUE(harness->waitFor([&] { return !harness->find(QStringLiteral("requestLoading")); }));
        ASSERT_TRUE(harness->settleScene());
    }
    // Null once the dialog has closed, so check it before use.
    OrderPayLogic *logic() const { return OrderPayLogic::to(); }
    QObject *item(const char *name) const { return harness->find(QString::fromLatin1(name)); }
    bool visible(const char *name) const
    {
        auto *it = qobject_cast<QQuickItem *>(item(name));
        // A missing item counts as not visible.
        return it && it->isVisible();
    }
    GrantingGate gate;
    std::shared_ptr<EntryOutcome> outcome;
};

} // namespace order_pay_dialog_test
