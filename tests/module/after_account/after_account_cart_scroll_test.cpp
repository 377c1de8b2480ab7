// The checkout cart's goods list drawn offscreen: after a new selection the selected line, when it
// is drawn but not wholly visible, slides to the top of the list (or as far as the list goes); a
// line that is visible, a set meal and a line not drawn yet do not move the list.
#include "checkout_fixture.h"

#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

const QByteArray cartListQml = R"(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
import Cashier.DineInCheckout
Item {
    width: 600
    height: 1000
    AfterAccountShoppingTrolleyGoodsList {
        objectName: "scrollList"
        width: 400
        height: 400
        cart: testCart
    }
}
)";

// Forty lines; line 2 is a set meal with its items.
QList<GoodsInfo> fortyLines()
{
    QList<GoodsInfo> lines;
    for (int i = 0; i < 40; ++i) {
        GoodsInfo line;
        line.itemId = QStringLiteral("i-%1").arg(i);
        line.skuName = QStringLiteral("菜 %1").arg(i);
        line.spuType = QStringLiteral("0");
        line.num = 1;
        line.price = 1000;
        if (i == 2) {
            line.spuType = QStringLiteral("3");
            SubGoodsInfo item;
            item.skuName = QStringLiteral("米饭");
            line.fixedSkuList = QList<SubGoodsInfo>{item, item};
        }
        lines << line;
    }
    return lines;
}

struct CartScrollTest : CheckoutTest {
    std::unique_ptr<QmlHarness> harness;
    QQuickItem *list = nullptr;
    QObject *reveal = nullptr;

    void SetUp() override
    {
        CheckoutTest::SetUp();
        ScreenScale::instance().setWindowWidth(1920);
        open();
        cart->updateAddGoods(QStringLiteral("B12"), 40000, fortyLines(), 40000, std::nullopt);
        harness = std::make_unique<QmlHarness>();
        harness->setContextProperty(QStringLiteral("testCart"), cart.get());
        ASSERT_TRUE(harness->loadData(cartListQml)) << harness->lastErrors().join('\n').toStdString();
        list = harness->find(QStringLiteral("scrollList"));
        ASSERT_TRUE(list);
        reveal = list->findChild<QObject *>(QStringLiteral("checkoutCartReveal"));
        ASSERT_TRUE(reveal);
        ASSERT_TRUE(harness->waitFor([&] { return row(0) && row(0)->height() > 0; }, 10000));
    }
    void TearDown() override
    {
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << w.toStdString();
        harness.reset();
        CheckoutTest::TearDown();
    }
    QQuickItem *row(int i) const { return harness->find(QStringLiteral("checkoutLine%1").arg(i)); }
    qreal contentY() const { return list->property("contentY").toReal(); }
    bool animating() const { return reveal->property("running").toBool(); }
    // The first row whose bottom edge lies below `edge`.
    int firstRowEndingBelow(qreal edge) const
    {
        for (int i = 0; i < 40; ++i)
            if (QQuickItem *r = row(i); r && r->y() + r->height() > edge)
                return i;
        return -1;
    }
};

} // namespace

TEST_F(CartScrollTest, TheSelectedLineSlidesToTheTopOnlyWhenItIsDrawnButNotWhollyVisible)
{
    struct Case {
        const char *name;
        // Sets the list's height and scroll offset; answers the line to select.
        std::function<int(CartScrollTest &)> arrange;
        bool scrolls;
    };
    const std::vector<Case> cases = {
        {"wholly visible", [](CartScrollTest &) { return 1; }, false},
        {"cut at the bottom",
         [](CartScrollTest &t) {
             const int k = t.firstRowEndingBelow(400);
             EXPECT_LT(t.row(k)->y(), 400) << "the row shows in part";
             return k;
         },
         true},
        {"all but its last pixel",
         [](CartScrollTest &t) {
             QQuickItem *r = t.row(3);
             t.list->setHeight(r->y() + r->height() - 1);
             return 3;
         },
         true},
        {"its bottom edge on the list's edge",
         [](CartScrollTest &t) {
             QQuickItem *r = t.row(3);
             t.list->setHeight(r->y() + r->height());
             return 3;
         },
         false},
        {"above the visible part",
         [](CartScrollTest &t) {
             t.list->setProperty("contentY", t.row(1)->y() + 1);
             return 1;
         },
         true},
        {"a set meal cut at the bottom",
         [](CartScrollTest &t) {
             t.list->setHeight(t.row(2)->y() + 1);
             return 2;
         },
         false},
        {"not drawn yet", [](CartScrollTest &) { return 39; }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the top, the first line selected and the list at its first height.
        list->setHeight(400);
        cart->setSelectPos(0);
        harness->processEvents();
        ASSERT_TRUE(harness->waitFor([&] { return !animating(); }, 10000));
        list->setProperty("contentY", 0);
        harness->processEvents();
        const int pos = c.arrange(*this);
        harness->processEvents();
        const qreal before = contentY();
        cart->setSelectPos(pos);
        ASSERT_EQ(cart->selectPos(), pos);
        // The check runs a turn after the redraw: once events are processed it has decided.
        harness->processEvents();
        harness->processEvents();
        if (!c.scrolls) {
            EXPECT_FALSE(animating());
            EXPECT_EQ(contentY(), before);
            continue;
        }
        ASSERT_TRUE(row(pos));
        const qreal maxY = std::max<qreal>(list->property("originY").toReal(),
                                           list->property("originY").toReal() + list->property("contentHeight").toReal()
                                               - list->height());
        const qreal target = std::min(row(pos)->y(), maxY);
        EXPECT_TRUE(harness->waitFor([&] { return !animating() && qAbs(contentY() - target) < 0.5; }, 10000))
            << "contentY " << contentY() << " target " << target;
        // The row's top edge now sits at the top of the visible part.
        EXPECT_LT(qAbs(row(pos)->y() - contentY()), 0.5);
    }
    EXPECT_EQ(row(39), nullptr) << "the far line was never drawn";
}
