#pragma once

// What the bill-row, discount and held-order tests share: the checkout rows' stage, the
// fake merchant server behind the shop's reason presets, a recorder of toasts and a small
// pay-first cart that records what the held orders do to it.

#include "fake_clock.h"
#include "feature_stage.h"
#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/take_order/take_order_logic.h"
#include "pub/ext/money_unit.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/widget/dialog/overlay_manager.h"

#include <QCoreApplication>

// The pay-first cart as far as the held orders reach it: it holds goods lines, gives a snapshot,
// takes a held order back and counts the panel closes.
class RecordingPayFirstCart final : public PayFirstHeldOrderPort {
public:
    QList<GoodsInfo> cart;
    QList<QStringList> restored;
    int panelCloses = 0;
    int optionCloses = 0;

    TakeOrderList depositReceipt() const override
    {
        TakeOrderList order;
        order.goodsList = cart;
        qint64 total = 0;
        for (const GoodsInfo &line : cart)
            total += line.statisticGoods ? line.statisticGoods->allRealPriceSum.value_or(0) : 0;
        order.allStatisticGoods.allRealPriceSum = total;
        return order;
    }
    bool hasGoods() const override { return !cart.isEmpty(); }
    void clear() override { cart.clear(); }
    void receiptInfo(const TakeOrderList &order) override
    {
        cart = order.goodsList;
        QStringList names;
        for (const GoodsInfo &line : order.goodsList)
            names << line.skuName.value_or(QString());
        restored << names;
    }
    void closeHeldOrderPanel() override
    {
        ++panelCloses;
        OverlayManager::instance().closeByTag(QStringLiteral("OptionsReceipt"));
    }
    void closeOptions() override
    {
        ++optionCloses;
        OverlayManager::instance().closeAllAttached();
    }
};

inline GoodsInfo checkoutRowsLine(const QString &name, qint64 num, std::optional<qint64> price = std::nullopt,
                                  std::optional<qint64> realSum = std::nullopt)
{
    GoodsInfo line;
    line.skuName = name;
    line.num = num;
    line.price = price;
    if (realSum) {
        StatisticGoods sums;
        sums.allRealPriceSum = realSum;
        line.statisticGoods = sums;
    }
    return line;
}

class CheckoutRowsTest : public PipelineTest {
protected:
    using Json = nlohmann::ordered_json;

    void SetUp() override
    {
        PipelineTest::SetUp();
        Messages::install();
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        AppNavigator::instance().start(QStringLiteral("/"));
        // The checkout rows and what they stand on (the held orders, the cart dialogs among them),
        // and the app-wide controllers of the initial binding they look up.
        FeatureStage::install("checkout_rows");
        // Amounts with two decimals, as a shop without the trimmed money unit shows them.
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
        ControllerRegistry &registry = ControllerRegistry::instance();
        registry.put(QStringLiteral("TakeOrderLogic"), QString(), ControllerRegistry::appOwner, false, false);
        registry.put(QStringLiteral("LocalRemarkLogic"), QString(), ControllerRegistry::appOwner, false, true);
        TakeOrderLogic::setCounter(&payFirst);
    }
    void TearDown() override
    {
        OverlayManager::instance().closeAll();
        TakeOrderLogic::clearCounter(&payFirst);
        MoneyUnit::setAutoMoneyUnitProvider({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PipelineTest::TearDown();
    }

    // The shop's reason presets, as the server lists them: remark type -> texts.
    void givenReasons(const std::vector<std::pair<const char *, std::vector<const char *>>> &types)
    {
        Json rows = Json::array();
        for (const auto &[type, texts] : types) {
            Json list = Json::array();
            for (const char *text : texts)
                list.push_back({{"remark", text}, {"remarkTypeId", type}});
            rows.push_back({{"remarkTypeId", type}, {"remarkTypeName", "name"}, {"shopRemarks", list}});
        }
        server.setReply(QStringLiteral("shop/shopManage/v1/shopRemarkList"),
                        FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), Json{{"rows", rows}}));
        bool done = false;
        [](LocalRemarkLogic *logic, bool *flag) -> QCoro::Task<> {
            co_await logic->getRemark();
            *flag = true;
        }(LocalRemarkLogic::to(), &done);
        ASSERT_TRUE(until([&] { return done; }));
    }
    static void english() { MessagesController::instance().applyLocale(QStringLiteral("en"), QStringLiteral("US")); }
    static QString tr(const char *key) { return Messages::text(QString::fromLatin1(key)); }
    // An overlay standing for a dialog of `tag`, so that its result can be read.
    static int standIn(const char *tag)
    {
        OverlayOptions options;
        options.attached = true;
        options.tag = QString::fromLatin1(tag);
        return OverlayManager::instance().show(QUrl(QStringLiteral("qrc:/Cashier/none.qml")), {}, options);
    }

    RecordingToastPresenter toasts;
    RecordingPayFirstCart payFirst;
};
