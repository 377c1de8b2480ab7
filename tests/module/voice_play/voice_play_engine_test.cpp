// The voice engine on a recording audio output: announcements play one after the other in
// request order, a failure lets the next one play, an interrupted playback starts again at the
// next request, amounts outside the range are refused with their line, and the player is chosen
// anew for every request. Log lines are read as the program writes them.

#include "module/voice_play/voice_play_handle.h"
#include "module/voice_play/voice_play_manager.h"
#include "module/voice_play/voice_play_task_queue.h"

#include "event_wait.h"
#include "fake_audio_output.h"
#include "log_capture.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "temp_home.h"
#include "utils/device_info_util.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Sends announcements through the voice entry points and reads back what a recording audio output
// loaded and played, along with the log. VoicePlayHandle turns an amount, an order source or a
// call number into clip names and queues them; VoicePlayTaskQueue runs one task at a time, and the
// player chosen for it loads the clips as one list or singly. The queue and the device information
// are shared instances, so tests set the system version and switch they need. Expected clips are
// written as one spaced line, which engineClips() splits.
QStringList engineClips(const char *spaced) { return QString::fromUtf8(spaced).split(u' ', Qt::SkipEmptyParts); }

class VoicePlayEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opening the store is asynchronous, so it is waited for here; a failure in SetUp keeps
        // the test body from running.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        audio = &FakeAudio::install();
    }
    // A system the normal player serves (the clip-by-clip player serves old or unknown ones).
    static void modernSystem() { DeviceInfoUtil::instance().osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)"); }
    // Counts entries of played, each a list of clips. Where a longer announcement may be played
    // clip by clip, the tests count clips() instead.
    bool heard(int announcements) { return waitForEvents([&] { return audio->played.size() >= announcements; }); }
    // Whatever the last step queued has run.
    static void settle()
    {
        // One round can queue work for the next, so several are run. A fixed number also suits
        // checks that nothing happens, where there is no condition to wait for.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    TempHome home;
    LogCapture log;
    FakeAudio *audio = nullptr;
};

} // namespace

TEST_F(VoicePlayEngineTest, requestsPlayStrictlyInOrderWithoutOverlapping)
{
    modernSystem();
    // A held playback ends only through finishPlaying(), so the test decides when the next
    // announcement may start.
    audio->hold = true;
    VoicePlayHandle::startPayVoicePlay(12345, VoicePlayPayType::weChat);
    VoicePlayHandle::orderVoicePlay(VoicePlayOrderType::meituan);
    VoicePlayHandle::mealPickupVoicePlay(QStringLiteral("012"));
    VoicePlayHandle::orderVoicePlay(VoicePlayOrderType::meituan); // an equal request plays too
    settle();
    ASSERT_EQ(audio->loaded.size(), 1) << "only the first is loaded while it plays";
    // The amount is in hundredths: 12345 is 123.45 yuan, read as 1 hundred 2 ten 3 dot 4 5 after
    // the clip of the payment kind.
    EXPECT_EQ(audio->loaded.first(), engineClips("weixin 1 hundred 2 ten 3 dot 4 5 yuan"));
    // Each finish may add exactly one entry. Two at once would mean that an announcement had not
    // waited for its turn.
    for (int i = 1; i <= 4; ++i) {
        audio->finishPlaying();
        settle();
        ASSERT_EQ(audio->played.size(), i);
    }
    EXPECT_EQ(audio->played, (QList<QStringList>{engineClips("weixin 1 hundred 2 ten 3 dot 4 5 yuan"), engineClips("meituan"),
                                                 engineClips("qing 0 1 2 qucan"), engineClips("meituan")}));
    EXPECT_FALSE(audio->overlapped);
    EXPECT_FALSE(VoicePlayTaskQueue::instance().isRunning());
    for (const char *line : {"已执行startPayVoicePlay()", "已执行orderVoicePlay()", "已执行mealPickupVoicePlay()"})
        EXPECT_FALSE(log.matching(QString::fromUtf8(line)).isEmpty()) << line;
    EXPECT_TRUE(log.matching(QStringLiteral("win7")).isEmpty());
}

// On both players a source that fails to load finishes its announcement with its line, and the
// next one plays.
TEST_F(VoicePlayEngineTest, aPlayerErrorStillLetsTheNextAnnouncementPlay)
{
    // The system stays the same in both cases, so the switch alone picks the player; each player
    // reports the failure with a line of its own.
    const struct {
        const char *player;
        bool win7Switch;
        const char *line;
        QList<QStringList> played;
    } cases[] = {
        {"normal", false, "语音播报，播放失败,playerStateStream:cannot load meituan", {engineClips("jd")}},
        {"clip by clip", true, "语音播报,订单播报：_voicePlay 语音播放失败", {engineClips("jd")}},
    };
    modernSystem();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.player);
        // Without clearing, the jd entry of the first round would satisfy heard(1) in the second
        // before anything had played.
        audio->played.clear();
        log.clear();
        ASSERT_TRUE(QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::win7VoicePlaySwitch), c.win7Switch)));
        audio->brokenClips = {QStringLiteral("meituan")};
        VoicePlayHandle::orderVoicePlay(VoicePlayOrderType::meituan);
        VoicePlayHandle::orderVoicePlay(VoicePlayOrderType::jd);
        ASSERT_TRUE(heard(1));
        settle();
        EXPECT_EQ(audio->played, c.played);
        EXPECT_EQ(log.matching(QString::fromUtf8(c.line)).size(), 1) << log.lines().join('\n').toStdString();
        EXPECT_FALSE(VoicePlayTaskQueue::instance().isRunning());
    }
}

TEST_F(VoicePlayEngineTest, anInterruptedPlaybackStartsAgainFromItsFirstClipAtTheNextRequest)
{
    modernSystem();
    // Here the clips load but the first attempt to play them fails. Unlike a load error, this
    // leaves the task at the head of the queue.
    audio->failPlays = 1;
    VoicePlayHandle::startPayVoicePlay(100, VoicePlayPayType::cash);
    settle();
    EXPECT_TRUE(audio->played.isEmpty());
    EXPECT_EQ(log.matching(QStringLiteral("语音播报,Error playing audio:device busy")).size(), 1);
    EXPECT_TRUE(VoicePlayTaskQueue::instance().isRunning()) << "the announcement waits for the recovery";

    // The new request sets off the retry but keeps its place behind it, so the payment is heard
    // first.
    VoicePlayHandle::orderVoicePlay(VoicePlayOrderType::tangshi);
    ASSERT_TRUE(heard(2));
    EXPECT_EQ(audio->played, (QList<QStringList>{engineClips("xianjin 1 yuan"), engineClips("tangshi")}));
    // The three loads are the failed attempt, its repeat and the order announcement.
    EXPECT_EQ(audio->loaded.size(), 3) << "the interrupted one was loaded again";
}

TEST_F(VoicePlayEngineTest, amountsOutsideTheRangeAreNotAnnounced)
{
    modernSystem();
    // These lie just outside the limits: -1 below zero, and 10000000000 one above the largest
    // amount, which is accepted further down.
    for (const qint64 fen : {qint64(-1), qint64(10000000000LL)}) {
        VoicePlayHandle::startPayVoicePlay(fen, VoicePlayPayType::alipay);
        EXPECT_EQ(log.matching(QStringLiteral("语音播报,startPayVoicePlay:金额超出范围: ") + QString::number(fen)).size(), 1);
    }
    settle();
    EXPECT_TRUE(audio->loaded.isEmpty());
    VoicePlayHandle::startPayVoicePlay(9999999999LL, VoicePlayPayType::alipay);
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(audio->played.first().first(), QStringLiteral("zhifubao"));
    // The amount is 99999999.99 yuan: one clip for the payment kind, seven for the upper four
    // digits with their units, one for ten thousand, seven for the lower four, then dot, 9, 9 and
    // yuan make 20.
    EXPECT_EQ(audio->played.first().size(), 20);
}

// A call number with a letter has no clip: nothing is queued and nothing but the request line is
// written.
TEST_F(VoicePlayEngineTest, aCallNumberWithoutClipsIsDroppedSilently)
{
    modernSystem();
    VoicePlayHandle::mealPickupVoicePlay(QStringLiteral("A12"));
    settle();
    EXPECT_TRUE(audio->loaded.isEmpty());
    EXPECT_TRUE(VoicePlayTaskQueue::instance().taskIds().isEmpty());
    const QStringList voiceLines = log.matching(QStringLiteral("语音播报"));
    EXPECT_TRUE(voiceLines.isEmpty()) << voiceLines.join('\n').toStdString();
    EXPECT_TRUE(log.matching(QStringLiteral("A12")).isEmpty());
}

// The clip-by-clip player loads every clip on its own; it serves when the switch is on or the
// system is old or unknown, and the choice is made again for every request.
TEST_F(VoicePlayEngineTest, theSwitchOrAnUnknownSystemPicksTheClipByClipPlayer)
{
    const struct {
        const char *name;
        const char *osVersion;
        bool win7Switch;
        bool clipByClip;
        bool switchLine;
    } cases[] = {
        {"modern system", "Debian GNU/Linux 12 (bookworm)", false, false, false},
        {"switch on", "Debian GNU/Linux 12 (bookworm)", true, true, true},
        {"switch off again", "Debian GNU/Linux 12 (bookworm)", false, false, false},
    };
    // Set once for all rounds, so only the switch changes. The third round must return to a single
    // load, which it would not if the second round's player were kept.
    DeviceInfoUtil::instance().osVersion = QString::fromLatin1(cases[0].osVersion);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        audio->played.clear();
        audio->loaded.clear();
        log.clear();
        ASSERT_TRUE(QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::win7VoicePlaySwitch), c.win7Switch)));
        VoicePlayHandle::startPayVoicePlay(1000, VoicePlayPayType::unionPay);
        ASSERT_TRUE(waitForEvents([&] { return audio->clips().size() == 3; }));
        // 1000 is 10.00 yuan: ten is spoken without a leading 1, and the zero decimals are left
        // out.
        EXPECT_EQ(audio->clips(), engineClips("yunshanfu ten yuan"));
        // The same three clips are heard either way; only the number of loads tells the players
        // apart.
        EXPECT_EQ(audio->loaded.size(), c.clipByClip ? 3 : 1);
        EXPECT_EQ(log.matching(QStringLiteral("已开启win7播报流程")).size(), c.switchLine ? 1 : 0);
    }
}

TEST_F(VoicePlayEngineTest, anUnknownSystemUsesTheClipByClipPlayerWithTheSwitchOff)
{
    // modernSystem() is not called here, so the version keeps its unset value, and that alone must
    // select the player.
    ASSERT_EQ(DeviceInfoUtil::instance().osVersion, QStringLiteral("unKnow"));
    EXPECT_TRUE(VoicePlayHandle::usesWin7Player());
    VoicePlayHandle::reportFoodReadyVoicePlay(VoicePlayReportFoodReadyType::jd);
    VoicePlayHandle::startPayVoicePlay(50, VoicePlayPayType::guaZhang);
    ASSERT_TRUE(waitForEvents([&] { return audio->clips().size() == 6; }));
    // 50 is 0.50 yuan: the zero before the point is spoken, the one at the end is dropped. With
    // the single clip of the first announcement that makes six.
    EXPECT_EQ(audio->clips(), engineClips("wm_jd_chucan guazhang 0 dot 5 yuan"));
    EXPECT_EQ(audio->loaded.size(), 6);
    // The line belongs to the switch, not to the player, so it stays away although the
    // clip-by-clip player is at work.
    EXPECT_TRUE(log.matching(QStringLiteral("已开启win7播报流程")).isEmpty());
    EXPECT_FALSE(audio->overlapped);
}

TEST_F(VoicePlayEngineTest, aTaskThatThrowsIsLoggedAndTheQueueGoesOn)
{
    // Tasks go straight into the queue, without a player. No events are processed before the
    // checks, so startLoop() must run both tasks before it returns, while the captured locals are
    // still alive.
    VoicePlayTaskQueue &queue = VoicePlayTaskQueue::instance();
    QStringList ran;
    queue.add([](const QStringList &, VoicePlayTaskQueue::FinishBack) { throw std::runtime_error("clip table broken"); },
              {QStringLiteral("a")});
    queue.add(
        [&](const QStringList &names, VoicePlayTaskQueue::FinishBack finishBack) {
            ran << names;
            finishBack(false); // anything but true keeps the task at the head
            EXPECT_TRUE(queue.isRunning());
            finishBack(true);
        },
        {QStringLiteral("b")});
    queue.startLoop();
    // The first task threw without calling its finish callback, so the queue itself has to remove
    // it for the second to run.
    EXPECT_EQ(ran, QStringList{QStringLiteral("b")});
    EXPECT_EQ(log.matching(QStringLiteral("clip table broken")).size(), 1);
    EXPECT_TRUE(queue.taskIds().isEmpty());
    EXPECT_FALSE(queue.isRunning());
}

TEST_F(VoicePlayEngineTest, theNormalPlayerPlaysAtFullVolume)
{
    modernSystem();
    VoicePlayHandle::orderVoicePlay(VoicePlayOrderType::ziqu);
    ASSERT_TRUE(heard(1));
    ASSERT_FALSE(audio->outputs.empty());
    // The cast is unchecked and relies on install() having put the fake outputs in place of real
    // ones.
    auto *output = static_cast<FakeAudioOutput *>(VoicePlayManager::instance().output());
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->volume(), 1.0);
}
