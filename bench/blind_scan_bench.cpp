// Recognising scanned codes: every code the scanner types goes through it on the UI thread.
#include "bench_targets.h"
#include "module/scanner/blind_scan_manager.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

const QStringList &codes()
{
    static const QStringList list{
        QStringLiteral("M1234567"),        QStringLiteral("EXXELE12345"),
        QStringLiteral("123456789012345678901234"), QStringLiteral("134567890123456789"),
        QStringLiteral("https://v.douyin.com/abcdefg"), QStringLiteral("https://v.ksurl.cn/x"),
        QStringLiteral("4006381333935"),   QStringLiteral("6901234567892"),
        QStringLiteral("4006381333931"),   QStringLiteral("hello world"),
    };
    return list;
}

void BM_Recognize(benchmark::State &state)
{
    const QStringList &list = codes();
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BlindScanRecognizer::recognize(list.at(i)));
        i = (i + 1) % list.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Recognize);

void BM_RecognizeLongText(benchmark::State &state)
{
    const QString text(int(state.range(0)), QLatin1Char('7'));
    for (auto _ : state)
        benchmark::DoNotOptimize(BlindScanRecognizer::recognize(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_RecognizeLongText)->Arg(64)->Arg(4096);

} // namespace

// Targets: a scanned code's whole road (recognised, looked up, put in the cart) shares one 16 ms
// frame; recognising it may take at most a sixteenth of it, 1 ms, even for a long text.
CASHIER_BENCHMARK_MAIN(caseTimeTarget("recognise a scanned code", "BM_Recognize", "ms", 1),
                       caseTimeTarget("recognise a 4096-character text", "BM_RecognizeLongText/4096", "ms", 1));
