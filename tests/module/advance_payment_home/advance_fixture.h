#pragma once

// What the pay-first cart and panel tests share: the counter's own feature stage, the goods details
// of tests/data/module/options in the goods cache, the cart, the panel and the held orders put in
// the controller registry as the "/home" binding puts them, a recording stand-in of the bill, the
// fake merchant server and recorders of toasts, customer-screen messages, price-display texts and
// badges.

#include "module/advance_payment_home/logic/advance_operation_panel_main_logic.h"
#include "module/advance_payment_home/logic/advance_shopping_trolley_logic.h"
#include "module/advance_payment_home/providers/is_dishes_provider.h"
#include "module/config/advance_coupon_provider.h"
#include "module/member/member_information_logic.h"
#include "module/config/order_meal_hooks.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/take_order/take_order_logic.h"
#include "pub/widget/dialog/pay/checkout_ports.h"

#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "feature_stage.h"

#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "net/local/sp_manager.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/shop_manager.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/overlay_manager.h"

#include <QCoreApplication>
#include <QFile>

// The bill of the counter as far as the cart sees it: its lock and what it is handed.
class AdvanceFakeBill final : public QObject, public AdvanceBillPort {
public:
    bool paid = false;
    bool deposits = false;
    int clears = 0;
    QList<qint64> dueAmounts;
    QString busiOrderId() const override { return QString(); }
    void updateBusiOrderId(const QString &) override {}
    void addPayList(const PayRowsInfo &) override {}
    void setPayListByIndex(const PayRowsInfo &) override {}
    void removePayListByPayId(const QString &) override {}
    void addNonFinalPayList(const PayRowsInfo &) override {}
    bool payListIsEmpty() const override { return !paid; }
    bool isCancelPayment() const override { return false; }
    void setCancelPayment(bool) override {}
    bool isFinishingOrder() const override { return false; }
    void voicePayPlay(std::optional<qint64>, const std::optional<QString> &, const std::optional<QString> &) override {}
    void updateDiscount(const OrderDiscount &) override {}
    bool hasUsedDeposits() const override { return deposits; }
    void takeCartCalculation(const ReturnGoodsCalculateDetail &detail) override
    {
        dueAmounts << detail.orderRealAmt.value_or(-1);
    }
    void clearBill() override { ++clears; }
    // The member phone (or member id) the bill recalculates with.
    QList<std::optional<QString>> tels;
    QCoro::Task<void> updateTel(std::optional<QString>, std::optional<QString> tel, std::optional<QString>) override
    {
        tels << tel;
        co_return;
    }
};

class AdvanceGate final : public StaffPermissionGate {
public:
    bool answer = true;
    QList<StaffPermissionType> asked;
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked << type;
        co_return answer;
    }
};

struct AdvanceBadge {
    bool removeAll;
    int badgeNum;
    bool increase;
    QString spuId;
};

inline nlohmann::ordered_json advanceGoodsJson(const char *key)
{
    QFile file(QStringLiteral(CASHIER_TEST_DATA_DIR "/module/options/goods_details.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return nlohmann::ordered_json::parse(file.readAll().toStdString())[key];
}

inline GoodsInfo advanceLine(const char *spuId, const char *skuId, qint64 num = 1, const char *spuType = "0")
{
    GoodsInfo line;
    line.spuId = QString::fromLatin1(spuId);
    line.skuId = QString::fromLatin1(skuId);
    line.groupId = QStringLiteral("g1");
    line.skuName = QString::fromLatin1(spuId);
    line.spuType = QString::fromLatin1(spuType);
    line.num = num;
    line.price = 1200;
    return line;
}

class AdvanceTest : public PipelineTest {
protected:
    static constexpr int routeOwner = 5151;
    static constexpr const char *orderViewPath = "/shop/tessaryBusi/v1/orderView";

    void SetUp() override
    {
        PipelineTest::SetUp();
        Messages::install();
        installWiring();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::fastFood;
        OrderMealHooks &hooks = OrderMealHooks::instance();
        hooks.sendToCustomerScreen = [this](const QString &method, const QVariantMap &arguments) {
            screen << qMakePair(method, arguments);
        };
        hooks.writePriceDisplay = [this](const QString &amount) { display << amount; };
        hooks.resetPriceDisplay = [this] { display << QStringLiteral("reset"); };
        for (const char *spu : {"noodle", "combo", "rice"}) {
            auto detail = GoodsSpuEntityDetail::fromJson(advanceGoodsJson(spu));
            ASSERT_TRUE(detail.has_value()) << spu;
            CacheService::instance().addGoodsDetailByMap(QString::fromLatin1(spu), *detail);
        }
        badgeSubscription = EventBusUtil::listen<TabBarBadgeEvent>(
            [this](const TabBarBadgeEvent &e) { badges.push_back({e.removeAll, e.badgeNum, e.numChangeFlag, e.spuId}); });
        StaffPermissionHelper::setGate(&gate);
        // Stale or unscripted calculations are answered without a detail: the cart keeps its lines.
        server.setReply(QString::fromLatin1(orderViewPath), FakeReply::envelope(QStringLiteral("00")));

        if (!manualBinding)
            return;
        ControllerRegistry &registry = ControllerRegistry::instance();
        ControllerRegistry::registerFactory(QStringLiteral("AdvanceBillLogic"), [this] {
            auto *made = new AdvanceFakeBill;
            bill = made;
            return made;
        });
        // As the "/home" binding puts them (the cart is set up by the test, not from the route).
        ControllerRegistry::registerFactory(QString::fromLatin1(AdvanceShoppingTrolleyLogic::typeName),
                                            [] { return new AdvanceShoppingTrolleyLogic(false); });
        for (const char *type : {"TakeOrderLogic", "AdvanceShoppingTrolleyLogic", "AdvanceOperationPanelMainLogic",
                                 "AdvanceBillLogic"})
            registry.put(QString::fromLatin1(type), QString(), routeOwner);
        cart().onInit();
        settle();
        advanceCouponProvider().clearRecords();
    }
    void TearDown() override
    {
        OverlayManager::instance().closeAll();
        AdvanceOperationPanelMainLogic::setDialogsForTest({});
        StaffPermissionHelper::setGate(nullptr);
        badgeSubscription.cancel();
        ControllerRegistry::instance().releaseOwner(routeOwner);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OrderMealHooks::instance() = OrderMealHooks();
        if (vipSenderRecorded)
            MemberInformationLogic::vipInfoSender() = previousVipSender;
        MoneyUnit::setAutoMoneyUnitProvider({});
        PipelineTest::TearDown();
    }

    // What the counter stands on: its own feature and the features it uses, nothing above or beside
    // it. A flow through the whole program stands on the program's wiring instead.
    virtual void installWiring()
    {
        FeatureStage::install("advance_payment_home");
        // The customer screen is the shell's second window: on the counter's own stage the member's
        // name and level meant for it are recorded instead.
        previousVipSender = MemberInformationLogic::vipInfoSender();
        MemberInformationLogic::vipInfoSender() = [this](const std::optional<QString> &name,
                                                         const std::optional<QString> &level) {
            vipOnScreen << qMakePair(name, level);
        };
        vipSenderRecorded = true;
    }
    // The page the counter is entered over: the navigator's root on the counter's own stage, which
    // has no login page.
    virtual QString baseRoute() const { return QStringLiteral("/"); }

    AdvanceShoppingTrolleyLogic &cart() { return *AdvanceShoppingTrolleyLogic::find(); }
    AdvanceOperationPanelMainLogic &panel() { return *AdvanceOperationPanelMainLogic::find(); }
    TakeOrderLogic &held() { return *TakeOrderLogic::to(); }

    // The next calculation answer, for the request that carries `seqId`.
    void answerCalculation(qint64 seqId, const nlohmann::ordered_json &detail, bool hold = false)
    {
        nlohmann::ordered_json body = detail;
        body["seqId"] = seqId;
        const FakeReply reply = FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", body}});
        server.enqueueReply(QString::fromLatin1(orderViewPath), hold ? FakeReply::held(reply) : reply);
    }
    // A priced line as the server answers it, with the choices its goods require made (the
    // noodle's spice and topping, the rice's kind), so that the check before payment lets it pass.
    static nlohmann::ordered_json serverLine(const char *spuId, const char *skuId, qint64 num, qint64 real)
    {
        nlohmann::ordered_json line{{"skuId", skuId}, {"spuId", spuId}, {"groupId", "g1"}, {"num", num}, {"price", 1200},
                                    {"skuName", spuId}, {"uniqueId", std::string("u-") + skuId},
                                    {"statisticGoods", {{"allRealPriceSum", real}, {"allGoodsNum", num}}}};
        const std::string spu(spuId);
        if (spu == "noodle") {
            line["methodList"] = nlohmann::ordered_json::array({{{"methodId", "m-mild"}, {"name", "微辣 Mild"}, {"price", 0}}});
            line["attachList"] = nlohmann::ordered_json::array(
                {{{"skuId", "a-egg"}, {"name", "煎蛋 Egg"}, {"price", 200}, {"spuId", "egg"}, {"num", 1}}});
        } else if (spu == "rice") {
            line["methodList"] = nlohmann::ordered_json::array({{{"methodId", "m-white"}, {"name", "白饭 White"}, {"price", 0}}});
        }
        return line;
    }
    // Every calculation posted so far, as JSON.
    QList<nlohmann::ordered_json> calculations() const
    {
        QList<nlohmann::ordered_json> out;
        for (const CapturedRequest &r : server.requestsTo(QString::fromLatin1(orderViewPath)))
            out << nlohmann::ordered_json::parse(r.body.toStdString());
        return out;
    }
    qint64 nowMs() const { return clock.now().toMSecsSinceEpoch(); }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    static QString tr(const char *key) { return Messages::text(QString::fromLatin1(key)); }

    // Off: the test enters "/home" itself and the program's factories make the controllers.
    bool manualBinding = true;
    QList<QPair<std::optional<QString>, std::optional<QString>>> vipOnScreen;
    MemberInformationLogic::VipInfoSender previousVipSender;
    bool vipSenderRecorded = false;
    TempHome home;
    RecordingToastPresenter toasts;
    AdvanceGate gate;
    AdvanceFakeBill *bill = nullptr;
    QList<QPair<QString, QVariantMap>> screen;
    QStringList display;
    std::vector<AdvanceBadge> badges;
    EventSubscription badgeSubscription;
};
