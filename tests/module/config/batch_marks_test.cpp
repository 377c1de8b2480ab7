// The marks of the dine-in carts' batch mode.
#include "module/config/batch_marks.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// Tests how marks are toggled, set for a whole cart and counted, on goods lines built in memory.
// batchPlainLine() and batchSetMeal() build the two kinds of line, spuType "1" and "3", which
// BatchMarks treats differently: a set meal's mark extends to its items, a plain line's does not.
// A mark is an optional flag, and unmarked means unset, not false.
GoodsInfo batchPlainLine(std::optional<bool> mark = std::nullopt)
{
    GoodsInfo line;
    line.spuType = QStringLiteral("1");
    line.selected = mark;
    return line;
}

// `fixed` and `optional` give one mark per item, in order. An empty list leaves the line's field
// unset instead of storing an empty list, so batchSetMeal(kMarked, {}) is a set meal without any
// item lists.
GoodsInfo batchSetMeal(std::optional<bool> mark, QList<std::optional<bool>> fixed, QList<std::optional<bool>> optional = {})
{
    GoodsInfo line;
    line.spuType = QStringLiteral("3");
    line.selected = mark;
    auto items = [](const QList<std::optional<bool>> &marks) {
        QList<SubGoodsInfo> out;
        for (const std::optional<bool> &m : marks) {
            SubGoodsInfo item;
            item.selected = m;
            out << item;
        }
        return out;
    };
    if (!fixed.isEmpty())
        line.fixedSkuList = items(fixed);
    if (!optional.isEmpty())
        line.optionalSkuList = items(optional);
    return line;
}

const std::optional<bool> kMarked = true;
// An optional holding false does not equal nullopt, so the checks against this constant fail if
// unmarking stores false instead of clearing the mark.
const std::optional<bool> kUnmarked = std::nullopt;

} // namespace

TEST(BatchMarks, TogglingALineCarriesItsMarkToTheSetMealItems)
{
    // One item is marked beforehand. The toggle must give the items the line's new mark; flipping
    // each would leave this one unmarked.
    GoodsInfo meal = batchSetMeal(kUnmarked, {kUnmarked, kMarked}, {kUnmarked});
    BatchMarks::toggleLine(meal);
    EXPECT_EQ(meal.selected, kMarked);
    EXPECT_EQ(meal.fixedSkuList->at(0).selected, kMarked);
    EXPECT_EQ(meal.fixedSkuList->at(1).selected, kMarked);
    EXPECT_EQ(meal.optionalSkuList->at(0).selected, kMarked);
    BatchMarks::toggleLine(meal);
    EXPECT_EQ(meal.selected, kUnmarked);
    EXPECT_EQ(meal.fixedSkuList->at(1).selected, kUnmarked);
    EXPECT_EQ(meal.optionalSkuList->at(0).selected, kUnmarked);

    // A plain line's items (it has none that count) are left alone.
    GoodsInfo plain = batchPlainLine();
    // The plain line gets an item list on purpose, to show that the line's kind decides and not
    // the presence of items.
    plain.fixedSkuList = QList<SubGoodsInfo>{SubGoodsInfo{}};
    BatchMarks::toggleLine(plain);
    EXPECT_EQ(plain.selected, kMarked);
    EXPECT_EQ(plain.fixedSkuList->at(0).selected, kUnmarked);
}

TEST(BatchMarks, MarkingAllAndCounting)
{
    // The cart starts partly marked, so markAll must set a state and not toggle. Once marked, the
    // set meal with its two items counts as one, which makes three.
    QList<GoodsInfo> lines{batchPlainLine(), batchSetMeal(kUnmarked, {kUnmarked, kUnmarked}), batchPlainLine(kMarked)};
    BatchMarks::markAll(lines, true);
    EXPECT_EQ(BatchMarks::markedCount(lines), 3);
    EXPECT_FALSE(BatchMarks::hasUnmarked(lines));
    BatchMarks::markAll(lines, false);
    EXPECT_EQ(BatchMarks::markedCount(lines), 0);
    EXPECT_TRUE(BatchMarks::hasUnmarked(lines));
    EXPECT_EQ(lines[1].fixedSkuList->at(1).selected, kUnmarked);
}

TEST(BatchMarks, ASetMealCountsAsOneWhenWhollyMarkedElseAsItsMarkedItems)
{
    struct Case {
        const char *name;
        QList<GoodsInfo> lines;
        int count;
        bool unmarked;
    };
    // With two of three items marked the set meal counts 2 and something is still unmarked. Marked
    // items under an unmarked set meal count 0, yet hasUnmarked is false, because there the items
    // are what it looks at. The mixed cart gives 1 for the plain line, 1 for the one marked item
    // and 0 for the last line. An empty cart has nothing unmarked.
    const std::vector<Case> cases = {
        {"kUnmarked lines", {}, 0, false},
        {"a marked plain line", {batchPlainLine(kMarked)}, 1, false},
        {"an unmarked plain line", {batchPlainLine()}, 0, true},
        {"a wholly marked set meal", {batchSetMeal(kMarked, {kMarked, kMarked}, {kMarked})}, 1, false},
        {"a set meal with two of three items marked", {batchSetMeal(kMarked, {kMarked, kUnmarked}, {kMarked})}, 2, true},
        {"items marked under an unmarked set meal", {batchSetMeal(kUnmarked, {kMarked, kMarked})}, 0, false},
        {"a marked set meal without items", {batchSetMeal(kMarked, {})}, 1, false},
        {"mixed", {batchPlainLine(kMarked), batchSetMeal(kMarked, {kMarked, kUnmarked}), batchPlainLine()}, 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BatchMarks::markedCount(c.lines), c.count);
        EXPECT_EQ(BatchMarks::hasUnmarked(c.lines), c.unmarked);
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(BatchMarks);
