// A cashier on the real fast-food screen, through the program's wiring with only the merchant
// server faked: a long press on a goods card opens its stock dialog, a daily limit is typed and
// saved, and the card shows the stock the server then gives for the goods.
#include "global/module/quick_meal/quick_meal_fixture.h"
#include "module/cashier/goods_browser_fixture.h"

#include "intl/messages_controller.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/request_loading.h"
#include "qml/qml_harness.h"

#include <QQuickItem>
#include <QTest>

namespace {

using nlohmann::ordered_json;

const QString kStockRecordPath = QStringLiteral("shop/goodsManage/v1/querySkuStockInfo");
const QString kSetStockPath = QStringLiteral("shop/goodsManage/v1/setStockInfo");
const QString kFreshGoodsPath = QStringLiteral("shop/goodsSearch/v1/listGoodsSpuBySkuOrSpu");

// With nullopt the latestStockNum key is left out altogether, not sent as null or 0. The same
// goods can so stand in the first list without a stock and in the later reply with one.
ordered_json noodles(std::optional<int> stock)
{
    ordered_json goods{{"spuId", "n1"}, {"spuName", "牛肉面"}, {"spuDefSkuId", "n1-sku"}, {"spuType", "0"},
                       {"spuDefSalePrice", 1800}, {"unitName", "碗"}};
    if (stock)
        goods["latestStockNum"] = *stock;
    return goods;
}

class FastFoodStockFlowTest : public QuickMealTest {
protected:
    void SetUp() override
    {
        QuickMealTest::SetUp();
        // One group with one goods item goes straight into the cache service, so the screen's
        // first list needs no server reply in this test.
        const ordered_json groups = ordered_json::array(
            {goodsbrowser::groupJson("g1", "面食", "1", ordered_json::array({noodles(std::nullopt)}))});
        QList<GoodsSpuTotal> list;
        for (const ordered_json &g : groups)
            list.push_back(goodsbrowser::groupOf(g));
        cacheService().setCacheTabInfo(list);
        // The record names the goods only. It carries no stock and no earlier limit, so the dialog
        // opens with nothing set.
        server.setReply(kStockRecordPath, FakeReply::envelope("00", "ok", {{"detail", {{"skuId", "n1-sku"}, {"spuId", "n1"}}}}));
        server.setReply(kSetStockPath, FakeReply::envelope("00", "ok"));
        // The 12 is fixed here, not worked out from the saved limit. If the test types another
        // number, this one must be changed with it for the two to agree.
        server.setReply(kFreshGoodsPath,
                        FakeReply::envelope("00", "ok",
                                            {{"rows", ordered_json::array({{{"currentStatus", "1"}, {"spuId", "n1"},
                                                                            {"goodsSpu", noodles(12)}}})}}));
    }
    void TearDown() override
    {
        // Overlays are closed while the view still lives, and its events are run so that the scene
        // can let go of them. The view is null when a test ends before openScreen has made it.
        OverlayManager::instance().closeAll();
        if (view)
            view->processEvents();
        view.reset();
        // Objects released with deleteLater are deleted now, before the base fixture takes down
        // what they may still use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QuickMealTest::TearDown();
    }
    // The fast-food screen under the dialog and overlay layers, as the program shows it.
    void openScreen()
    {
        // The dialogs open on the navigator's current page, as on the running program.
        AppNavigator::instance().start(QStringLiteral("/quickMealMain"));
        view = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&view->engine());
        view->setWindowSize({1920, 1080});
        // The scale gets the same 1920 as the window's width, and both are set before the QML
        // loads, so the first layout is already made for that size.
        ScreenScale::instance().setWindowWidth(1920);
        // The navigator's dialogs drawn over the page, as the root view draws them.
        const QUrl stage = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"));
        // An ASSERT here leaves only this method, not the test, so the caller has to check
        // HasFatalFailure afterwards.
        ASSERT_TRUE(view->load(stage)) << view->lastErrors().join('\n').toStdString();
        view->rootObject()->setProperty(
            "pageSource", QUrl(QStringLiteral("qrc:/Cashier/FastFood/module/quick_meal/view/QuickMealMain.qml")));
        // Each poll also moves the test clock on by 100, so that anything timed by it can come due
        // while the card is awaited.
        ASSERT_TRUE(view->waitFor([&] {
            clock.advance(100);
            return card() != nullptr;
        }));
        ASSERT_TRUE(view->settleScene());
    }
    // The card of the noodles on the screen.
    QQuickItem *card() const
    {
        // The pages beside the shown one hold cards of the same goods.
        for (QQuickItem *cell : view->findAll(QStringLiteral("quickMealGoodsCell"))) {
            // isVisible stays true for an item outside the window, so the position decides. With a
            // width of 1920, a card whose left edge is at 1920 maps to 1921 and is passed over, as
            // is one at -1900, which maps to -1899.
            const QPointF at = cell->mapToScene(QPointF(1, 1));
            if (cell->isVisible() && cell->window() && at.x() >= 0 && at.x() < view->window()->width()
                && textIn(cell, "goodsName") == QStringLiteral("牛肉面"))
                return cell;
        }
        return nullptr;
    }
    static QString textIn(QQuickItem *within, const char *name)
    {
        // The items are searched level by level, so the match nearest to the start wins. A hidden
        // match is passed over. The null string returned for no match equals an empty one, so
        // callers can't tell a missing text from a blank one.
        QList<QQuickItem *> todo{within};
        while (!todo.isEmpty()) {
            QQuickItem *item = todo.takeFirst();
            if (item->objectName() == QLatin1String(name) && item->isVisible())
                return item->property("text").toString();
            todo.append(item->childItems());
        }
        return QString();
    }
    QQuickItem *shown(const char *name) const
    {
        QQuickItem *item = view->find(QString::fromLatin1(name));
        return item && item->isVisible() ? item : nullptr;
    }
    bool tap(const char *name)
    {
        QQuickItem *item = nullptr;
        // The item is looked up afresh on each poll, so the click goes to the one found last and
        // not to one that has since been replaced.
        if (!view->waitFor([&] { return (item = shown(name)) != nullptr && !RequestLoading::isShown(); }))
            return false;
        const bool tapped = view->click(item);
        view->processEvents();
        return tapped;
    }

    // Null until openScreen makes it, and reset in TearDown before the base fixture goes.
    std::unique_ptr<QmlHarness> view;
};

} // namespace

TEST_F(FastFoodStockFlowTest, aLongPressOnACardSetsItsDailyLimitAndTheCardShowsTheStock)
{
    openScreen();
    ASSERT_FALSE(HasFatalFailure());
    QQuickItem *noodleCard = card();
    EXPECT_EQ(textIn(noodleCard, "spuStockPlainText"), QString()) << "no stock before";

    // Held until the stock dialog comes.
    const QPoint at = noodleCard->mapToScene(QPointF(noodleCard->width() / 2, noodleCard->height() / 2)).toPoint();
    // Press and release are sent apart because a mouseClick would let go at once. The point is in
    // scene coordinates, which are those of the window.
    QTest::mousePress(view->window(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(view->waitFor([&] { return shown("sellClearDetailDialog") != nullptr; })) << "the long press opened nothing";
    QTest::mouseRelease(view->window(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(until([&] { return server.requestsTo(kStockRecordPath).size() == 1 && !RequestLoading::isShown(); }));
    view->processEvents();
    // Checked only after the release has been handled, since an ordinary click would take effect
    // on letting go.
    EXPECT_TRUE(cart().goodsList().isEmpty()) << "a long press puts nothing in the cart";
    EXPECT_EQ(textIn(view->find(QStringLiteral("sellClearDetailDialog")), "sellClearDetailTitle"), QStringLiteral("牛肉面"));

    // By cycle, the daily limit typed down from 10000 to 12.
    ASSERT_TRUE(tap("sellClearModeCycle"));
    ASSERT_TRUE(tap("sellClearDailyLimit"));
    // The four deletions go 10000, 1000, 100, 10, 1, and the 2 is then added to the 1 that is
    // left.
    for (const char *key : {"numKey_del", "numKey_del", "numKey_del", "numKey_del", "numKey_2"})
        ASSERT_TRUE(tap(key)) << key;
    EXPECT_EQ(textIn(view->find(QStringLiteral("sellClearDetailDialog")), "sellClearDailyLimitText"), QStringLiteral("12"));
    ASSERT_TRUE(tap("sellClearDetailSubmit"));
    ASSERT_TRUE(until([&] { return server.requestsTo(kSetStockPath).size() == 1; }));
    const ordered_json body = ordered_json::parse(server.requestsTo(kSetStockPath).first().bodyText().toStdString());
    EXPECT_EQ(body["stockType"], "1");
    EXPECT_EQ(body["stockInfoList"][0]["skuId"], "n1-sku");
    EXPECT_EQ(body["stockInfoList"][0]["isAutoLoad"], "1");
    EXPECT_EQ(body["stockInfoList"][0]["latestAutoLoadNum"], 12.0);

    // The dialog goes; the goods is fetched again and its card shows the stock.
    ASSERT_TRUE(until([&] {
        // find is used here and not shown, so the dialog must be gone from the scene, not merely
        // hidden.
        view->processEvents();
        return view->find(QStringLiteral("sellClearDetailDialog")) == nullptr && server.requestsTo(kFreshGoodsPath).size() == 1;
    })) << "the save refreshed nothing";
    EXPECT_EQ(ordered_json::parse(server.requestsTo(kFreshGoodsPath).first().bodyText().toStdString())["spuIdList"],
              ordered_json({"n1"}));
    // The card is looked up again because the refresh may have replaced the item that noodleCard
    // points to.
    ASSERT_TRUE(view->waitFor([&] {
        QQuickItem *now = card();
        return now && !textIn(now, "spuStockPlainText").isEmpty();
    })) << "the card shows no stock";
    EXPECT_TRUE(textIn(card(), "spuStockPlainText").contains(QStringLiteral("12")));
    EXPECT_TRUE(view->warnings().isEmpty()) << view->warnings().join('\n').toStdString();
}
