// Appending 10,000 log entries over five log types through the batching writer, and opening a
// settings file of 300 keys.
#include "bench_main.h"

#include "net/local/sp_manager.h"
#include "pub/log/log_helper.h"
#include "pub/log/log_work.h"
#include "utils/file_utils.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void appendTenThousandEntries(benchmark::State &state)
{
    const LogErrorType types[] = {LogErrorType::netError, LogErrorType::payLog, LogErrorType::printerError,
                                  LogErrorType::mqttMessage, LogErrorType::routeInfo};
    const QString text = QStringLiteral("订单支付成功,订单号:202612150001,金额:1280");
    for (auto _ : state) {
        state.PauseTiming();
        QDir(FileUtils::supportDirPath()).removeRecursively();
        QDir().mkpath(FileUtils::supportDirPath());
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i)
            LogWork::writeLog(text, types[i % 5]);
        QCoro::waitFor(LogHelper::instance().flushAll());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(appendTenThousandEntries)->Unit(benchmark::kMillisecond);

void openSettingsFileOf300Keys(benchmark::State &state)
{
    SpManager::Json store = SpManager::Json::object();
    for (int i = 0; i < 100; ++i) {
        store["text_" + std::to_string(i)] = "值" + std::to_string(i * 7919);
        store["flag_" + std::to_string(i)] = i % 2 == 0;
        SpManager::Json record = {{"payType", std::to_string(i)}, {"name", "支付方式"}, {"sort", i}};
        store["record_" + std::to_string(i)] = record.dump();
    }
    const QString path = FileUtils::supportDirPath() + QStringLiteral("/bench_preferences.json");
    FileUtils::writeFileAtomically(path, QByteArray::fromStdString(store.dump()));
    for (auto _ : state) {
        auto opened = SpManager::loadFile(path);
        benchmark::DoNotOptimize(opened);
        if (!opened || opened->size() != 300)
            state.SkipWithError("settings file not read");
    }
}
BENCHMARK(openSettingsFileOf300Keys)->Unit(benchmark::kMicrosecond);

} // namespace

// Targets: a busy tap writes a few dozen log entries on the UI thread; at 16 us an entry (10,000
// in 160 ms) a thousand of them fit one 16 ms frame. The settings file is opened on the UI
// thread: within one frame.
CASHIER_TEMP_HOME_BENCHMARK_MAIN(caseTimeTarget("10,000 log entries through the batching writer", "appendTenThousandEntries", "ms", 160),
                                 caseTimeTarget("settings file of 300 keys opened", "openSettingsFileOf300Keys", "ms", 16))
