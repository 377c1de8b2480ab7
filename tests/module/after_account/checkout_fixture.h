#pragma once

// Shared set-up of the dine-in checkout's tests, on the checkout's own stage (the checkout with
// dine-in and what they use, nothing above them): the fake merchant server and clock, recorded
// toasts, the customer screen and price display as seen through the ordering page's seams, a
// signed-in shop and a gate that answers the staff permission questions.

#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "module/config/order_meal_hooks.h"
#include "module/staff_permission/manager/staff_permission_helper.h"

#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "net/repository_hooks.h"
#include "pub/ext/money_unit.h"
#include "pub/entity/login/login_response_entity.h"
#include "feature_stage.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include <QCoro/QCoroTask>

using CheckoutJson = nlohmann::ordered_json;

// Answers every permission question with `allow`, and counts them.
class CheckoutGate final : public StaffPermissionGate {
public:
    bool allow = true;
    QList<StaffPermissionType> asked;
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked << type;
        co_return allow;
    }
};

inline TableInfo checkoutTable(const char *status = "2")
{
    TableInfo table;
    table.tableId = QStringLiteral("T12");
    table.codeDesc = QStringLiteral("C12");
    table.busiOrderId = QStringLiteral("B12");
    table.tableStatus = QString::fromLatin1(status);
    table.peopleNowNum = 3;
    table.areaId = QStringLiteral("A1");
    return table;
}

inline CheckoutJson checkoutLineJson(const char *name, qint64 price, qint64 num, CheckoutJson extra = CheckoutJson::object())
{
    CheckoutJson line = {{"itemId", std::string("i-") + name}, {"skuName", name}, {"price", price}, {"num", num},
                         {"spuType", "0"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        line[it.key()] = it.value();
    return line;
}

struct CheckoutTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    CheckoutGate gate;
    // Customer-screen messages (method names) and price-display texts, in order.
    QStringList screen;
    QList<QVariantMap> screenArgs;
    QStringList display;
    std::unique_ptr<AfterAccountShoppingTrolleyLogic> cart;
    std::unique_ptr<AfterAccountCashierLogic> checkout;

    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        installWiring();
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
        RepositoryHooks::instance().loginResponse = []() -> std::optional<LoginResponseEntity> {
            LoginResponseEntity login;
            login.shopId = QStringLiteral("S1");
            login.merchId = QStringLiteral("M1");
            return login;
        };
        OrderMealHooks &hooks = OrderMealHooks::instance();
        hooks.sendToCustomerScreen = [this](const QString &method, const QVariantMap &args) {
            screen << method;
            screenArgs << args;
        };
        hooks.writePriceDisplay = [this](const QString &amount) { display << amount; };
        hooks.resetPriceDisplay = [this] { display << QStringLiteral("0.00"); };
        StaffPermissionHelper::setGate(&gate);
    }
    void TearDown() override
    {
        checkout.reset();
        cart.reset();
        StaffPermissionHelper::setGate(nullptr);
        OrderMealHooks::instance() = OrderMealHooks();
        RepositoryHooks::instance().loginResponse = {};
        MoneyUnit::setAutoMoneyUnitProvider({});
        PipelineTest::TearDown();
    }

    // The checkout on its own stage; a flow through the program installs the program's wiring.
    virtual void installWiring() { FeatureStage::install("after_account"); }

    // A cart and checkout made by hand, not registered.
    void open(const TableInfo &table = checkoutTable())
    {
        cart = std::make_unique<AfterAccountShoppingTrolleyLogic>();
        cart->onInit({{QStringLiteral("tableKey"), QVariant::fromValue(std::make_shared<TableInfo>(table))}});
        checkout = std::make_unique<AfterAccountCashierLogic>();
        checkout->trolleyLogic = cart.get();
    }
    void answerPreview(const CheckoutJson &payload)
    {
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo"), FakeReply::envelope("00", "ok", payload));
    }
    void preview(bool cancelCoupon = false, bool logoutMember = false)
    {
        QCoro::waitFor(checkout->preOrderInfo(cancelCoupon, logoutMember));
    }
    QList<CapturedRequest> previews() const { return server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo")); }
    CheckoutJson previewBody(int i = -1) const
    {
        const QList<CapturedRequest> all = previews();
        return CheckoutJson::parse(all.at(i < 0 ? all.size() - 1 : i).body.toStdString());
    }
};
