// The voice engine's own work: reading amounts as clips, and a burst of queued announcements on a
// recording output (no sound), played one after the other in request order.
#include "bench_main.h"
#include "module/voice_play/voice_play_manager.h"
#include "module/voice_play/voice_play_sound_convert.h"

#include "fake_audio_output.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

void BM_ConvertAmounts(benchmark::State &state)
{
    QRandomGenerator random(7);
    std::vector<qint64> amounts(100000);
    for (qint64 &fen : amounts)
        fen = qint64(random.bounded(quint64(10000000000ULL)));
    VoicePlaySoundConvert &convert = VoicePlaySoundConvert::instance();
    for (auto _ : state) {
        for (const qint64 fen : amounts)
            benchmark::DoNotOptimize(
                convert.soundKeyTextToSoundName(convert.amountToSoundKeyText(fen, VoicePlayPayType::weChat)));
    }
    state.SetItemsProcessed(state.iterations() * qint64(amounts.size()));
}
BENCHMARK(BM_ConvertAmounts)->Unit(benchmark::kMillisecond);

QStringList cashNames(qint64 fen)
{
    VoicePlaySoundConvert &convert = VoicePlaySoundConvert::instance();
    return convert.soundKeyTextToSoundName(convert.amountToSoundKeyText(fen, VoicePlayPayType::cash));
}

void BM_ThousandQueuedAnnouncements(benchmark::State &state)
{
    FakeAudio &audio = FakeAudio::install();
    VoicePlayManager &player = VoicePlayManager::instance();
    for (auto _ : state) {
        audio.played.clear();
        for (int i = 0; i < 1000; ++i)
            player.startPayVoicePlay(i, VoicePlayPayType::cash);
        while (audio.played.size() < 1000)
            QCoreApplication::processEvents();
        // In request order (0.00 to 9.99 yuan), never overlapping.
        if (audio.overlapped || audio.played.first() != cashNames(0) || audio.played.at(999) != cashNames(999))
            state.SkipWithError("announcements out of order");
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandQueuedAnnouncements)->Unit(benchmark::kMillisecond);

} // namespace

// Targets: reading 100,000 amounts stays under two seconds (20 us an announcement, a sliver of a
// 16 ms frame), and 1,000 queued announcements are handed out in under a second of the UI thread.
CASHIER_TEMP_HOME_BENCHMARK_MAIN(caseTimeTarget("convert 100000 amounts", "BM_ConvertAmounts", "ms", 2000),
                                 caseTimeTarget("queue and play 1000 announcements", "BM_ThousandQueuedAnnouncements",
                                                "ms", 1000));
