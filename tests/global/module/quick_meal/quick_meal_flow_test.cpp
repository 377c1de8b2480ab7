// A cashier on the fast-food screen through the program's wiring (AppStart::installServices) and
// the real screen, against the fake merchant server: the switch from the title bar, the must-order
// line, three taps on a plain goods, a goods with specifications after its panel, server lines and
// totals replacing the local ones, an unknown barcode, holding and taking back, and "goToPay".

#include "quick_meal_fixture.h"

#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages_controller.h"
#include "module/app_bar/cashier_main_title_bar_logic.h"
#include "module/product_search/search_state_notifier.h"
#include "module/quick_meal/quick_meal_main_logic.h"
#include "module/quick_meal/quick_meal_options_receipt_state.h"
#include "pub/ext/int_formating.h"
#include "must_order_goods.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"

#include <QQuickItem>

namespace {

// Each priced step runs in the same order: nextAnswer or nextAnswerLines scripts the server's
// reply, the test acts on the cart, and tookAnswer waits until that reply has reached the cart and
// the customer display. The script comes first because the action itself sends the calculation.
// The three counters at the end tie the steps together, so an action that sends a calculation
// without a scripted answer upsets the count for the next tookAnswer.
class QuickMealFlowTest : public QuickMealTest {
protected:
    // amount is the price of the whole line, not of one piece: three colas at 800 are written as
    // num 3, amount 2400.
    struct Priced {
        const char *spuId;
        const char *skuId;
        qint64 num;
        qint64 amount;
    };
    // The server's answer to the next calculation.
    void nextAnswer(std::initializer_list<Priced> lines)
    {
        // An empty list is valid and gives an answer without lines and a total of 0, which is what
        // holding an order needs.
        QList<nlohmann::ordered_json> list;
        for (const Priced &p : lines)
            list << serverLine(p.spuId, p.skuId, p.num, p.amount);
        nextAnswerLines(list);
    }
    // The same with lines shaped by the test (items, gifts, packing); totals from their sums.
    void nextAnswerLines(const QList<nlohmann::ordered_json> &lines, qint64 packageFee = 0)
    {
        // The lines must already carry statisticGoods.allRealPriceSum and num, because a const
        // JSON object does not create missing keys on access. The packing fee belongs to no line,
        // so the total starts from it: lines of 1600, 0 and 3800 with a fee of 100 give 5500.
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        qint64 total = packageFee;
        qint64 count = 0;
        for (const nlohmann::ordered_json &line : lines) {
            list.push_back(line);
            total += line["statisticGoods"]["allRealPriceSum"].get<qint64>();
            count += line["num"].get<qint64>();
        }
        nlohmann::ordered_json detail{{"goodsList", list}, {"orderRealAmt", total}, {"orderAmt", total},
                                      {"allStatisticGoods", {{"allRealPriceSum", total}, {"allGoodsNum", count}}}};
        // Without a fee the key is left out of the answer altogether rather than sent as 0.
        if (packageFee)
            detail["packageFee"] = packageFee;
        // The answer is filed under the current number and seq then moves on, so seq - 1 is the
        // last scripted answer, which tookAnswer looks for. Two answers scripted in a row get
        // consecutive numbers and raise expectedRequests by two, but expectedAmount keeps only the
        // second total.
        answerCalculation(seq++, detail);
        expectedAmount = total;
        ++expectedRequests;
    }
    ::testing::AssertionResult tookAnswer()
    {
        // The count covers the whole test and must match exactly, so a surplus calculation seen
        // here fails the step just as a missing one does.
        if (!until([this] { return calculations().size() == expectedRequests; }))
            return ::testing::AssertionFailure() << calculations().size() << " calculations, not " << expectedRequests;
        // The answer itself, not only its amount: two answers in a row may cost the same.
        if (!until([this] { return UserInfoManager::instance().calculateSeqId == seq - 1 && cart().goodsCalculate()
                                   && cart().goodsCalculate()->seqId == seq - 1 && !display.isEmpty()
                                   && display.last() == IntFormating::currencyFormatWithDef(expectedAmount); }))
            return ::testing::AssertionFailure() << "amount " << cart().orderRealAmt() << " not " << expectedAmount
                   << ", calculation " << UserInfoManager::instance().calculateSeqId << " not " << (seq - 1);
        settle();
        return ::testing::AssertionSuccess();
    }
    QStringList lineKeys() const
    {
        // Gives one text per cart line, top line first, as SKU, "x" and count: "cola-1x3" is three
        // of SKU cola-1. A missing SKU shows as empty text and a missing count as 0.
        QStringList out;
        for (const GoodsInfo &line : cart().goodsList())
            out << line.skuId.value_or(QString()) + QLatin1Char('x') + QString::number(line.num.value_or(0));
        return out;
    }
    // Goods without required choices: tea and cola have one SKU, soup two sizes (its panel opens).
    static void cachePlainGoods()
    {
        // The property value repeats the SKU id, so that the sizes "s-s" and "s-l" in the soup's
        // property list match its two SKUs.
        const auto sku = [](const char *skuId, qint64 price) {
            return nlohmann::ordered_json{{"skuId", skuId}, {"skuName", skuId}, {"salePrice", price},
                                          {"skuPropertyList", {{{"propValue", skuId}, {"propPrice", 0}, {"skuId", skuId}}}}};
        };
        // In these initializers a braced list becomes a JSON object only when each element is a
        // pair starting with a string; otherwise it is an array. That is why a skuList with a
        // single SKU in braces still is a list of one.
        const nlohmann::ordered_json details[] = {
            {{"spuId", "tea"}, {"spuName", "Tea"}, {"spuType", "0"}, {"skuList", {sku("tea-1", 300)}}},
            {{"spuId", "cola"}, {"spuName", "Cola"}, {"spuType", "0"}, {"skuList", {sku("cola-1", 800)}}},
            {{"spuId", "soup"}, {"spuName", "Soup"}, {"spuType", "0"}, {"skuList", {sku("s-s", 1200), sku("s-l", 1600)}},
             {"spuPropertyList", {{{"propName", "Size"}, {"spuPropertyValueList", {{{"propValue", "s-s"}}, {{"propValue", "s-l"}}}}}}}}};
        // ASSERT_TRUE needs a function returning void and leaves only this helper when it fails,
        // not the test that called it.
        for (const nlohmann::ordered_json &json : details) {
            auto detail = GoodsSpuEntityDetail::fromJson(json);
            ASSERT_TRUE(detail.has_value());
            CacheService::instance().addGoodsDetailByMap(detail->spuId.value_or(QString()), *detail);
        }
    }
    // The real fast-food screen with the overlay layer above it.
    static std::unique_ptr<QmlHarness> openScreen()
    {
        // The message texts, window size and screen scale are set before the scene is loaded, so
        // its bindings find them at their first evaluation. A load error is reported by
        // EXPECT_TRUE, since a function that returns a value cannot use ASSERT_TRUE.
        auto view = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&view->engine());
        view->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        EXPECT_TRUE(view->loadData(R"(import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
import Cashier.FastFood
Item {
    width: 1920
    height: 1080
    QuickMealMain { anchors.fill: parent }
    OverlayLayer { anchors.fill: parent; z: 50000 }
}
)")) << view->lastErrors().join('\n').toStdString();
        view->processEvents();
        return view;
    }
    static QStringList shownRows(QmlHarness &view)
    {
        // Pending events run first so that the rows reflect the latest cart. Each visible row
        // becomes its name and quantity, followed by its marks with gift before packed, as in
        // "cola *1 gift".
        view.processEvents();
        QStringList out;
        for (QQuickItem *item : view.findAll(QStringLiteral("quickMealLineRow")))
            if (item->isVisible())
                out << item->property("goodsName").toString() + QLatin1Char(' ') + item->property("quantityText").toString()
                           + (item->property("gift").toBool() ? QStringLiteral(" gift") : QString())
                           + (item->property("isPackage").toBool() ? QStringLiteral(" packed") : QString());
        return out;
    }
    static SpuList card(const char *spuId, const char *name, const char *spuType = "0")
    {
        // The card carries only the goods' id, name and type. SKUs and prices are not on it; the
        // tests put those into CacheService beforehand.
        SpuList goods;
        goods.spuId = QString::fromLatin1(spuId);
        goods.spuName = QString::fromLatin1(name);
        goods.spuType = QString::fromLatin1(spuType);
        return goods;
    }
    // Number of the next scripted answer. A test that scripts answers sets it before the first
    // one, to the number its first calculation will carry.
    qint64 seq = 0;
    qint64 expectedAmount = 0;
    // Calculations expected since the start of the test; it grows with each scripted answer and is
    // not reset between steps.
    qsizetype expectedRequests = 0;
};

} // namespace

// The stages build on each other: every one starts from the cart, the counters and the held orders
// the one before left behind, so moving or dropping a stage changes the expectations after it.
TEST_F(QuickMealFlowTest, aCashierSwitchesToFastFoodOrdersHoldsTakesBackAndGoesToPay)
{
    // Type "3" is a mixed shop, and it starts in dinner mode so that the title bar has a mode to
    // switch from.
    ShopManager &shop = shopManager();
    shop._shopType = QStringLiteral("3");
    shop._shopBusinessModeType = ShopBusinessModeType::dinner;
    cachePlainGoods();
    counterMustOrder("tea", "tea-1", 300);
    AppNavigator::instance().start(QStringLiteral("/login"));
    settle();

    // The title bar's switch: fast food, the must-order line, the screen.
    // Its calculation goes out once the switch's delay has passed, so it carries that time.
    seq = std::max(clock.now().toMSecsSinceEpoch() + CashierMainTitleBarLogic::modeSwitchDelayMs,
                   UserInfoManager::instance().calculateSeqId + 1);
    // The number chosen above is the later of two: the clock after the switch's delay, or one past
    // the last calculation. For instance, with a clock of 1000, a delay of 300 and a last number
    // of 1300, the result is 1301; with a last number of 50 it is 1300.
    nextAnswer({{"tea", "tea-1", 1, 300}});
    CashierMainTitleBarLogic titleBar;
    titleBar.switchBusinessMode();
    // The delay runs on the test's clock, so the switch completes only when that clock is moved
    // on.
    clock.advance(CashierMainTitleBarLogic::modeSwitchDelayMs);
    ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QLatin1String("/quickMealMain"); }));
    ASSERT_TRUE(tookAnswer());
    EXPECT_EQ(lineKeys(), QStringList{"tea-1x1"});

    // The screen is built after the switch, so it has to show a line that was already in the cart
    // rather than one added while it was open.
    std::unique_ptr<QmlHarness> screen = openScreen();
    QmlHarness &view = *screen;
    auto *logic = qobject_cast<QuickMealMainLogic *>(view.find(QStringLiteral("quickMealMain"))->property("logic").value<QObject *>());
    ASSERT_NE(logic, nullptr);
    auto shownNames = [&view] {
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
    // Each tap waits for its answer before the next one, so the second and third tap meet a cola
    // line the server has already priced and must raise its count instead of adding a line.
    QCoro::waitFor(QuickMealOperationPanelUtils::addGoodsFromCard(card("cola", "Cola")));
    ASSERT_TRUE(tookAnswer());
    nextAnswer({{"cola", "cola-1", 2, 1600}, {"tea", "tea-1", 1, 300}});
    QCoro::waitFor(QuickMealOperationPanelUtils::addGoodsFromCard(card("cola", "Cola")));
    ASSERT_TRUE(tookAnswer());
    nextAnswer({{"cola", "cola-1", 3, 2400}, {"tea", "tea-1", 1, 300}});
    QCoro::waitFor(QuickMealOperationPanelUtils::addGoodsFromCard(card("cola", "Cola")));
    ASSERT_TRUE(tookAnswer());
    EXPECT_EQ(lineKeys(), (QStringList{"cola-1x3", "tea-1x1"}));
    // The cart lines merely repeat the scripted answer; the request body is what proves that the
    // program itself merged the three taps into a count of 3.
    EXPECT_EQ(calculations().last()["goodsInfo"][0]["num"], 3);
    EXPECT_EQ(QuickMealOperationPanelUtils::inCartCounts().value(QStringLiteral("cola")), 3);

    // A goods with specifications goes on top and its panel opens for it; the panel's answer is
    // written back.
    nextAnswer({{"soup", "s-s", 1, 1200}, {"cola", "cola-1", 3, 2400}, {"tea", "tea-1", 1, 300}});
    // This goods costs two calculations, one when its line is added and one when the panel is
    // closed, hence the two scripted answers.
    QCoro::waitFor(QuickMealOperationPanelUtils::addGoodsFromCard(card("soup", "Soup")));
    ASSERT_TRUE(until([] { return OverlayManager::instance().containsTag(QStringLiteral("OptionsSpecificationPracticeMain")); }));
    ASSERT_TRUE(tookAnswer());
    EXPECT_EQ(cart().goodsList().first().spuId, QStringLiteral("soup"));
    nextAnswer({{"soup", "s-s", 1, 1200}, {"cola", "cola-1", 3, 2400}, {"tea", "tea-1", 1, 300}});
    // Closing with true stands in for the panel's confirmation. The total is 3900 both before and
    // after, so here only the calculation number tells the second answer from the first.
    OverlayManager::instance().closeByTag(QStringLiteral("OptionsSpecificationPracticeMain"), true);
    ASSERT_TRUE(tookAnswer());
    EXPECT_EQ(lineKeys(), (QStringList{"s-sx1", "cola-1x3", "tea-1x1"}));

    // The server's lines and totals are what the screen shows.
    view.processEvents();
    EXPECT_EQ(cart().goodsList().first().uniqueId, QStringLiteral("u-s-s"));
    // 1200 for the soup, 2400 for three colas and 300 for the tea make 3900.
    EXPECT_EQ(view.find(QStringLiteral("quickMealPayAmount"))->property("text").toString(),
              QStringLiteral("￥") + IntFormating::currencyFormatWithDef(3900));
    // The cards and the cache spell the names "Soup" and "Cola"; the lower-case names come with
    // the server's lines.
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
    // The search state is shared, not owned by the screen, so it is cleared before the test goes
    // on to the pane's buttons.
    SearchStateNotifier::searchStateProvider().clear();

    // Hold, then take back.
    nextAnswer({});
    // Holding empties the cart, and the empty cart is calculated too: the scripted answer has no
    // lines and the display must come to 0.
    ASSERT_TRUE(view.click(QStringLiteral("quickMealSaveOrderButton")));
    ASSERT_TRUE(tookAnswer());
    EXPECT_EQ(cart().goodsCount(), 0);
    ASSERT_EQ(QuickMealReceiptTakeOrderListNotifier::instance().count(), 1);
    nextAnswer({{"soup", "s-s", 1, 1200}, {"cola", "cola-1", 3, 2400}, {"tea", "tea-1", 1, 300}});
    ASSERT_TRUE(view.click(QStringLiteral("quickMealRetrieveButton")));
    ASSERT_TRUE(view.waitFor([&view] { return view.find(QStringLiteral("quickMealReceipt_confirmCancelThisOrder")) != nullptr; }));
    // That the button exists is not enough for the click; the scene is first left to settle.
    ASSERT_TRUE(view.settleScene());
    ASSERT_TRUE(view.click(QStringLiteral("quickMealReceipt_confirmCancelThisOrder")));
    ASSERT_TRUE(tookAnswer());
    // The held-orders panel closes after a delay on the test's clock, so it would stay open
    // without this step.
    clock.advance(QuickMealOptionsReceiptContainerState::closeDelayMs);
    EXPECT_TRUE(until([] { return !OverlayManager::instance().containsTag(QStringLiteral("OptionsReceipt")); }));
    EXPECT_EQ(lineKeys(), (QStringList{"s-sx1", "cola-1x3", "tea-1x1"}));
    // The cart was empty when the order was taken back, so nothing was held in exchange and the
    // list ends up empty.
    EXPECT_EQ(QuickMealReceiptTakeOrderListNotifier::instance().count(), 0);

    // "goToPay" shows the pay mode.
    QObject *quickPay = view.find(QStringLiteral("quickMealQuickPay"))->property("quickPay").value<QObject *>();
    ASSERT_NE(quickPay, nullptr);
    // The method is called by name at run time, so the compiler does not check it; the wait for
    // the pay title bar below shows that the tap took effect.
    QMetaObject::invokeMethod(quickPay, "tapLast");
    EXPECT_TRUE(toasts.messages().isEmpty()) << toasts.messages().join('|').toStdString();
    ASSERT_TRUE(view.waitFor([&view] { return view.find(QStringLiteral("payTitleBar")) != nullptr; }));
    EXPECT_FALSE(InDishes::instance().state());
}

// One order worked through the real pane and operation panel, the server pricing each change, and
// swapped with a second order through the held orders: a set-meal item remarked, a portion given
// away, a line packed.
TEST_F(QuickMealFlowTest, aSetMealItemRemarkedAGiftAndAPackedLineThenHeldAndSwappedForASecondOrder)
{
    // Only the cola is added through a card and needs the cached details; the set meal is placed
    // in the cart directly.
    cachePlainGoods();
    std::unique_ptr<QmlHarness> screen = openScreen();
    QmlHarness &view = *screen;
    seq = nextSeq();
    // Puts the extra keys over a plain server line. A key that already exists is replaced as a
    // whole, not merged, and extra must be a JSON object because its keys are read.
    const auto shaped = [](const char *spuId, const char *skuId, qint64 num, qint64 amount, nlohmann::ordered_json extra) {
        nlohmann::ordered_json line = serverLine(spuId, skuId, num, amount);
        for (auto it = extra.begin(); it != extra.end(); ++it)
            line[it.key()] = it.value();
        return line;
    };
    // The set meal as the server returns it, at 3800 with one fixed item. With an empty text the
    // item has no remark key at all.
    const auto setMeal = [&](const char *itemRemark) {
        nlohmann::ordered_json item{{"skuId", "f-soup"}, {"skuName", "soup"}, {"num", 1}};
        if (*itemRemark)
            item["remark"] = itemRemark;
        return shaped("combo", "combo-1", 1, 3800, {{"spuType", "3"}, {"fixedSkuList", {item}}});
    };

    // A set meal and three colas, as the server priced them.
    GoodsInfo combo = quickMealLine("combo", "combo-1", 1, "3");
    SubGoodsInfo soup;
    soup.skuId = QStringLiteral("f-soup");
    soup.skuName = QStringLiteral("soup");
    soup.num = 1;
    combo.fixedSkuList = QList<SubGoodsInfo>{soup};
    // Nothing is scripted for this call, so it must not send a calculation: the first tookAnswer
    // below expects exactly one request, the one from the first cola.
    cart().resetShoppingTrolleyGoodsInfoList({combo});
    for (int i = 1; i <= 3; ++i) {
        nextAnswerLines({serverLine("cola", "cola-1", i, 800 * i), setMeal("")});
        // The totals grow with the colas: 4600, 5400 and 6200, each including the set meal's 3800.
        QCoro::waitFor(QuickMealOperationPanelUtils::addGoodsFromCard(card("cola", "Cola")));
        ASSERT_TRUE(tookAnswer()) << i;
    }
    EXPECT_EQ(shownRows(view), (QStringList{"cola *3", "combo *1"}));

    // The item's remark, chosen on the item's row.
    ASSERT_TRUE(view.click(QStringLiteral("quickMealItem1_0")));
    ASSERT_TRUE(view.click(QStringLiteral("quickMealRemarkButton")));
    ASSERT_TRUE(until([] { return OverlayManager::instance().containsTag(QStringLiteral("OptionsRemark")); }));
    nextAnswerLines({serverLine("cola", "cola-1", 3, 2400), setMeal("no onion")});
    // The map is what the remark dialog would hand back: the index and the chosen text.
    OverlayManager::instance().closeByTag(QStringLiteral("OptionsRemark"),
                                          QVariantMap{{QStringLiteral("index"), 0}, {QStringLiteral("remark"), QStringLiteral("no onion")}});
    ASSERT_TRUE(tookAnswer());
    // The price stays at 6200, so the request is checked to show that the remark went to the item
    // inside the set meal and not to the line.
    EXPECT_EQ(calculations().last()["goodsInfo"][1]["fixedSkuList"][0]["remark"], "no onion");
    EXPECT_EQ(cart().goodsList().at(1).fixedSkuList->at(0).remark, QStringLiteral("no onion"));

    // One cola of three given away: a gift line of 1 below the line of 2.
    ASSERT_TRUE(view.click(QStringLiteral("quickMealLine0")));
    ASSERT_TRUE(view.click(QStringLiteral("quickMealGiftButton")));
    ASSERT_TRUE(until([] { return OverlayManager::instance().containsTag(QStringLiteral("OptionsDiscountsGive")); }));
    const nlohmann::ordered_json gift{{"cashierGoodsDiscount", {{"discountType", "11"}}}};
    // The three colas are split into two at 1600 and one at 0, which brings the total from 6200
    // down to 5400.
    nextAnswerLines({serverLine("cola", "cola-1", 2, 1600), shaped("cola", "cola-1", 1, 0, gift), setMeal("no onion")});
    // The result 1 is the number of portions given away out of the line's three.
    OverlayManager::instance().closeByTag(QStringLiteral("OptionsDiscountsGive"), 1);
    ASSERT_TRUE(tookAnswer());
    EXPECT_EQ(lineKeys(), (QStringList{"cola-1x2", "cola-1x1", "combo-1x1"}));
    EXPECT_EQ(QuickMealOperationPanelUtils::inCartCounts().value(QStringLiteral("cola")), 3) << "a gift stays in the cart";

    // The line of 2 packed: the server charges the packing.
    ASSERT_TRUE(view.click(QStringLiteral("quickMealLine0")));
    // The goods still cost 5400 and the fee of 100 comes on top, so the expected amount is 5500.
    nextAnswerLines({shaped("cola", "cola-1", 2, 1600, {{"isPackage", "1"}}), shaped("cola", "cola-1", 1, 0, gift),
                     setMeal("no onion")},
                    100);
    ASSERT_TRUE(view.click(QStringLiteral("quickMealPackButton")));
    ASSERT_TRUE(tookAnswer());
    // Checked in the request, since the packed mark in the cart could also come from the scripted
    // answer.
    EXPECT_EQ(calculations().last()["goodsInfo"][0]["isPackage"], "1");
    EXPECT_EQ(shownRows(view), (QStringList{"cola *2 packed", "cola *1 gift", "combo *1"}));
    EXPECT_EQ(view.find(QStringLiteral("quickMealPayAmount"))->property("text").toString(),
              QStringLiteral("￥") + IntFormating::currencyFormatWithDef(1600 + 3800 + 100));

    // Held; a second order of one cola.
    nextAnswer({});
    ASSERT_TRUE(view.click(QStringLiteral("quickMealSaveOrderButton")));
    ASSERT_TRUE(tookAnswer());
    EXPECT_EQ(cart().goodsCount(), 0);
    // The cola has no entry once the cart is empty, and value() then gives the default 0.
    EXPECT_EQ(QuickMealOperationPanelUtils::inCartCounts().value(QStringLiteral("cola")), 0);
    nextAnswer({{"cola", "cola-1", 1, 800}});
    QCoro::waitFor(QuickMealOperationPanelUtils::addGoodsFromCard(card("cola", "Cola")));
    ASSERT_TRUE(tookAnswer());

    // Taking the first back over the second holds the second first.
    ASSERT_TRUE(view.click(QStringLiteral("quickMealRetrieveButton")));
    ASSERT_TRUE(view.waitFor([&view] { return view.find(QStringLiteral("quickMealReceipt_confirmCancelThisOrder")) != nullptr; }));
    ASSERT_TRUE(view.settleScene());
    // One click on the confirm button leads to two calculations: the first for the cart emptied by
    // holding the second order, the next for the first order put back. The answers must be
    // scripted in that order, and the single tookAnswer waits for both requests but checks the
    // amount of the last, 5500.
    nextAnswer({});
    nextAnswerLines({shaped("cola", "cola-1", 2, 1600, {{"isPackage", "1"}}), shaped("cola", "cola-1", 1, 0, gift),
                     setMeal("no onion")},
                    100);
    ASSERT_TRUE(view.click(QStringLiteral("quickMealReceipt_confirmCancelThisOrder")));
    ASSERT_TRUE(tookAnswer());
    EXPECT_EQ(lineKeys(), (QStringList{"cola-1x2", "cola-1x1", "combo-1x1"}));
    clock.advance(QuickMealOptionsReceiptContainerState::closeDelayMs);
    EXPECT_TRUE(until([] { return !OverlayManager::instance().containsTag(QStringLiteral("OptionsReceipt")); }));
    // One order left the list and another entered it, so the count is 1 again, unlike a take-back
    // over an empty cart, which leaves 0.
    ASSERT_EQ(QuickMealReceiptTakeOrderListNotifier::instance().count(), 1) << "the second order is held";
    EXPECT_EQ(shownRows(view), (QStringList{"cola *2 packed", "cola *1 gift", "combo *1"}));
    // The set meal is now at index 2, because the gift split the colas into two lines above it.
    EXPECT_EQ(cart().goodsList().at(2).fixedSkuList->at(0).remark, QStringLiteral("no onion"));
    EXPECT_EQ(QuickMealOperationPanelUtils::inCartCounts().value(QStringLiteral("cola")), 3);
}

// A mixed shop (type "3") on its fast-food screen: a scanned goods barcode lands in the fast-food
// cart, not in the pay-first counter's, and the line of a size names the dish with it, in the
// goods' own language name when there is one.
TEST_F(QuickMealFlowTest, aMixedShopScansGoodsOntoTheFastFoodCartAndASizedLineNamesItsDish)
{
    ShopManager &shop = shopManager();
    shop._shopType = QStringLiteral("3");
    shop._shopBusinessModeType = ShopBusinessModeType::fastFood;
    // Each size has its own barcode, which is what lets a scan decide the SKU without the
    // specification panel.
    const auto sku = [](const char *skuId, const char *name, const char *barcode, qint64 price) {
        return nlohmann::ordered_json{{"skuId", skuId}, {"spuId", "dumpling"}, {"skuName", name}, {"skuBarcode", barcode},
                                      {"salePrice", price},
                                      {"skuPropertyList", {{{"propValue", name}, {"propPrice", 0}, {"skuId", skuId}}}}};
    };
    const nlohmann::ordered_json json{
        {"spuId", "dumpling"}, {"spuName", "饺子"}, {"spuType", "0"},
        {"skuList", {sku("d-s", "小份", "6901234567011", 1800), sku("d-l", "大份", "6901234567028", 2600)}},
        {"spuPropertyList", {{{"propName", "Size"}, {"spuPropertyValueList", {{{"propValue", "小份"}}, {{"propValue", "大份"}}}}}}}};
    auto detail = GoodsSpuEntityDetail::fromJson(json);
    ASSERT_TRUE(detail.has_value());
    // The detail with the sizes and barcodes and the goods' list entry are cached by separate
    // calls; both are in place before the scan.
    CacheService::instance().addGoodsDetailByMap(QStringLiteral("dumpling"), *detail);
    CacheService::instance().updateSpuInfo(std::optional<SpuList>(card("dumpling", "饺子")));

    std::unique_ptr<QmlHarness> screen = openScreen();
    QmlHarness &view = *screen;
    auto *logic = qobject_cast<QuickMealMainLogic *>(view.find(QStringLiteral("quickMealMain"))->property("logic").value<QObject *>());
    ASSERT_NE(logic, nullptr);
    // The second size is scanned on purpose: falling back to the first one would give "d-sx1"
    // instead of "d-lx1".
    logic->handleBlindScanResult(QStringLiteral("6901234567028"), QStringLiteral("productBarcode"), QString());
    // This test scripts no price answer, so it waits for the cart's count instead of using
    // tookAnswer.
    ASSERT_TRUE(until([] { return cart().goodsCount() == 1; })) << "the scanned goods reaches the fast-food cart";
    EXPECT_EQ(lineKeys(), QStringList{"d-lx1"});
    EXPECT_EQ(shownRows(view), QStringList{QStringLiteral("饺子(大份) *1")});
    EXPECT_TRUE(toasts.messages().isEmpty()) << toasts.messages().join('|').toStdString();

    // The goods' language name stands for the dish when the line carries one.
    GoodsInfo line = cart().goodsList().first();
    // line is a copy, so the names reach the cart and the screen only when the list is reset with
    // it below.
    line.languageSpuName = QStringLiteral("Dumplings");
    line.languageSkuName = QStringLiteral("Large");
    cart().resetShoppingTrolleyGoodsInfoList({line});
    // Both parts change together: the goods' language name replaces the dish and the SKU's
    // language name the size in brackets.
    EXPECT_EQ(shownRows(view), QStringList{QStringLiteral("Dumplings(Large) *1")});
}
