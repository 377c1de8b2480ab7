#pragma once

// What the option dialog and operation panel tests share: the goods details of
// tests/data/module/options/goods_details.json in the goods cache, a dine-in cart put in the
// controller registry as its route binding would, the fake merchant server and recorders of the
// toasts and of the other selling screens' carts.

#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/after_payment_home/order_meal/order_meal_hooks.h"
#include "module/options/options_line_session.h"

#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "global/app_start.h"
#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "net/local/sp_manager.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/shop_manager.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/overlay_manager.h"

#include <QCoreApplication>
#include <QFile>

// A cart of another screen that records the lines handed to it.
class RecordingOptionsCart final : public OptionsLineReceiver {
public:
    QList<GoodsInfo> lines;
    void updateSelectedLine(GoodsInfo line) override { lines << std::move(line); }
};

inline nlohmann::ordered_json optionsFixtureJson(const char *key)
{
    QFile file(QStringLiteral(CASHIER_TEST_DATA_DIR "/module/options/goods_details.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return nlohmann::ordered_json::parse(file.readAll().toStdString())[key];
}

inline GoodsInfo optionsFixtureLine(const char *spuId, const char *skuId, const char *spuType = "0")
{
    GoodsInfo line;
    line.spuId = QString::fromLatin1(spuId);
    line.skuId = QString::fromLatin1(skuId);
    line.skuName = QString::fromLatin1(spuId);
    line.spuType = QString::fromLatin1(spuType);
    line.num = 1;
    line.price = 1200;
    line.itemId = QStringLiteral("it-") + QString::fromLatin1(spuId);
    return line;
}

class OptionsTest : public PipelineTest {
protected:
    static constexpr int routeOwner = 4242;

    void SetUp() override
    {
        PipelineTest::SetUp();
        Messages::install();
        // The program's wiring (the goods cache behind the records, the voucher revocation...).
        AppStart::installServices();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
        OrderMealHooks &hooks = OrderMealHooks::instance();
        hooks.sendToCustomerScreen = [](const QString &, const QVariantMap &) {};
        hooks.writePriceDisplay = [](const QString &) {};
        hooks.resetPriceDisplay = [] {};
        for (const char *spu : {"noodle", "combo", "rice"}) {
            auto detail = GoodsSpuEntityDetail::fromJson(optionsFixtureJson(spu));
            ASSERT_TRUE(detail.has_value()) << spu;
            CacheService::instance().addGoodsDetailByMap(QString::fromLatin1(spu), *detail);
        }
        OptionsCarts::setPayFirst(&payFirst);
        OptionsCarts::setFastFood(&fastFood);
    }
    void TearDown() override
    {
        OverlayManager::instance().closeAll();
        setOptionsConfirmForTest({});
        OptionsCarts::clearPayFirst(&payFirst);
        OptionsCarts::clearFastFood(&fastFood);
        ControllerRegistry::instance().releaseOwner(routeOwner);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OrderMealHooks::instance() = OrderMealHooks();
        MoneyUnit::setAutoMoneyUnitProvider({});
        PipelineTest::TearDown();
    }

    // The dine-in cart as the ordering page's binding puts it, holding `lines` (newest first).
    AfterShoppingTrolleyLogic &openCart(QList<GoodsInfo> lines = {})
    {
        // Made as the binding makes it, set up here instead of from the route's arguments.
        const QString type = QString::fromLatin1(AfterShoppingTrolleyLogic::typeName);
        AfterShoppingTrolleyLogic::registerType();
        ControllerRegistry::registerFactory(type, [] { return new AfterShoppingTrolleyLogic(false); });
        const bool made = ControllerRegistry::instance().put(type, QString(), routeOwner);
        AfterShoppingTrolleyLogic *cart = AfterShoppingTrolleyLogic::to();
        if (made) {
            const QVariantMap args{{QStringLiteral("serviceFeeVoListKey"), QVariant::fromValue(QList<ServiceFeeVoList>())}};
            QCoro::waitFor(cart->onInit(args));
        }
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            cart->addGoodsList(*it);
        cart->setSelectPos(0);
        return *cart;
    }
    GoodsInfo voucherLine() const
    {
        auto line = GoodsInfo::fromJson(optionsFixtureJson("voucherLine"));
        return line ? *line : GoodsInfo();
    }
    // An overlay standing for the dialog of `tag`, so that its closing can be seen.
    static int showStandIn(const char *tag)
    {
        OverlayOptions options;
        options.attached = true;
        options.tag = QString::fromLatin1(tag);
        return OverlayManager::instance().show(QUrl(QStringLiteral("qrc:/Cashier/none.qml")), {}, options);
    }
    static QString tr(const char *key) { return Messages::text(QString::fromLatin1(key)); }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    TempHome home;
    RecordingToastPresenter toasts;
    RecordingOptionsCart payFirst;
    RecordingOptionsCart fastFood;
};
