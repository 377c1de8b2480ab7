// Masking a 300,000-character log message of several shapes (it runs on the UI thread for every
// log line, so it must stay linear), and refusing a JSON text nested 200,000 deep.
#include "bench_targets.h"
#include "pub/log/log_mask.h"
#include "utils/json_guard.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr qsizetype messageSize = 300000;

QString repeated(const QString &unit)
{
    QString text;
    text.reserve(messageSize + unit.size());
    while (text.size() < messageSize)
        text += unit;
    return text;
}

QString shape(int which)
{
    switch (which) {
    case 0: // an order message full of customer data
        return repeated(QStringLiteral(R"({"receiverPhone":"13812345678","payCode":"281234567890123456","skuName":"牛肉面"},)"));
    case 1: // one endless word
        return QString(messageSize, QLatin1Char('a'));
    case 2: // one endless number
        return QString(messageSize, QLatin1Char('1'));
    case 3: // keys without values
        return repeated(QStringLiteral("mobile:"));
    case 4: // escaped quotes and separators
        return repeated(QStringLiteral(R"(\\\"authCode\\\":\\\")"));
    default: // a print job's elements
        return repeated(QStringLiteral(R"({"columnName":"customerPhone","elementName":"顾客电话","elementValue":"13812345678"},)"));
    }
}

void maskThreeHundredThousandCharacters(benchmark::State &state)
{
    const QString text = shape(int(state.range(0)));
    for (auto _ : state) {
        QString masked = LogMask::mask(text);
        benchmark::DoNotOptimize(masked);
    }
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(maskThreeHundredThousandCharacters)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void refuseJsonNested200000Deep(benchmark::State &state)
{
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    for (auto _ : state) {
        bool refused = JsonGuard::parseOrDiscarded(deep).is_discarded();
        benchmark::DoNotOptimize(refused);
    }
}
BENCHMARK(refuseJsonNested200000Deep)->Unit(benchmark::kMicrosecond);

} // namespace

// Targets: masking runs on the UI thread for every log line: even a 300,000-character message, of
// every shape, within one 16 ms frame; refusing the deep text too.
CASHIER_BENCHMARK_MAIN(caseTimeTarget("mask 300k characters, shape 0", "maskThreeHundredThousandCharacters/0", "ms", 16),
                       caseTimeTarget("mask 300k characters, shape 1", "maskThreeHundredThousandCharacters/1", "ms", 16),
                       caseTimeTarget("mask 300k characters, shape 2", "maskThreeHundredThousandCharacters/2", "ms", 16),
                       caseTimeTarget("mask 300k characters, shape 3", "maskThreeHundredThousandCharacters/3", "ms", 16),
                       caseTimeTarget("mask 300k characters, shape 4", "maskThreeHundredThousandCharacters/4", "ms", 16),
                       caseTimeTarget("mask 300k characters, shape 5", "maskThreeHundredThousandCharacters/5", "ms", 16),
                       caseTimeTarget("refuse a JSON text nested 200,000 deep", "refuseJsonNested200000Deep", "ms", 16));
