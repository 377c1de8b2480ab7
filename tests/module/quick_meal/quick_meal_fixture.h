#pragma once

// What the fast-food tests share: the program's wiring (AppStart::installServices), the goods
// details of tests/data/module/options in the goods cache, the fake merchant server with scripted
// calculation answers, a fake clock that stands still (calculation numbers are then t, t+1, ...),
// and recorders of toasts, the price display, the customer screen and the in-cart count messages.

#include "module/advance_payment_home/providers/advance_coupon_provider.h"
#include "module/after_payment_home/order_meal/order_meal_hooks.h"
#include "module/quick_meal/quick_meal_operation_panel_utils.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "module/staff_permission/manager/staff_permission_helper.h"

#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "global/app_start.h"
#include "intl/messages.h"
#include "net/local/sp_manager.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/overlay_manager.h"

#include <QCoreApplication>
#include <QFile>

class QuickMealGate final : public StaffPermissionGate {
public:
    bool answer = true;
    int asked = 0;
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType) override
    {
        ++asked;
        co_return answer;
    }
};

inline nlohmann::ordered_json quickMealGoodsJson(const char *key)
{
    QFile file(QStringLiteral(CASHIER_TEST_DATA_DIR "/module/options/goods_details.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return nlohmann::ordered_json::parse(file.readAll().toStdString())[key];
}

inline GoodsInfo quickMealLine(const char *spuId, const char *skuId, qint64 num = 1, const char *spuType = "0")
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

class QuickMealTest : public PipelineTest {
protected:
    static constexpr const char *orderViewPath = "/shop/tessaryBusi/v1/orderView";

    void SetUp() override
    {
        PipelineTest::SetUp();
        Messages::install();
        AppStart::installServices();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::fastFood;
        OrderMealHooks &hooks = OrderMealHooks::instance();
        hooks.sendToCustomerScreen = [this](const QString &method, const QVariantMap &) {
            steps << QStringLiteral("screen:") + method;
        };
        // The price display's own driver still runs after the record (it writes only when the
        // display is switched on).
        hooks.writePriceDisplay = [this, write = hooks.writePriceDisplay](const QString &amount) {
            display << amount;
            steps << QStringLiteral("display:") + amount;
            if (write)
                write(amount);
        };
        hooks.resetPriceDisplay = [this, reset = hooks.resetPriceDisplay] {
            display << QStringLiteral("reset");
            if (reset)
                reset();
        };
        for (const char *spu : {"noodle", "combo", "rice"}) {
            auto detail = GoodsSpuEntityDetail::fromJson(quickMealGoodsJson(spu));
            ASSERT_TRUE(detail.has_value()) << spu;
            CacheService::instance().addGoodsDetailByMap(QString::fromLatin1(spu), *detail);
        }
        QObject::connect(&cart(), &QuickMealCartState::badgeChanged, &cart(),
                         [this](const TabBarBadgeEvent &e) { badges.push_back(e); });
        QObject::connect(&cart(), &QuickMealCartState::published, &cart(), [this](const QString &name) {
            published << name;
            if (name == QLatin1String("goodsListNotifierProvider"))
                steps << QStringLiteral("lines");
            else if (name == QLatin1String("goodsCalculateNotifierProvider"))
                steps << QStringLiteral("calculation");
            else if (name == QLatin1String("actIdNotifierProvider"))
                steps << QStringLiteral("actId");
        });
        StaffPermissionHelper::setGate(&gate);
        // Unscripted calculations are answered without a detail: the cart keeps its lines.
        server.setReply(QString::fromLatin1(orderViewPath), FakeReply::envelope(QStringLiteral("00")));
    }
    void TearDown() override
    {
        OverlayManager::instance().closeAll();
        StaffPermissionHelper::setGate(nullptr);
        QObject::disconnect(&cart(), nullptr, &cart(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OrderMealHooks::instance() = OrderMealHooks();
        MoneyUnit::setAutoMoneyUnitProvider({});
        PipelineTest::TearDown();
    }

    static QuickMealCartState &cart() { return QuickMealCartState::instance(); }
    static QuickMealCheckoutState &checkout() { return QuickMealCheckoutState::instance(); }

    // The number the next calculation request carries (the clock stands still).
    qint64 nextSeq() const { return std::max(clock.now().toMSecsSinceEpoch(), UserInfoManager::instance().calculateSeqId + 1); }

    // The answer to the request that carries `seqId`.
    void answerCalculation(qint64 seqId, const nlohmann::ordered_json &detail, FakeReply::Action action = FakeReply::Action::Answer,
                           int delayMs = 0)
    {
        nlohmann::ordered_json body = detail;
        body["seqId"] = seqId;
        FakeReply reply = FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", body}});
        reply.delayMs = delayMs;
        server.enqueueReply(QString::fromLatin1(orderViewPath), action == FakeReply::Action::Hold ? FakeReply::held(reply) : reply);
    }
    static nlohmann::ordered_json serverLine(const char *spuId, const char *skuId, qint64 num, qint64 real)
    {
        return {{"skuId", skuId}, {"spuId", spuId}, {"groupId", "g1"}, {"num", num}, {"price", 1200},
                {"skuName", spuId}, {"uniqueId", std::string("u-") + skuId},
                {"statisticGoods", {{"allRealPriceSum", real}, {"allGoodsNum", num}}}};
    }
    static nlohmann::ordered_json pricedCart(std::initializer_list<nlohmann::ordered_json> lines, qint64 total)
    {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto &l : lines)
            list.push_back(l);
        return {{"goodsList", list}, {"orderRealAmt", total}, {"orderAmt", total}};
    }
    QList<nlohmann::ordered_json> calculations() const
    {
        QList<nlohmann::ordered_json> out;
        for (const CapturedRequest &r : server.requestsTo(QString::fromLatin1(orderViewPath)))
            out << nlohmann::ordered_json::parse(r.body.toStdString());
        return out;
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    static QString tr(const char *key) { return Messages::text(QString::fromLatin1(key)); }

    TempHome home;
    RecordingToastPresenter toasts;
    QuickMealGate gate;
    QStringList display;
    QStringList steps;
    QStringList published;
    std::vector<TabBarBadgeEvent> badges;
};
