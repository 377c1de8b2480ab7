// The voucher dialogs' line choice over a large order: 200 lines, every other one carrying a
// discount list, for a count that ends inside a line of the others. It runs on a tap of
// "confirmWriteOff" and must stay far below a frame.
#include "module/voucher_dialogs/voucher_line_choice.h"

#include "bench_main.h"

namespace {

QList<GoodsInfo> lines(int count)
{
    static const char *types[] = {"1", "h11", "h21", "a11", "c1", "w1"};
    QList<GoodsInfo> out;
    for (int i = 0; i < count; ++i) {
        GoodsInfo g;
        g.itemId = QStringLiteral("item-%1").arg(i);
        g.num = 1 + i % 4;
        if (i % 2) {
            QList<DiscountInfo> list;
            for (int k = 0; k < 3; ++k) {
                DiscountInfo d;
                d.discountType = QString::fromLatin1(types[(i + k) % 6]);
                d.uniqueId = QStringLiteral("u-%1-%2").arg(i).arg(k);
                list << d;
            }
            g.discountList = list;
        }
        out << g;
    }
    return out;
}

void BM_VoucherLineChoice(benchmark::State &state)
{
    const QList<GoodsInfo> order = lines(200);
    qint64 all = 0;
    for (const GoodsInfo &g : order)
        all += VoucherLineChoice::units(g);
    const qint64 n = all - 3;
    for (auto _ : state) {
        const VoucherLineChoice::Choice choice = VoucherLineChoice::choose(order, n);
        benchmark::DoNotOptimize(choice.walk.cut);
        bool item = false;
        for (int i : choice.walk.taken)
            item = item || VoucherLineChoice::hasDiscount(order[i], VoucherLineChoice::isItemDiscount);
        benchmark::DoNotOptimize(item);
    }
}
BENCHMARK(BM_VoucherLineChoice);

} // namespace

// Target: far below a frame, at most 1 ms (a sixteenth of it).
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("voucher line choice over 200 lines", "BM_VoucherLineChoice", "ms", 1))
