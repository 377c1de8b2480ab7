/*
 * Sets and reads the batch marks of cart lines. Both writers go through markLine, which gives a
 * set meal's items the same mark as the line, while the readers look at the items again because
 * these can be marked individually.
 */
#include "module/config/batch_marks.h"

#include "module/config/cart_line_text.h"

#include <algorithm>

namespace {

template <class Line, class F>
void forEachSetMealItem(Line &line, F &&f)
{
    // Either list may be absent, which is skipped like an empty one.
    for (auto *items : {&line.fixedSkuList, &line.optionalSkuList})
        if (*items)
            for (auto &item : **items)
                f(item);
}

void markLine(GoodsInfo &line, std::optional<bool> mark)
{
    line.selected = mark;
    if (cart_line_text::isSetMeal(line))
        forEachSetMealItem(line, [&mark](SubGoodsInfo &item) { item.selected = mark; });
}

// Unmarked is written as none, not false; the readers treat both as unmarked.
std::optional<bool> batchMark(bool marked) { return marked ? std::optional<bool>(true) : std::nullopt; }

} // namespace

void BatchMarks::toggleLine(GoodsInfo &line) { markLine(line, batchMark(line.selected != true)); }

void BatchMarks::markAll(QList<GoodsInfo> &lines, bool marked)
{
    for (GoodsInfo &line : lines)
        markLine(line, batchMark(marked));
}

int BatchMarks::markedCount(const QList<GoodsInfo> &lines)
{
    int count = 0;
    for (const GoodsInfo &line : lines) {
        // A set meal whose own mark is missing counts nothing, even if some of its items are
        // marked.
        if (line.selected != true)
            continue;
        if (!cart_line_text::isSetMeal(line)) {
            ++count;
            continue;
        }
        int items = 0;
        int marked = 0;
        forEachSetMealItem(line, [&](const SubGoodsInfo &item) {
            ++items;
            marked += item.selected == true ? 1 : 0;
        });
        // With 3 items, 3 marked give 1 and 2 marked give 2. A marked set meal without items
        // compares 0 with 0 and counts as 1.
        count += marked == items ? 1 : marked;
    }
    return count;
}

bool BatchMarks::hasUnmarked(const QList<GoodsInfo> &lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const GoodsInfo &line) {
        if (!cart_line_text::isSetMeal(line))
            return line.selected != true;
        // The items alone decide here, not the set meal's own mark, so one without items is never
        // reported as unmarked.
        bool unmarked = false;
        forEachSetMealItem(line, [&unmarked](const SubGoodsInfo &item) { unmarked = unmarked || item.selected != true; });
        return unmarked;
    });
}
