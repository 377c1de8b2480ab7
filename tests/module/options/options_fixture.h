#pragma once

// What the option dialog tests share: the goods details of
// tests/data/module/options/goods_details.json in the goods cache, a test dine-in cart installed
// through the cart ports, the fake merchant server and recorders of the toasts and of the other
// selling screens' carts.

#include "module/options/options_line_session.h"
#include "feature_stage.h"

#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"
#include "test_dine_in_cart.h"

#include "intl/messages.h"
#include "pub/widget/navigation/controller_registry.h"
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
        installWiring();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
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
        dineIn.reset();
        resetWiring();
        MoneyUnit::setAutoMoneyUnitProvider({});
        PipelineTest::TearDown();
    }

    // The option dialogs' stage: the lower layers (the goods cache behind the records, the shop's
    // configuration...) and the features the options use, the cart dialogs of the remark and the
    // unit rule among them; a test of a screen above them stands on its own feature's stage.
    virtual void installWiring() { FeatureStage::install("options"); }
    // Undoes what installWiring set that outlives the test.
    virtual void resetWiring() {}

    // The dine-in cart, open from now on and holding `lines` (newest first), the first selected.
    TestDineInCart &openCart(QList<GoodsInfo> lines = {})
    {
        if (!dineIn)
            dineIn = std::make_unique<TestDineInCart>();
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            dineIn->addGoodsToCart(*it);
        dineIn->setSelectPos(0);
        return *dineIn;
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
    std::unique_ptr<TestDineInCart> dineIn;
};
