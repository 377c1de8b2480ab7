// The storage picker's two group bars at fixed layout widths: how the wrapped rows are counted and
// paged (snapped to rows, never beyond the end), and where the one-line bar's page steps and the
// centring of a chosen group go. The view's animation is stood in for by moving the offset at once.

#include "module/access/picker/access_label_logic.h"
#include "pub/res/screen_scale.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include "shared_process.h"

namespace {

using TabPtr = std::shared_ptr<TabInfo>;

// Design units as they are: rows of 34 at a pitch of 39, whatever window a test before set up.
struct DesignScale {
    const qreal before = ScreenScale::instance().windowWidth();
    DesignScale() { ScreenScale::instance().setWindowWidth(ScreenScale::designWidth); }
    ~DesignScale() { ScreenScale::instance().setWindowWidth(before); }
};

QList<TabPtr> tabsOf(int count, qreal width)
{
    QList<TabPtr> tabs;
    for (int i = 0; i < count; ++i)
        tabs.append(std::make_shared<TabInfo>(QStringLiteral("g%1").arg(i), QString::number(i), 34, width));
    return tabs;
}

// Every scroll the bar asks for, applied at once as the view's animation would end.
template <class Bar>
std::vector<qreal> &follow(Bar &bar, std::vector<qreal> &asked)
{
    QObject::connect(&bar, &Bar::scrollRequested, &bar, [&bar, &asked](qreal target, int, int) {
        asked.push_back(target);
        bar.onScroll(target);
    });
    return asked;
}

struct RowsCase {
    const char *name;
    int tabs;
    int chosen;
    int maxLine, showLine;
    qreal pageHeight, totalHeight;
    std::vector<qreal> downSteps; // the offsets of each step down until the end
    std::vector<qreal> upSteps;   // then of each step up until the top
};

TEST(AccessMultilineLabel, RowsAndPagesAtAFixedWidth)
{
    const DesignScale scale;
    // 120 wide chips in a box 900 wide: seven a row; the "setRule" chip (80) ends the last row.
    const RowsCase cases[] = {
        {"30 chips in 3 rows", 30, 3, 5, 3, 78, 78, {78}, {0}},
        {"69 chips in 3 rows", 69, 3, 10, 3, 78, 273, {78, 156, 195, 273}, {170, 68, 0}},
        {"all fit in the chosen rows", 5, 3, 1, 1, 0, 0, {}, {}},
        {"fewer rows needed than chosen", 12, 5, 2, 2, 39, 0, {}, {}},
    };
    for (const RowsCase &c : cases) {
        SCOPED_TRACE(c.name);
        AccessMultilineLabelLogic bar;
        std::vector<qreal> asked;
        follow(bar, asked);
        bar.setRuleChipWidth(80);
        bar.setDisplayWidth(900);
        bar.reSetTabs(tabsOf(c.tabs, 120), c.chosen);
        EXPECT_EQ(bar.maxLine(), c.maxLine);
        EXPECT_EQ(bar.showLine(), c.showLine);
        EXPECT_DOUBLE_EQ(bar.pageHeight(), c.pageHeight);
        EXPECT_DOUBLE_EQ(bar.totalHeight(), c.totalHeight);
        EXPECT_DOUBLE_EQ(bar.boxHeight(), 34 * c.showLine + 5 * (c.showLine - 1));
        EXPECT_EQ(bar.canScrollDown(), c.totalHeight != 0);
        EXPECT_FALSE(bar.canScrollUp());

        for (size_t i = 0; i <= c.downSteps.size(); ++i)
            bar.next(); // one more than needed: the last one asks for nothing
        EXPECT_EQ(asked, c.downSteps);
        EXPECT_FALSE(bar.canScrollDown());
        EXPECT_EQ(bar.canScrollUp(), c.totalHeight != 0);
        asked.clear();
        for (size_t i = 0; i <= c.upSteps.size(); ++i)
            bar.previous();
        EXPECT_EQ(asked, c.upSteps);
        EXPECT_FALSE(bar.canScrollUp());
    }
}

TEST(AccessMultilineLabel, ChipsStandWhereTheRowsWereCounted)
{
    const DesignScale scale;
    AccessMultilineLabelLogic bar;
    bar.setDisplayWidth(300);
    QList<TabPtr> tabs = tabsOf(4, 100);
    tabs[1]->setWidth(0); // not laid out yet: counts as the widest met so far
    bar.setRuleChipWidth(60);
    bar.reSetTabs(tabs, 2);
    const QVariantList places = bar.positions();
    ASSERT_EQ(places.size(), 5);
    const auto at = [&](int i) { return QPointF(places[i].toMap()["x"].toReal(), places[i].toMap()["y"].toReal()); };
    EXPECT_EQ(at(0), QPointF(0, 0));
    EXPECT_EQ(at(2), QPointF(200, 0));
    EXPECT_EQ(at(3), QPointF(0, 39));
    EXPECT_EQ(at(4), QPointF(100, 39)) << "the setRule chip follows in the last row";
    // A chip laid out wider moves the rows at once.
    tabs[0]->setWidth(250);
    EXPECT_EQ(bar.maxLine(), 3);
}

// A down step whose target lies in the last row goes to the last page, not back to the top.
TEST(AccessMultilineLabel, AStepIntoTheLastRowStaysAtTheEnd)
{
    const DesignScale scale;
    AccessMultilineLabelLogic bar;
    std::vector<qreal> asked;
    follow(bar, asked);
    bar.setRuleChipWidth(80);
    bar.setDisplayWidth(900);
    bar.reSetTabs(tabsOf(69, 120), 2); // 10 rows, 2 shown: page 39, end 312
    ASSERT_DOUBLE_EQ(bar.totalHeight(), 312);
    bar.onScroll(270); // flicked by hand
    bar.next();        // target 309 lies in the last row (306 and below)
    EXPECT_EQ(asked, std::vector<qreal>{273});
}

struct LineCase {
    const char *name;
    int tabs;
    qreal tabWidth, ruleWidth;
    std::vector<qreal> rightSteps;
};

TEST(AccessSingleLabel, PageStepsStopAtTheEnd)
{
    const LineCase cases[] = {
        // 30 × 120 + 80 = 3680 wide, 900 visible: the end is 2780.
        {"a long line", 30, 120, 80, {900, 1800, 2700, 2780, 2780}},
        {"everything fits", 3, 120, 80, {0, 0}},
        {"nothing measured yet", 5, 0, 0, {0, 0}},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.name);
        AccessSingleLabelLogic bar;
        bar.onReady();
        std::vector<qreal> asked;
        follow(bar, asked);
        bar.setViewWidth(900);
        bar.setRuleChipWidth(c.ruleWidth);
        bar.resetLine(tabsOf(c.tabs, c.tabWidth));
        asked.clear();
        EXPECT_FALSE(bar.canScrollLeft());
        bar.previous();
        EXPECT_TRUE(asked.empty()) << "at the start the left step does nothing";
        for (size_t i = 0; i < c.rightSteps.size(); ++i)
            bar.next();
        EXPECT_EQ(asked, c.rightSteps);
        const bool moved = c.rightSteps.back() > 0;
        EXPECT_EQ(bar.canScrollLeft(), moved);
        if (moved) {
            EXPECT_FALSE(bar.canScrollRight());
            asked.clear();
            bar.previous();
            EXPECT_EQ(asked, std::vector<qreal>{c.rightSteps.back() - 900});
            EXPECT_TRUE(bar.canScrollRight());
        }
    }
}

TEST(AccessSingleLabel, AChosenGroupComesTowardsTheMiddle)
{
    AccessSingleLabelLogic bar;
    bar.onReady();
    std::vector<qreal> asked;
    follow(bar, asked);
    bar.setViewWidth(900);
    bar.setRuleChipWidth(80);
    bar.reSetTabs(tabsOf(30, 120));
    asked.clear();
    for (int first : {0, 1, 2, 3})
        bar.setIndex(first);
    EXPECT_EQ(asked, (std::vector<qreal>{0, 0, 0, 0})) << "the first groups keep the line at its start";
    asked.clear();
    bar.setIndex(20); // 2400 to 2520: its end half a view from the left
    bar.setIndex(28); // ends within the last half view: the line's end
    EXPECT_EQ(asked, (std::vector<qreal>{2070, 2780}));
    asked.clear();
    bar.setIndex(29); // already at the end: no scroll, and nothing further right
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(bar.canScrollRight());
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AccessMultilineLabel);
