/*
 * Decides which lines a number of vouchers uses up, giving indexes and leaving the lines
 * themselves unchanged. choose sorts the lines into direct and other ones, compares the number
 * with the units of the direct ones, and has walk pick lines from the group in which the number
 * ends. bounds works out the range of that number from the voucher's own figures, and the discount
 * tests at the end sort type codes into classes. No state is kept here between calls.
 */
#include "module/voucher_dialogs/voucher_line_choice.h"

#include "utils/common_utils.h"

namespace VoucherLineChoice {

qint64 units(const GoodsInfo &line) { return line.num.value_or(1); }

Bounds bounds(std::optional<qint64> count, std::optional<qint64> minConsume, bool packageVoucher,
              const std::optional<QList<GoodsInfo>> &goods)
{
    Bounds b;
    if (minConsume)
        b.minCount = *minConsume;
    if (count) {
        b.maxCount = *count;
        // A package voucher cannot go beyond the units of its goods: a count of 5 with lines of 2
        // and 1 units gives 3. An empty list gives 0, while an absent one leaves the count as it
        // is.
        if (packageVoucher && goods) {
            qint64 matched = 0;
            for (const GoodsInfo &line : *goods)
                matched += units(line);
            b.maxCount = std::min(*count, matched);
        }
    }
    b.writeOffCount = b.maxCount;
    return b;
}

Walk walk(const QList<GoodsInfo> &lines, const QList<int> &order, qint64 target)
{
    Walk w;
    QList<bool> used(order.size(), false);
    for (int i = 0; i < order.size(); ++i) {
        const qint64 u = units(lines[order[i]]);
        // A line that is too large is passed over, yet later ones may still fit: units 3, 4, 2
        // with a target of 5 take the 3 and the 2.
        if (w.total + u <= target) {
            w.total += u;
            w.taken << order[i];
            used[i] = true;
        }
    }
    if (w.total < target) {
        const qint64 missing = target - w.total;
        // Units 3, 4 with a target of 5 take the 3, miss 2, and cut the 4 by 2.
        for (int i = 0; i < order.size(); ++i)
            if (!used[i] && units(lines[order[i]]) > missing) {
                w.cut = order[i];
                w.cutUnits = missing;
                break;
            }
    }
    return w;
}

Choice choose(const QList<GoodsInfo> &lines, qint64 n)
{
    Choice c;
    for (int i = 0; i < lines.size(); ++i) {
        if (CommonUtils::goodsIsCanDirectVerify(lines[i])) {
            c.direct << i;
            c.directUnits += units(lines[i]);
        } else {
            c.others << i;
        }
    }
    if (n == c.directUnits) {
        c.kind = Case::equal;
    } else if (n < c.directUnits) {
        c.kind = Case::below;
        c.walk = walk(lines, c.direct, n);
    } else {
        c.kind = Case::above;
        // The direct lines are used up in this case, so the others are walked for the rest only: 5
        // with 3 direct units looks for 2.
        c.walk = walk(lines, c.others, n - c.directUnits);
    }
    return c;
}

namespace {
bool oneOf(const QString &type, std::initializer_list<const char *> codes)
{
    for (const char *code : codes)
        if (type == QLatin1String(code))
            return true;
    return false;
}
} // namespace

bool isMemberBenefit(const QString &type) { return oneOf(type, {"0", "1", "2"}); }
bool isWholeOrderDiscount(const QString &type) { return oneOf(type, {"h11", "h12", "h13"}); }
bool isItemDiscount(const QString &type) { return oneOf(type, {"h2", "h21", "h22", "h23"}); }
bool isRevocableItemDiscount(const QString &type) { return oneOf(type, {"h21", "h22", "h23"}); }

bool hasDiscount(const GoodsInfo &line, bool (*test)(const QString &))
{
    for (const DiscountInfo &d : line.discountList.value_or(QList<DiscountInfo>()))
        if (test(d.discountType.value_or(QString())))
            return true;
    return false;
}

} // namespace VoucherLineChoice
