// The scale's bytes to frames to readings, as the readings feed runs them on the UI thread for
// every chunk the port delivers. Target: 10 MB/s or more (a scale sends a few hundred bytes a
// second, so the feed must never be what the UI thread waits on).
#include "bench_main.h"
#include "module/peripheral/scale/electronic_scale_stream_transformer.h"
#include "module/peripheral/scale/electronic_scale_weight_result.h"

#include <QByteArray>

namespace {

BenchTarget scaleRate(const char *what, const char *caseName)
{
    BenchTarget target = caseCounterAtLeastTarget(std::string("scale bytes to readings, ") + what, caseName,
                                                  "bytes_per_second", "MB/s", 10);
    target.figure = [caseName](const BenchFigures &f) { return f.counter(caseName, "bytes_per_second") / 1e6; };
    return target;
}

QByteArray scaleBenchStream(int frames)
{
    QByteArray out;
    out.reserve(frames * 16);
    for (int i = 0; i < frames; ++i) {
        const QByteArray body = QStringLiteral("+%1kg").arg(double(i % 10000) / 1000.0, 7, 'f', 3, QLatin1Char('0')).toLatin1();
        out.append("\x01\x02", 2).append(i % 3 ? 'S' : 'U').append(body.left(10)).append("\x03\x04x", 3);
    }
    return out;
}

void bytesToReadings(benchmark::State &state)
{
    const QByteArray stream = scaleBenchStream(int(benchSize(65536, 2048))); // 1 MiB; 32 KiB in short mode
    const int chunk = int(state.range(0));
    qint64 readings = 0;
    for (auto _ : state) {
        ElectronicScaleStreamTransformer filter(16);
        for (qsizetype i = 0; i < stream.size(); i += chunk)
            for (const QByteArray &frame : filter.apply(stream.mid(i, chunk)))
                readings += ElectronicScaleWeightResult::parseFrame(frame).weightMicro != 0;
        ElectronicScaleStreamTransformer::disposeAll();
    }
    benchmark::DoNotOptimize(readings);
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(bytesToReadings)->Arg(16)->Arg(256)->Arg(4096)->Unit(benchmark::kMillisecond);

} // namespace

// Targets: 10 MB/s or more at every chunk size (see above).
CASHIER_QT_BENCHMARK_MAIN(scaleRate("16-byte chunks", "bytesToReadings/16"), scaleRate("256-byte chunks", "bytesToReadings/256"),
                          scaleRate("4096-byte chunks", "bytesToReadings/4096"));
