// The order-mode cart pane of the fast-food screen and the held-orders panel: the rows, texts and
// totals read from the cart state, keeping the selected line in view, deleting and retrieving held
// orders, and the reference pictures of the screen at 1920 x 1080 in zh_CN and en_US. Any QML
// warning fails.

#include "quick_meal_fixture.h"

#include "intl/messages_controller.h"
#include "module/quick_meal/quick_meal_main_logic.h"
#include "module/quick_meal/quick_meal_options_receipt_state.h"
#include "module/quick_meal/quick_meal_shop_trolley_state.h"
#include "pub/entity/order/cashier_act_list_entity.h"
#include "pub/res/screen_scale.h"
#include "pub/log/unset_seam_log.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include "shared_process.h"

namespace {

// The screen with the overlay layer, so that the panels it opens are drawn.
const QByteArray quickMealScene = R"(import QtQuick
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
)";

// The name is read as UTF-8 because the add-on names mix Chinese and English.
AttachInfo addOn(const char *name, qint64 num)
{
    AttachInfo a;
    a.name = QString::fromUtf8(name);
    a.num = num;
    return a;
}

// Builds a set-meal item that belongs to no particular list; the caller decides whether it is
// fixed or chosen by the list it is put into.
SubGoodsInfo item(const char *skuId, const char *name, qint64 num = 1)
{
    SubGoodsInfo sub;
    sub.skuId = QString::fromLatin1(skuId);
    sub.skuName = QString::fromUtf8(name);
    sub.num = num;
    return sub;
}

// Stage for tests that may also load the real screen. The cart and the held orders live in shared
// instances, so state objects and the QML page can be created at any time and read the same data.
class QuickMealCartPaneTest : public QuickMealStageTest {
protected:
    void TearDown() override
    {
        // The page goes first, while the state its bindings read is still in place; the base class
        // then takes down the stage.
        harness.reset();
        QuickMealStageTest::TearDown();
    }
    // Starts a fresh harness on each call, replacing an earlier one. The message engine, window
    // size and scale are set before the scene is loaded, so the first layout already has its texts
    // and its final size.
    QmlHarness &loadPage()
    {
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        // EXPECT is used because a GoogleTest ASSERT can only stand in a function returning void,
        // and this one returns the harness.
        EXPECT_TRUE(harness->loadData(quickMealScene)) << harness->lastErrors().join('\n').toStdString();
        harness->processEvents();
        return *harness;
    }
    // A cart with a set meal (items remarked), a gifted and packed line with add-ons, a weighed
    // line, fees, tax and an order remark, as the server priced it.
    static void fillShowcase()
    {
        GoodsInfo combo = quickMealLine("combo", "combo-1", 1, "3");
        combo.skuName = QStringLiteral("超值套餐 Value meal");
        SubGoodsInfo rice = item("f-rice", "米饭 Rice");
        rice.remark = QStringLiteral("少饭 less rice");
        combo.fixedSkuList = QList<SubGoodsInfo>{rice, item("f-soup", "例汤 Soup")};
        combo.optionalSkuList = QList<SubGoodsInfo>{item("s-fries", "薯条 Fries", 2)};
        GoodsInfo noodle = quickMealLine("noodle", "n-s", 2);
        noodle.skuName = QStringLiteral("牛肉面 Beef noodles");
        // Add-on counts are per portion. With two portions of noodles the pane shows 1 x 2 = 2
        // eggs and 3 x 2 = 6 extra noodles.
        noodle.attachList = QList<AttachInfo>{addOn("加蛋 Egg", 1), addOn("加面 Noodles", 3)};
        noodle.isPackage = QStringLiteral("1");
        CashierGoodsDiscount gift;
        gift.discountType = QStringLiteral("11");
        noodle.cashierGoodsDiscount = gift;
        GoodsInfo weighed = quickMealLine("rice", "f-rice", 1, "2");
        weighed.skuName = QStringLiteral("称重小菜 Side by weight");
        // The line count stays 1; the pane shows the weight in its place, as "*1.2".
        weighed.goodsWeight = 1.2;
        cart().resetShoppingTrolleyGoodsInfoList({combo, noodle, weighed});
        // Selects the noodle line, the one that is both gifted and packed. The first reference
        // picture depends on this selection.
        cart().changeSelectIndex(1);
        cart().changeRemark(QStringLiteral("打包带走 take away"));
        ReturnGoodsCalculateDetail detail;
        // Amounts are in hundredths, so 5600 is shown as 56.00. They are given here as a finished
        // result and are not the sum of the lines above.
        detail.orderRealAmt = 5600;
        detail.orderAmt = 6800;
        detail.packageFee = 200;
        detail.taxAmount = 150;
        ServiceFee tea;
        tea.name = QStringLiteral("茶位费 Tea");
        tea.amt = 200;
        // The amount of a service fee is per unit: 200 x 3 appears as 6.00 in the footer, and the
        // napkins, 100 x 1, as 1.00.
        tea.num = 3;
        ServiceFee napkin;
        napkin.name = QStringLiteral("纸巾 Napkin");
        napkin.amt = 100;
        napkin.num = 1;
        detail.serviceFeeList = QList<ServiceFee>{tea, napkin};
        AllStatisticGoods statistic;
        // Matches the quantities in the cart: one set meal, two noodles and one weighed line make
        // 4.
        statistic.allGoodsNum = 4;
        detail.allStatisticGoods = statistic;
        cart().setGoodsCalculate(detail);
        // As the server priced it: a calculation an earlier case left failed is not this cart's.
        cart().calculationStatus().reset();
        cart().changeRemark(QStringLiteral("打包带走 take away"));
    }
    // Creates a new state object for every call, so a row is read from the cart as it is now and
    // never from an earlier snapshot. The index must exist, as at() does not accept one out of
    // range.
    static QVariantMap row(int i) { return QuickMealShopTrolleyState().rows().at(i).toMap(); }
    // Puts an order straight into the held list without going through the cart. Each line gets the
    // full total as its own sum, and so does the order; with several lines the line sums therefore
    // do not add up to the order total.
    static void hold(std::initializer_list<const char *> names, qint64 total)
    {
        TakeOrderList order;
        for (const char *name : names) {
            GoodsInfo line = quickMealLine("rice", "f-rice");
            line.skuName = QString::fromUtf8(name);
            StatisticGoods s;
            s.allRealPriceSum = total;
            line.statisticGoods = s;
            order.goodsList << line;
        }
        order.allStatisticGoods.allRealPriceSum = total;
        // The number of orders already held becomes the minute, which gives each order its own
        // time: the third one gets 12:02:00.
        order.holdTime = QStringLiteral("12:0%1:00").arg(QuickMealReceiptTakeOrderListNotifier::instance().count());
        QuickMealReceiptTakeOrderListNotifier::instance().addReceiptTakeOrderList(order);
    }
    // Names each held order by its first line, which is enough to check content and order of the
    // list. Every held order must have at least one line, since first() is not allowed on an empty
    // list.
    static QStringList heldFirstNames()
    {
        QStringList out;
        for (const TakeOrderList &o : QuickMealReceiptTakeOrderListNotifier::instance().list())
            out << o.goodsList.first().skuName.value_or(QString());
        return out;
    }
    std::unique_ptr<QmlHarness> harness;
};

} // namespace

// Reads everything through the state object without loading QML, so a wrong text here points to
// the state and not to the layout.
TEST_F(QuickMealCartPaneTest, rowsFooterAndTotalsReadTheCartState)
{
    fillShowcase();
    QuickMealShopTrolleyState pane;
    ASSERT_EQ(pane.rows().size(), 3);
    EXPECT_EQ(row(2).value("quantityText").toString(), QStringLiteral("*1.2")) << "a weighed line shows its weight";
    EXPECT_EQ(row(1).value("quantityText").toString(), QStringLiteral("*2"));
    const QString attach = row(1).value("attachText").toString();
    EXPECT_TRUE(attach.startsWith(tr("flavouring") + QStringLiteral(":"))) << attach.toStdString();
    EXPECT_TRUE(attach.contains(QStringLiteral("加蛋 Egg * 2"))) << attach.toStdString();
    EXPECT_TRUE(attach.contains(QStringLiteral("加面 Noodles * 6"))) << attach.toStdString();
    EXPECT_TRUE(row(1).value("gift").toBool());
    EXPECT_TRUE(row(1).value("isPackage").toBool());
    EXPECT_TRUE(row(1).value("isSelected").toBool());

    // Set-meal items numbered from 0, fixed first; a tap selects the line and the item.
    const QVariantList subs = row(0).value("subs").toList();
    ASSERT_EQ(subs.size(), 3);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(subs.at(j).toMap().value("index").toInt(), j);
    EXPECT_EQ(subs.at(2).toMap().value("quantityText").toString(), QStringLiteral("*2"));
    // Index 2 is the fries: the two fixed items take 0 and 1, and the chosen items continue the
    // count.
    pane.selectItem(0, 2);
    EXPECT_EQ(cart().selectIndex(), 0);
    EXPECT_EQ(cart().subSelectIndex(), 2);
    EXPECT_TRUE(row(0).value("subs").toList().at(2).toMap().value("isSelected").toBool());
    // While goods are waiting to be chosen, the item index stays set but its highlight is hidden.
    // Clearing the goods afterwards ends that state before the next selection.
    cart().setSelectGoodsInfo(cart().goodsList().first());
    EXPECT_FALSE(row(0).value("subs").toList().at(2).toMap().value("isSelected").toBool())
        << "no item highlight while new goods waits in the SKU panel";
    cart().setSelectGoodsInfo(std::nullopt);
    // Selecting a whole line must also clear the item index, or an item of the earlier set meal
    // would remain selected.
    pane.selectLine(1);
    EXPECT_FALSE(cart().subSelectIndex().has_value());

    // Footer: packing fee, each service fee as amt x num, tax, remark.
    const QVariantList fees = pane.footerFeeRows();
    // Packing counts as the first row, followed by the two service fees in their order. Tax is not
    // among the rows and has its own text.
    ASSERT_EQ(fees.size(), 3);
    EXPECT_EQ(fees.at(0).toMap().value("amountText").toString(), QStringLiteral("￥2.00"));
    EXPECT_EQ(fees.at(1).toMap().value("amountText").toString(), QStringLiteral("￥6.00"));
    EXPECT_EQ(fees.at(2).toMap().value("amountText").toString(), QStringLiteral("￥1.00"));
    EXPECT_EQ(pane.taxText(), QStringLiteral("￥1.50"));
    EXPECT_EQ(pane.remarkText(), tr("orderRemark") + QStringLiteral(":打包带走 take away"));

    // Totals, less the voucher of a set meal paid by a group-buy voucher.
    EXPECT_EQ(pane.payAmountText(), QStringLiteral("￥56.00"));
    EXPECT_EQ(pane.orderAmountText(), QStringLiteral("￥68.00"));
    // lineAt gives access to the line inside the cart, so the fields are changed in place. The
    // cart does not notice such a change by itself, which is why the list is published again
    // afterwards.
    GoodsInfo *combo = cart().lineAt(0);
    combo->verificationRecordId = QStringLiteral("vr-1");
    combo->isPackageCouponDeduction = QStringLiteral("1");
    cart().republishGoodsList();
    EXPECT_EQ(QuickMealShopTrolleyState::voucherDeduction(), 0) << "a record missing from the map deducts nothing";
    // The record is found through "vr-1", the id set on the line above. Its 1500 comes off the
    // total, leaving 5600 - 1500 = 4100.
    advanceCouponProvider().setRecord(CouponRecord(QString(), QStringLiteral("combo-1"), QStringLiteral("vr-1"), 1500, 1,
                                                   QStringLiteral("Meituan"), QStringLiteral("m"), QString()));
    EXPECT_EQ(QuickMealShopTrolleyState::payAmount(), 5600 - 1500);

    // An empty cart: no amounts, no strip.
    cart().setCashierActList(QList<CashierActListEntityData>{CashierActListEntityData()});
    EXPECT_TRUE(pane.showActivity());
    EXPECT_EQ(pane.activityButtonText(), tr("selectDiscount"));
    cart().setActId(QStringLiteral("act-1"));
    EXPECT_EQ(pane.activityButtonText(), tr("editDiscount"));
    // Clearing is a coroutine, so it is waited for before the pane is read. Afterwards the amount
    // to pay shows a zero, while the order amount is an empty text.
    QCoro::waitFor(QuickMealOperationPanelUtils::clearShoppingTrolley(true));
    EXPECT_FALSE(pane.showActivity());
    EXPECT_EQ(pane.payAmountText(), QStringLiteral("￥0.00"));
    EXPECT_EQ(pane.orderAmountText(), QString());
    EXPECT_EQ(pane.countText(), Messages::text(QStringLiteral("itemsInTotal"), {QStringLiteral("0")}));
}

// Follows the held list through a deletion and a retrieval. Card numbers passed to the panel start
// at 0, the positions shown on the cards at 1.
TEST_F(QuickMealCartPaneTest, heldOrdersDeleteKeepsTheRestAndRetrieveHoldsAFullCartFirst)
{
    hold({"Noodles"}, 1200);
    hold({"Rice"}, 800);
    hold({"Soup"}, 600);
    hold({"Tea"}, 300);
    QuickMealOptionsReceiptContainerState panel;
    // Card 2 is "Soup", the third order. Deleting from the middle shows that the neighbours stay
    // and keep their order.
    panel.selectCard(2);
    panel.bottomButtonDelete();
    settle();
    // The button only opens a confirmation. It is the newest overlay and so the last row of the
    // overlay model, from which its actions object is taken; the order is deleted once "confirm"
    // is triggered.
    auto *actions = qobject_cast<DialogActions *>(
        OverlayManager::instance()
            .data(OverlayManager::instance().index(OverlayManager::instance().rowCount() - 1), OverlayManager::PropertiesRole)
            .toMap()
            .value(QStringLiteral("actions"))
            .value<QObject *>());
    ASSERT_NE(actions, nullptr);
    actions->trigger(QStringLiteral("confirm"));
    settle();
    EXPECT_EQ(heldFirstNames(), (QStringList{"Noodles", "Rice", "Tea"}));
    const QVariantList cards = panel.cards();
    ASSERT_EQ(cards.size(), 3);
    EXPECT_EQ(cards.at(2).toMap().value("position").toString(), QStringLiteral("3"));
    EXPECT_TRUE(cards.at(0).toMap().value("selected").toBool()) << "the first card is selected";
    EXPECT_EQ(cards.at(1).toMap().value("total").toString(), QStringLiteral("￥8.00"));

    // Retrieving over a cart with lines: the cart is held first, the chosen order comes in.
    GoodsInfo current = quickMealLine("noodle", "n-s", 2);
    current.skuName = QStringLiteral("Current");
    cart().resetShoppingTrolleyGoodsInfoList({current});
    // After the deletion card 1 is "Rice". It leaves the held list for the cart, and the former
    // cart is added at the end, so three orders remain held.
    panel.selectCard(1);
    QCoro::waitFor(panel.retrieveTask());
    ASSERT_EQ(cart().goodsCount(), 1);
    EXPECT_EQ(cart().goodsList().first().skuName, QStringLiteral("Rice"));
    EXPECT_EQ(heldFirstNames(), (QStringList{"Noodles", "Tea", "Current"}));
    // The selection goes back to the first card, since the index of the retrieved order now
    // belongs to a different one.
    EXPECT_EQ(QuickMealReceiptTakeOrderListNotifier::instance().selectIndex(), 0);
}

// Lines are selected through the cart alone, without a tap, so the list has to follow the
// selection by itself.
TEST_F(QuickMealCartPaneTest, aLineBelowTheViewScrollsIntoSightAndASetMealDoesNot)
{
    QList<GoodsInfo> lines;
    for (int i = 0; i < 24; ++i) {
        GoodsInfo line = quickMealLine("rice", "f-rice", 1);
        // Each line gets its own item id, as they would otherwise all share the same item and sku.
        line.itemId = QStringLiteral("i%1").arg(i);
        line.skuName = QStringLiteral("Line %1").arg(i);
        lines << line;
    }
    lines[20].spuType = QStringLiteral("3");
    cart().resetShoppingTrolleyGoodsInfoList(lines);
    cart().changeSelectIndex(0);
    loadPage();
    QQuickItem *list = harness->find(QStringLiteral("quickMealCartList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("contentY").toReal(), 0.0);
    cart().changeSelectIndex(20);
    ASSERT_TRUE(harness->settleScene());
    EXPECT_EQ(list->property("contentY").toReal(), 0.0) << "a set meal is never scrolled to";
    cart().changeSelectIndex(23);
    // Waiting for the first movement before letting the scene settle avoids measuring the list
    // before it has started to scroll.
    ASSERT_TRUE(harness->waitFor([list] { return list->property("contentY").toReal() > 0; }));
    ASSERT_TRUE(harness->settleScene());
    QQuickItem *entry = harness->find(QStringLiteral("quickMealLine23"));
    ASSERT_NE(entry, nullptr);
    // The y of an entry is its place in the whole content. Taking off contentY gives its place in
    // the visible part, which must lie between 0 and the list height, with one pixel allowed for
    // rounding.
    const qreal top = entry->y() - list->property("contentY").toReal();
    EXPECT_GE(top, -1.0);
    EXPECT_LE(top + entry->height(), list->height() + 1.0);
    EXPECT_TRUE(harness->takeWarnings().isEmpty());
}

// Runs the whole series for each language, with the language applied before the cart and page are
// built, so that all texts are produced in it.
TEST_F(QuickMealCartPaneTest, referencePicturesOfThePanePanelStatesAndHeldOrders)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(language);
        MessagesController::instance().applyLocale(language, country);
        const QString suffix = QStringLiteral("%1_%2.png").arg(language, country);
        QuickMealShopTrolleyTopWayHint::instance().changeDishesTableCodeValue(QStringLiteral("3"));
        fillShowcase();
        // The orders held in the first round are still there in the second. Without emptying the
        // list, the second language would show four held orders instead of two.
        while (QuickMealReceiptTakeOrderListNotifier::instance().count() > 0)
            QuickMealReceiptTakeOrderListNotifier::instance().deleteReceiptTakeOrderList(
                QuickMealReceiptTakeOrderListNotifier::instance().list().first());
        hold({"牛肉面 Beef noodles", "米饭 Rice"}, 3200);
        hold({"例汤 Soup"}, 600);
        loadPage();
        ASSERT_TRUE(harness->settleScene());
        // The gifted, packed line selected: "cancelGift", "cancelPack", two held orders.
        EXPECT_TRUE(Screenshot::compare(harness->grab(), "module/quick_meal/pane_gift_selected_" + suffix, 0.01));
        // Every caption of the operation column fits its face at its own size, wrapped where it
        // needs two lines ("group_purchase_first" among them): none is drawn smaller.
        for (QQuickItem *caption : harness->findAll(QStringLiteral("operationPanelButtonCaption"))) {
            if (!caption->isVisible())
                continue;
            const QString text = caption->property("text").toString();
            SCOPED_TRACE(text.toStdString());
            const QFontMetricsF metrics(caption->property("font").value<QFont>());
            // The caption is measured at its real width with practically unlimited height, so the
            // result shows how much room the text needs and not how much it was given.
            const QRectF needed = metrics.boundingRect(QRectF(0, 0, caption->width(), 10000), Qt::TextWordWrap, text);
            // Turns the measured height into a line count: with a line spacing of 20, a height of
            // 40 means two lines. The count is then multiplied by the caption's own lineHeight
            // factor to get the height it takes up on screen.
            const int lines = qRound(needed.height() / metrics.lineSpacing());
            EXPECT_LE(lines, 2);
            EXPECT_LE(lines * metrics.lineSpacing() * caption->property("lineHeight").toReal(), caption->height() + 0.5);
            // Word wrap does not break inside a word, so a single long word can still be wider
            // than the caption even when the number of lines is fine.
            EXPECT_LE(needed.width(), caption->width() + 0.5);
        }

        // A set-meal item selected: only its options stay enabled.
        cart().changeSelectIndex(0);
        // Item 2 of the set meal is the fries, a chosen item. The line is selected first, because
        // the item index refers to the selected line.
        cart().changeSubSelectIndex(2);
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(), "module/quick_meal/pane_item_selected_" + suffix, 0.01));

        // The held-orders panel beside the operation column.
        cart().changeSubSelectIndex(std::nullopt);
        ASSERT_TRUE(harness->click(QStringLiteral("quickMealRetrieveButton")));
        // The click opens the panel as an overlay; its tag is waited for before the scene settles,
        // so the picture cannot be taken without it.
        ASSERT_TRUE(harness->waitFor([] { return OverlayManager::instance().containsTag(QStringLiteral("OptionsReceipt")); }));
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(), "module/quick_meal/held_orders_" + suffix, 0.01));
        // The overlay manager is shared and outlives the page. A panel left open would appear in
        // the first picture of the next language.
        OverlayManager::instance().closeAll();
        EXPECT_TRUE(harness->takeWarnings().isEmpty());
        // Destroys the page before the next round changes language and cart, so the old scene does
        // not react to those changes.
        harness.reset();
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(QuickMealCartPaneTest);
