// The pay-first counter's goods browser and quick-pay panel on the counter's own feature stage,
// through the "/home" binding, against the fake merchant server: a tapped
// goods card enters the counter's cart through the line builder, and a quick method pays the whole
// cart and finishes the order by itself.

#include "advance_bill_fixture.h"

#include "module/advance_payment_home/logic/cashier_state_logic.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "pub/widget/custom_quick_pay_state.h"
#include "pub/widget/provider/quick_pay_quick_payment_list_notifier.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "shared_process.h"

#include <QSignalSpy>

namespace {

using json = nlohmann::ordered_json;

class AdvanceCounterPanelsFlowTest : public AdvanceBillTest {
protected:
    void SetUp() override
    {
        AdvanceBillTest::SetUp();
        // The counter takes orders without a plate code or table.
        UserInfoManager::instance().cashierOrderWay = QStringLiteral("4");
    }
    void TearDown() override
    {
        body.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AdvanceBillTest::TearDown();
    }

    // The goods browser of the counter drawn from the cache, as the counter's goods area shows it.
    void showBrowser()
    {
        QList<GoodsSpuTotal> groups;
        groups << *GoodsSpuTotal::fromJson(
            json{{"groupId", "g1"},
                 {"groupName", "Staples"},
                 {"groupType", "1"},
                 {"spuList", json::array({json{{"spuId", "tea"}, {"spuName", "Tea"}, {"spuDefSalePrice", 600},
                                               {"unitName", "cup"}, {"spuType", "0"}}})}});
        CacheService::instance().setCacheTabInfo(groups);
        // A plain goods: one SKU, nothing to choose.
        const auto tea = GoodsSpuEntityDetail::fromJson(
            json{{"spuId", "tea"}, {"spuName", "Tea"}, {"spuType", "0"}, {"groupId", "g1"},
                 {"skuList", json::array({json{{"skuId", "tea-1"}, {"skuName", "Tea"}, {"salePrice", 600}, {"isDefault", "1"}}})}});
        ASSERT_TRUE(tea.has_value());
        CacheService::instance().addGoodsDetailByMap(QStringLiteral("tea"), *tea);
        ListGoodsSpuController *browser = ListGoodsSpuController::to();
        // The route's own first load found the cache empty and asked the server; once its answer
        // is in, the browser is shown again from the filled cache.
        ASSERT_TRUE(until([&] {
            return !server.requestsTo(QStringLiteral("shop/goodsSearch/v1/listGoodsSpu")).isEmpty() &&
                   browser->netStateLogic()->stateValue() != 0;
        }));
        settle();
        browser->onInit();
        ASSERT_FALSE(browser->tabs().isEmpty());
        body = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&body->engine());
        body->setWindowSize({1920, 1080});
        body->setInitialProperties({{QStringLiteral("tag"), QStringLiteral("advance")}});
        ASSERT_TRUE(body->load(QUrl(QStringLiteral("qrc:/Cashier/GoodsBrowser/module/cashier/OptionsDetailCoreBody.qml"))))
            << body->lastErrors().join('\n').toStdString();
        clock.advance(NetStateViewLogic::loadedDelayMs);
        ASSERT_TRUE(until([&] {
            body->processEvents();
            return teaCard() != nullptr;
        }));
        ASSERT_TRUE(body->settleScene());
    }
    QQuickItem *teaCard() const
    {
        for (QQuickItem *cell : body->findAll(QStringLiteral("goodsCell"))) {
            if (!cell->isVisible() || !cell->window())
                continue;
            const QPointF at = cell->mapToScene(QPointF(0, 0));
            if (at.x() >= 0 && at.x() < 1920 && cell->width() > 0 && cell->height() > 0)
                return cell;
        }
        return nullptr;
    }

    // Taps the card once it is laid out where the cashier sees it.
    bool tapTea()
    {
        return until([&] {
            body->processEvents();
            QQuickItem *card = teaCard();
            return card && body->click(card);
        });
    }

    std::unique_ptr<QmlHarness> body;
};

} // namespace

TEST_F(AdvanceCounterPanelsFlowTest, aTappedGoodsCardEntersTheCountersCartAndTheSameGoodsAgainRaisesIt)
{
    showBrowser();
    ASSERT_EQ(static_cast<PayFirstCartPort *>(&cart()), SellingCartPorts::payFirst())
        << "the counter's cart is the one the line builder reaches";

    ASSERT_TRUE(tapTea());
    ASSERT_TRUE(until([&] { return cart().goodsList.size() == 1; }));
    EXPECT_EQ(cart().goodsList.first().skuId, std::optional<QString>(QStringLiteral("tea-1")));
    EXPECT_EQ(cart().goodsList.first().num.value_or(0), 1);
    EXPECT_TRUE(gate.asked.contains(StaffPermissionType::orderAddGoods));

    ASSERT_TRUE(tapTea());
    ASSERT_TRUE(until([&] { return cart().goodsList.first().num.value_or(0) == 2; }));
    EXPECT_EQ(cart().goodsList.size(), 1) << "the same plain goods raises its line";
}

TEST_F(AdvanceCounterPanelsFlowTest, aQuickMethodPaysTheWholeCartAndTheOrderFinishesByItself)
{
    twoGoodsPriced(2400);
    // The shop's chosen method is not marked to finish orders; the panel pays with a marked copy.
    QuickPayQuickPaymentListNotifier::instance().saveQuickPaymentList({method("1", "C1", "Cash", false)});
    CustomQuickPayState panel;
    panel.setFollowsQuickPaymentList(true);
    panel.setEnabled(true);
    ASSERT_EQ(panel.payTypeList().size(), 1);

    server.enqueueReply(submitPath, submitted("B1"));
    server.enqueueReply(firstPayPath, paid("2", 2400, "P1"));
    server.setReply(finishPath, FakeReply::envelope(QStringLiteral("00")));
    priceNext(2400, json::array({serverLine("rice", "r-1", 1, 1200), serverLine("noodle", "n-s", 1, 1200)}));
    panel.tapMethod(0);
    ASSERT_TRUE(untilTopView(QStringLiteral("PayOrderCrashDialog")));
    ASSERT_TRUE(tap(QStringLiteral("payOrderCrashKey_2")));
    ASSERT_TRUE(tap(QStringLiteral("payOrderCrashKey_4")));
    ASSERT_TRUE(tap(QStringLiteral("payOrderCrashConfirm")));

    ASSERT_TRUE(until([&] { return server.requestsTo(finishPath).size() == 1; }));
    EXPECT_EQ(bodyOf(firstPayPath, 0)["amount"], 2400);
    EXPECT_EQ(bodyOf(finishPath, 0)["busiOrderId"], "B1");
    EXPECT_FALSE(QuickPayQuickPaymentListNotifier::instance().state().at(0).autoFinishOrder.value_or(false))
        << "the listed method itself is not changed";
    ASSERT_TRUE(until([&] { return cart().goodsList.isEmpty(); }));
}

TEST_F(AdvanceCounterPanelsFlowTest, theLastButtonCalculatesTheBillAndShowsIt)
{
    twoGoodsPriced(2400);
    CustomQuickPayState panel;
    panel.setFollowsQuickPaymentList(true);
    const qsizetype calculations = server.requestsTo(QString::fromLatin1(orderViewPath)).size();
    ASSERT_TRUE(isDishesProvider().state());

    panel.tapLast();
    EXPECT_TRUE(isDishesProvider().state()) << "a disabled panel ignores taps";

    panel.setEnabled(true);
    priceNext(2400);
    panel.tapLast();
    EXPECT_FALSE(isDishesProvider().state()) << "the counter shows its bill";
    EXPECT_TRUE(until([&] { return server.requestsTo(QString::fromLatin1(orderViewPath)).size() > calculations; }));
}

TEST_F(AdvanceCounterPanelsFlowTest, theLastButtonTurnsTheCountersOwnViewToTheBill)
{
    twoGoodsPriced(2400);
    CashierStateLogic *state = CashierStateLogic::to();
    // An earlier case of this process may have left the counter on its bill.
    state->setDishes(true);
    ASSERT_TRUE(state->dishes());
    QSignalSpy redrawn(state, &CashierStateLogic::updated);
    CustomQuickPayState panel;
    panel.setFollowsQuickPaymentList(true);
    panel.setEnabled(true);

    priceNext(2400);
    panel.tapLast();
    // The counter's body draws from its state controller, not from the shared flag alone.
    EXPECT_FALSE(state->dishes()) << "the counter's state controller shows the bill";
    EXPECT_EQ(redrawn.count(), 1) << "the counter's body is redrawn once";
    EXPECT_FALSE(isDishesProvider().state());
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AdvanceCounterPanelsFlowTest);
