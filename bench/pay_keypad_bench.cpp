// The payment keypads' work on each tap: the amount keypad's key rule with its limit check and
// cash line, the rate keypad and the reduction keypad. A tap must stay far below a frame.
#include "pub/widget/dialog/pay/pay_keypad_states.h"

#include "bench_main.h"

namespace {

void BM_AmountKeypadTap(benchmark::State &state)
{
    PayOrderCrashInputs in;
    in.paymentType = QStringLiteral("1");
    in.remainAmount = 188000;
    PayOrderCrashDialogState keypad;
    keypad.setInputs(in);
    const QStringList keys{"1", "2", "3", ".", "4", "5"};
    qsizetype i = 0;
    for (auto _ : state) {
        if (i % keys.size() == 0)
            keypad.clearKey();
        benchmark::DoNotOptimize(keypad.pressKey(keys.at(i++ % keys.size())));
        benchmark::DoNotOptimize(keypad.cashLine());
    }
}
BENCHMARK(BM_AmountKeypadTap);

void BM_RateKeypadTap(benchmark::State &state)
{
    PayOrderDiscountState rate;
    for (auto _ : state) {
        rate.pressKey(QStringLiteral("8"));
        benchmark::DoNotOptimize(rate.pressKey(QStringLiteral("5")));
        rate.deleteKey();
        rate.deleteKey();
    }
}
BENCHMARK(BM_RateKeypadTap);

void BM_ReductionKeypadTap(benchmark::State &state)
{
    PayOrderReductionState reduction;
    reduction.setRemainAmount(99999);
    const QStringList keys{"9", "9", "9", ".", "9", "9"};
    qsizetype i = 0;
    for (auto _ : state) {
        if (i % keys.size() == 0)
            reduction.clearKey();
        benchmark::DoNotOptimize(reduction.pressKey(keys.at(i++ % keys.size())));
    }
}
BENCHMARK(BM_ReductionKeypadTap);

} // namespace

// Targets: a key tap far below a frame, at most 1 ms (a sixteenth of it).
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("amount keypad tap", "BM_AmountKeypadTap", "ms", 1),
                          caseTimeTarget("rate keypad tap", "BM_RateKeypadTap", "ms", 1),
                          caseTimeTarget("reduction keypad tap", "BM_ReductionKeypadTap", "ms", 1))
