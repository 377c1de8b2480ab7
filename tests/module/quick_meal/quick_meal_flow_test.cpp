// A cashier on the fast-food screen through the program's wiring (AppStart::installServices) and
// the real screen, against the fake merchant server: the switch from the title bar, the must-order
// line, three taps on a plain goods, a goods with specifications after its panel, server lines and
// totals replacing the local ones, an unknown barcode, holding and taking back, and "goToPay".

#include "quick_meal_fixture.h"

#include "global/app_navigator.h"
#include "intl/messages_controller.h"
#include "module/app_bar/cashier_main_title_bar_logic.h"
#include "module/product_search/search_state_notifier.h"
#include "module/quick_meal/quick_meal_main_logic.h"
#include "module/quick_meal/quick_meal_options_receipt_state.h"
#include "pub/ext/int_formating.h"
#include "pub/get_logic/service_and_must_list_logic.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"

#include <QQuickItem>

namespace {

// Scripts and checks price calculations in pairs: nextAnswer() stores the server's reply for one
// calculation number before the cart action that triggers it, and tookAnswer() waits afterwards
// until that reply has reached the cart and the price display. The two share seq, expectedAmount
// and expectedRequests, so a scripted reply that is never fetched, or a calculation nobody
// scripted, fails the next check.
class QuickMealFlowTest : public QuickMealTest {
protected:
    // amount is the total of the line, not its unit price: three colas at 800 are written as num
    // 3, amount 2400.
    struct Priced {
        const char *spuId;
        const char *skuId;
        qint64 num;
        qint64 amount;
    };
    // The server's answer to the next calculation.
    void nextAnswer(std::initializer_list<Priced> lines)
    {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        qint64 total = 0;
        qint64 count = 0;
        for (const Priced &p : lines) {
            list.push_back(serverLine(p.spuId, p.skuId, p.num, p.amount));
            total += p.amount;
            count += p.num;
        }
        // The reply is keyed to the current seq, which then moves on. Cola 3 for 2400 plus tea 1
        // for 300 gives a total of 2700 and a goods count of 4.
        answerCalculation(seq++, {{"goodsList", list}, {"orderRealAmt", total}, {"orderAmt", total},
                                  {"allStatisticGoods", {{"allRealPriceSum", total}, {"allGoodsNum", count}}}});
        expectedAmount = total;
        // One scripted answer stands for exactly one request, so an action that sends no
        // calculation must not be preceded by nextAnswer().
        ++expectedRequests;
    }
    ::testing::AssertionResult tookAnswer()
    {
        if (!until([this] { return calculations().size() == expectedRequests; }))
            return ::testing::AssertionFailure() << calculations().size() << " calculations, not " << expectedRequests;
        // seq already points at the next number, so the answer just taken is seq - 1. The amount
        // alone would not do, because consecutive answers in the flow can have the same total. The
        // isEmpty() test guards last().
        if (!until([this] { return UserInfoManager::instance().calculateSeqId == seq - 1 && !display.isEmpty()
                                   && display.last() == IntFormating::currencyFormatWithDef(expectedAmount); }))
            return ::testing::AssertionFailure() << "amount " << cart().orderRealAmt() << " not " << expectedAmount
                   << ", calculation " << UserInfoManager::instance().calculateSeqId << " not " << (seq - 1);
        settle();
        return ::testing::AssertionSuccess();
    }
    QStringList lineKeys() const
    {
        // Writes each line as SKU, "x" and quantity, in cart order, for example "cola-1x3", so one
        // comparison covers goods, quantities and sequence.
        QStringList out;
        for (const GoodsInfo &line : cart().goodsList())
            out << line.skuId.value_or(QString()) + QLatin1Char('x') + QString::number(line.num.value_or(0));
        return out;
    }
    // Goods without required choices: tea and cola have one SKU, soup two sizes (its panel opens).
    static void cachePlainGoods()
    {
        // The SKU id doubles as its name and property value, which lets the soup's Size values
        // "s-s" and "s-l" match its two SKUs.
        const auto sku = [](const char *skuId, qint64 price) {
            return nlohmann::ordered_json{{"skuId", skuId}, {"skuName", skuId}, {"salePrice", price},
                                          {"skuPropertyList", {{{"propValue", skuId}, {"propPrice", 0}, {"skuId", skuId}}}}};
        };
        const nlohmann::ordered_json details[] = {
            {{"spuId", "tea"}, {"spuName", "Tea"}, {"spuType", "0"}, {"skuList", {sku("tea-1", 300)}}},
            {{"spuId", "cola"}, {"spuName", "Cola"}, {"spuType", "0"}, {"skuList", {sku("cola-1", 800)}}},
            {{"spuId", "soup"}, {"spuName", "Soup"}, {"spuType", "0"}, {"skuList", {sku("s-s", 1200), sku("s-l", 1600)}},
             {"spuPropertyList", {{{"propName", "Size"}, {"spuPropertyValueList", {{{"propValue", "s-s"}}, {{"propValue", "s-l"}}}}}}}}};
        for (const nlohmann::ordered_json &json : details) {
            auto detail = GoodsSpuEntityDetail::fromJson(json);
            // ASSERT_TRUE returns from the enclosing function, so it needs a function returning
            // void, and it keeps an empty detail from being dereferenced below.
            ASSERT_TRUE(detail.has_value());
            CacheService::instance().addGoodsDetailByMap(detail->spuId.value_or(QString()), *detail);
        }
    }
    static SpuList card(const char *spuId, const char *name, const char *spuType = "0")
    {
        // A card carries no SKU or price; those are only in the cached details filed under the
        // same spuId.
        SpuList goods;
        goods.spuId = QString::fromLatin1(spuId);
        goods.spuName = QString::fromLatin1(name);
        goods.spuType = QString::fromLatin1(spuType);
        return goods;
    }
    // Number the next scripted answer is keyed to. The test sets it once, to the later of the time
    // after the switch delay and the last number plus one: with 10500 for both, it starts at
    // 10501.
    qint64 seq = 0;
    qint64 expectedAmount = 0;
    qsizetype expectedRequests = 0;
};

} // namespace

// One continuous story: each stage starts from the cart the previous one left, so stages can't be
// reordered alone. The expected totals run 300, 1100, 1900, 2700, 3900, 3900 again after the
// panel, 0 on hold and 3900 after taking back.
TEST_F(QuickMealFlowTest, aCashierSwitchesToFastFoodOrdersHoldsTakesBackAndGoesToPay)
{
    ShopManager &shop = shopManager();
    shop._shopType = QStringLiteral("3");
    // Starting in dinner mode makes the title bar's switch lead to fast food.
    shop._shopBusinessModeType = ShopBusinessModeType::dinner;
    cachePlainGoods();
    MustEatVoList mustOrder;
    mustOrder.status = QStringLiteral("1");
    mustOrder.channelList = QStringList{QStringLiteral("POS_FAST")};
    mustOrder.openTableRule = QStringLiteral("2");
    GoodsDefaultSkuDto tea;
    tea.spuId = QStringLiteral("tea");
    tea.skuId = QStringLiteral("tea-1");
    tea.groupId = QStringLiteral("g1");
    tea.salePrice = 300;
    mustOrder.goodsDefaultSkuDTO = QList<GoodsDefaultSkuDto>{tea};
    ServiceAndMustListEntity settings;
    settings.mustEatVoList = QList<MustEatVoList>{mustOrder};
    // The must-order settings have to be in place before the switch, since its first calculation
    // is already expected to contain the tea.
    ServiceAndMustListLogic::to()->setServiceAndMust(settings);
    AppNavigator::instance().start(QStringLiteral("/login"));
    settle();

    // The title bar's switch: fast food, the must-order line, the screen.
    // Its calculation goes out once the switch's delay has passed, so it carries that time.
    seq = std::max(clock.now().toMSecsSinceEpoch() + CashierMainTitleBarLogic::modeSwitchDelayMs,
                   UserInfoManager::instance().calculateSeqId + 1);
    nextAnswer({{"tea", "tea-1", 1, 300}});
    CashierMainTitleBarLogic titleBar;
    titleBar.switchBusinessMode();
    // The fake clock stands still, so the switch's delay passes only when the test advances it.
    clock.advance(CashierMainTitleBarLogic::modeSwitchDelayMs);
    ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QLatin1String("/quickMealMain"); }));
    ASSERT_TRUE(tookAnswer());
    EXPECT_EQ(lineKeys(), QStringList{"tea-1x1"});

    QmlHarness view;
    MessagesController::instance().addEngine(&view.engine());
    view.setWindowSize({1920, 1080});
    ScreenScale::instance().setWindowWidth(1920);
    ASSERT_TRUE(view.loadData(R"(import QtQuick
import Cashier
Item {
    width: 1920
    height: 1080
    QuickMealMain { anchors.fill: parent }
    OverlayLayer { anchors.fill: parent; z: 50000 }
}
)")) << view.lastErrors().join('\n').toStdString();
    view.processEvents();
    auto *logic = qobject_cast<QuickMealMainLogic *>(view.find(QStringLiteral("quickMealMain"))->property("logic").value<QObject *>());
    ASSERT_NE(logic, nullptr);
    auto shownNames = [&view] {
        // Pending events run first so the rows reflect the latest cart, and rows that exist but
        // are hidden are left out.
        view.processEvents();
        QStringList out;
        for (QQuickItem *item : view.findAll(QStringLiteral("quickMealLineRow")))
            if (item->isVisible())
                out << item->property("goodsName").toString();
        return out;
    };
    EXPECT_EQ(shownNames(), QStringList{"tea"}) << "the must-order line shows";

    // Three taps on a plain goods: one line of 3.
    nextAnswer({{"cola", "cola-1", 1, 800}, {"tea", "tea-1", 1, 300}});
    QCoro::waitFor(QuickMealOperationPanelUtils::addGoodsFromCard(card("cola", "Cola")));
    ASSERT_TRUE(tookAnswer());
    nextAnswer({{"cola", "cola-1", 2, 1600}, {"tea", "tea-1", 1, 300}});
    QCoro::waitFor(QuickMealOperationPanelUtils::addGoodsFromCard(card("cola", "Cola")));
    ASSERT_TRUE(tookAnswer());
    nextAnswer({{"cola", "cola-1", 3, 2400}, {"tea", "tea-1", 1, 300}});
    QCoro::waitFor(QuickMealOperationPanelUtils::addGoodsFromCard(card("cola", "Cola")));
    ASSERT_TRUE(tookAnswer());
    EXPECT_EQ(lineKeys(), (QStringList{"cola-1x3", "tea-1x1"}));
    // Looks at what was sent, not at the cart, whose lines come from the scripted answer. It
    // proves that the third tap raised the cola line to 3 before asking the server.
    EXPECT_EQ(calculations().last()["goodsInfo"][0]["num"], 3);
    EXPECT_EQ(QuickMealOperationPanelUtils::inCartCounts().value(QStringLiteral("cola")), 3);

    // A goods with specifications goes on top and its panel opens for it; the panel's answer is
    // written back.
    nextAnswer({{"soup", "s-s", 1, 1200}, {"cola", "cola-1", 3, 2400}, {"tea", "tea-1", 1, 300}});
    QCoro::waitFor(QuickMealOperationPanelUtils::addGoodsFromCard(card("soup", "Soup")));
    ASSERT_TRUE(until([] { return OverlayManager::instance().containsTag(QStringLiteral("OptionsSpecificationPracticeMain")); }));
    // The first soup calculation goes out while the panel is still open; closing the panel
    // triggers a second one.
    ASSERT_TRUE(tookAnswer());
    EXPECT_EQ(cart().goodsList().first().spuId, QStringLiteral("soup"));
    // Same lines and same 3900 as the previous answer, so only the calculation number tells the
    // two apart.
    nextAnswer({{"soup", "s-s", 1, 1200}, {"cola", "cola-1", 3, 2400}, {"tea", "tea-1", 1, 300}});
    OverlayManager::instance().closeByTag(QStringLiteral("OptionsSpecificationPracticeMain"), true);
    ASSERT_TRUE(tookAnswer());
    EXPECT_EQ(lineKeys(), (QStringList{"s-sx1", "cola-1x3", "tea-1x1"}));

    // The server's lines and totals are what the screen shows.
    view.processEvents();
    EXPECT_EQ(cart().goodsList().first().uniqueId, QStringLiteral("u-s-s"));
    // 1200 for the soup, 2400 for three colas and 300 for the tea make 3900.
    EXPECT_EQ(view.find(QStringLiteral("quickMealPayAmount"))->property("text").toString(),
              QStringLiteral("￥") + IntFormating::currencyFormatWithDef(3900));
    EXPECT_EQ(shownNames(), (QStringList{"soup", "cola", "tea"}));
    EXPECT_EQ(cart().orderRealAmt(), 3900);

    // An unknown barcode ends in the search, which finds nothing.
    logic->handleBlindScanResult(QStringLiteral("6901234567892"), QStringLiteral("productBarcode"), QString());
    ASSERT_TRUE(until([logic] { return logic->searchCovers(); }));
    view.processEvents();
    QQuickItem *notFound = view.find(QStringLiteral("notFoundProduct"));
    ASSERT_NE(notFound, nullptr);
    EXPECT_TRUE(notFound->isVisible());
    EXPECT_EQ(notFound->property("text").toString(), tr("notFoundProduct"));
    // Ends the search that covers the screen before the next stage clicks its buttons. No answer
    // was scripted for the scan, so a calculation caused by it would upset the next tookAnswer().
    SearchStateNotifier::searchStateProvider().clear();

    // Hold, then take back.
    nextAnswer({});
    // Holding empties the cart and still sends a calculation, hence the answer without lines and a
    // total of 0.
    ASSERT_TRUE(view.click(QStringLiteral("quickMealSaveOrderButton")));
    ASSERT_TRUE(tookAnswer());
    EXPECT_EQ(cart().goodsCount(), 0);
    // Fatal on purpose: taking back needs exactly one held order.
    ASSERT_EQ(QuickMealReceiptTakeOrderListNotifier::instance().count(), 1);
    nextAnswer({{"soup", "s-s", 1, 1200}, {"cola", "cola-1", 3, 2400}, {"tea", "tea-1", 1, 300}});
    ASSERT_TRUE(view.click(QStringLiteral("quickMealRetrieveButton")));
    ASSERT_TRUE(view.waitFor([&view] { return view.find(QStringLiteral("quickMealReceipt_confirmCancelThisOrder")) != nullptr; }));
    // The condition is never true, so this just keeps the view running for the whole timeout
    // before the click, and the result is ignored.
    view.waitFor([] { return false; }, 100);
    ASSERT_TRUE(view.click(QStringLiteral("quickMealReceipt_confirmCancelThisOrder")));
    ASSERT_TRUE(tookAnswer());
    // Closing the receipt panel also waits on the fake clock.
    clock.advance(QuickMealOptionsReceiptContainerState::closeDelayMs);
    EXPECT_TRUE(until([] { return !OverlayManager::instance().containsTag(QStringLiteral("OptionsReceipt")); }));
    EXPECT_EQ(lineKeys(), (QStringList{"s-sx1", "cola-1x3", "tea-1x1"}));
    EXPECT_EQ(QuickMealReceiptTakeOrderListNotifier::instance().count(), 0);

    // "goToPay" shows the pay mode.
    QObject *quickPay = view.find(QStringLiteral("quickMealQuickPay"))->property("quickPay").value<QObject *>();
    ASSERT_NE(quickPay, nullptr);
    // Calls the method by name through the meta-object. The return value isn't checked; the wait
    // for the pay title bar below shows whether the tap worked.
    QMetaObject::invokeMethod(quickPay, "tapLast");
    // Printing the toasts shows the reason if payment was turned down with a message.
    EXPECT_TRUE(toasts.messages().isEmpty()) << toasts.messages().join('|').toStdString();
    ASSERT_TRUE(view.waitFor([&view] { return view.find(QStringLiteral("payTitleBar")) != nullptr; }));
    EXPECT_FALSE(InDishes::instance().state());
}
