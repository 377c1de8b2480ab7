// The back-office drop-down selector: the open list's height by row height and item count, the
// position of the first equal text, the controller's reset without a report, and controller
// calls before any selector or after the selector is gone.
#include "pub/res/screen_scale.h"
#include "pub/widget/selected_menu_controller.h"

#include "qml/qml_harness.h"

#include <QQuickItem>

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// The controller sits beside the Loader, not inside it, so it outlives the selector when the
// Loader is switched off. The selectedAction handler copies the list, appends and assigns it back,
// because pushing into a var property in place sends no change signal. "Paid" appears twice in
// hostRows so that a choice of the second one can be told from the first.
const char *dropHost = R"qml(
import QtQuick
import Cashier
import Cashier.Kit
Item {
    width: 1080; height: 700
    property var positions: []
    property alias controller: menuController
    property alias loader: loader
    property var hostRows: ["Paid", "Refunded", "Paid"]
    property real hostRowHeight: 0
    SelectedMenuController { id: menuController }
    Loader {
        id: loader
        x: 20; y: 20
        sourceComponent: SelectedMenuDropView {
            objectName: "drop"
            defaultText: "All"
            menuItems: hostRows
            itemHeight: hostRowHeight
            controller: menuController
            selectedAction: function(p) { var l = positions.slice(); l.push(p); positions = l }
        }
    }
}
)qml";

// Loads a fresh scene for each case. A fatal failure in SetUp makes GoogleTest skip the case body,
// so the cases use root without checking it for null.
struct SelectedMenuDropViewTest : ::testing::Test {
    QmlHarness harness;
    QObject *root = nullptr;
    void SetUp() override
    {
        // The scale is set before the scene loads, and the expected heights below are written for
        // this design width.
        ScreenScale::instance().setWindowWidth(ScreenScale::designWidth);
        harness.setWindowSize({1080, 700});
        ASSERT_TRUE(harness.loadData(dropHost)) << harness.lastErrors().join('\n').toStdString();
        root = harness.rootObject();
    }
    // Searches the scene on every call instead of keeping a pointer, which would dangle once the
    // Loader destroys the selector.
    QQuickItem *drop() const { return harness.find(QStringLiteral("drop")); }
    SelectedMenuController *controller() const
    {
        return root->property("controller").value<SelectedMenuController *>();
    }
};

// The height is (items + 1) * row height, capped at 250. Five items at the default 40 give 6 * 40
// = 240, seven would give 320 and stop at 250, four at 30 give 150, and an empty list still has
// one row of 40.
TEST_F(SelectedMenuDropViewTest, TheOpenListIsOneRowMoreThanTheItemsAndAtMost250)
{
    struct Case {
        int items;
        qreal rowHeight; // 0: the default 40
        qreal expected;
    };
    for (const Case &c : {Case{5, 0, 240}, Case{7, 0, 250}, Case{4, 30, 150}, Case{0, 0, 40}}) {
        QStringList rows;
        for (int i = 0; i < c.items; ++i)
            rows << QStringLiteral("row %1").arg(i);
        // Changing the host's properties updates the live selector through its bindings, so one
        // scene serves all four cases.
        root->setProperty("hostRows", rows);
        root->setProperty("hostRowHeight", c.rowHeight);
        EXPECT_DOUBLE_EQ(drop()->property("listHeight").toReal(), c.expected) << c.items << " items";
        EXPECT_DOUBLE_EQ(drop()->property("menuHeight").toReal(), c.expected);
    }
}

TEST_F(SelectedMenuDropViewTest, AChoiceReportsTheFirstEqualTextAndResetReportsNothing)
{
    EXPECT_EQ(drop()->property("shownText").toString(), QStringLiteral("All"));
    ASSERT_TRUE(controller()->attached());
    ASSERT_TRUE(harness.click(QStringLiteral("drop")));
    QObject *popup = drop()->property("menu").value<QObject *>();
    ASSERT_TRUE(harness.waitFor([&] { return popup->property("opened").toBool(); }));
    // Besides being opened, the list must finish unrolling before a row is clicked, so that the
    // row is no longer moving.
    ASSERT_TRUE(harness.waitFor([&] { return popup->property("unroll").toReal() >= 1.0; }));
    // The row at index 2 is the second "Paid". The reported position is 0, because the text is
    // looked up from the start of the list.
    ASSERT_TRUE(harness.click(harness.find(QStringLiteral("menuItem_2"))));
    ASSERT_TRUE(harness.waitFor([&] { return !popup->property("visible").toBool(); }));
    EXPECT_EQ(root->property("positions").toList(), QVariantList{0});
    EXPECT_EQ(drop()->property("shownText").toString(), QStringLiteral("Paid"));

    controller()->setSelectedText(QStringLiteral("Refunded"));
    EXPECT_EQ(drop()->property("shownText").toString(), QStringLiteral("Refunded"));
    controller()->reset();
    EXPECT_EQ(drop()->property("shownText").toString(), QStringLiteral("All"));
    // The list still holds only the 0 from the click, so setSelectedText above reported nothing
    // either.
    EXPECT_EQ(root->property("positions").toList(), QVariantList{0}) << "a reset reports no position";
}

TEST_F(SelectedMenuDropViewTest, ControllerCallsWithoutALiveSelectorAreIgnored)
{
    SelectedMenuController alone;
    alone.setSelectedText(QStringLiteral("x"));
    alone.reset();
    EXPECT_FALSE(alone.attached());

    QObject *loader = root->property("loader").value<QObject *>();
    // An inactive Loader destroys its item, but not necessarily at once, so both the item's
    // disappearance and the controller's detachment are waited for.
    loader->setProperty("active", false);
    ASSERT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("drop")) == nullptr; }));
    ASSERT_TRUE(harness.waitFor([&] { return !controller()->attached(); }));
    // No expectation follows these two calls: the case passes if they return without touching the
    // destroyed selector.
    controller()->setSelectedText(QStringLiteral("gone"));
    controller()->reset();
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(SelectedMenuDropViewTest);
