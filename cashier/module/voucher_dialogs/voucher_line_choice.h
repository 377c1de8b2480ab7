#pragma once

// Which cart or order lines a number of package vouchers pays for. Lines that carry no discount
// blocking a voucher ("direct" lines) are used first, in order; the rest only for what the direct
// lines cannot cover. Where the number ends inside a line, that line is cut.

#include "pub/entity/cart/goods_info.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace VoucherLineChoice {

// The units of a line: its "num", 1 when it has none.
qint64 units(const GoodsInfo &line);

// The bounds and the opening count of the write-off number.
struct Bounds {
    qint64 minCount = 1;
    qint64 maxCount = 1;
    qint64 writeOffCount = 1;
};
Bounds bounds(std::optional<qint64> count, std::optional<qint64> minConsume, bool packageVoucher,
              const std::optional<QList<GoodsInfo>> &goods);

// Lines taken whole while they still fit into `target` units, walked in order; when they fall
// short, the first line not taken that is larger than what is missing is cut by `cutUnits`.
struct Walk {
    QList<int> taken;   // indexes into the walked list
    qint64 total = 0;
    int cut = -1;       // index into the walked list; -1: none
    qint64 cutUnits = 0;
};
Walk walk(const QList<GoodsInfo> &lines, const QList<int> &order, qint64 target);

enum class Case { equal, below, above };
struct Choice {
    QList<int> direct;  // indexes of the direct lines
    QList<int> others;  // indexes of the other lines
    qint64 directUnits = 0;
    Case kind = Case::equal;
    // below: the walk over the direct lines for N; above: the walk over the others for N - d.
    Walk walk;
};
Choice choose(const QList<GoodsInfo> &lines, qint64 n);

// Discount classes as the voucher conflict sees them.
bool isMemberBenefit(const QString &type);      // "0", "1", "2"
bool isWholeOrderDiscount(const QString &type); // "h11", "h12", "h13"
bool isItemDiscount(const QString &type);       // "h2", "h21", "h22", "h23"
bool isRevocableItemDiscount(const QString &type); // "h21", "h22", "h23"
bool hasDiscount(const GoodsInfo &line, bool (*test)(const QString &));

} // namespace VoucherLineChoice
