// What a call and a collection set off, on a recording audio output and a bus listener: the call
// event's keys and values for the configured terminals, voice flag and repetitions, and the
// register's announcements, which only the register terminal with the voice flag on gets.
#include "event_wait.h"
#include "fake_audio_output.h"
#include "temp_home.h"

#include "module/call_food_pick_up/call_food_pick_up_config_manager.h"
#include "module/call_food_pick_up/call_food_pick_up_voice_play_manager.h"
#include "module/voice_play/voice_play_task_queue.h"
#include "net/local/sp_manager.h"
#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/topic_apis.h"
#include "pub/event/event_bus_util.h"
#include "utils/device_info_util.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace call_food_pick_up_voice_play_manager_test {

using Json = nlohmann::ordered_json;

// Drives the voice play manager with a chosen shop configuration and checks both of its effects:
// the event on the call-number topic and the clips that reach the audio output. configure replaces
// the cached shop configuration, SetUp installs the recording output and the bus listener, and
// lastContent reads the newest event back as JSON. Events and audio arrive asynchronously, so the
// tests wait for them and for the voice queue to fall idle before they count anything.
struct CallFoodPickUpVoicePlayManagerTest : ::testing::Test {
    TempHome home;
    FakeAudio *audio = nullptr;
    QList<MqttEntity> events;
    // Declared after events, so it is destroyed before the list that its listener appends to.
    EventSubscription subscription;

    void SetUp() override
    {
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        DeviceInfoUtil::instance().osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        audio = &FakeAudio::install();
        subscription = EventBusUtil::listen<MqttEntity>([this](const MqttEntity &e) { events << e; });
    }
    // An argument of nullopt leaves that field unset in a cached configuration; cached = false
    // leaves no configuration at all. The manager handles these as separate cases, so both can be
    // set up.
    static void configure(std::optional<QString> terminals, std::optional<QString> voice, std::optional<qint64> times,
                          bool cached = true)
    {
        CallFoodPickUpConfigManager &config = CallFoodPickUpConfigManager::_manager();
        config.shopConfig.reset();
        if (!cached)
            return;
        CallFoodPickUpConfig::Detail d;
        d.callTermTypes = std::move(terminals);
        d.voiceCallFlag = std::move(voice);
        d.callTimes = times;
        config.shopConfig = d;
    }
    // Needs at least one event in the list. An event whose content is no JSON map gives a null
    // Json, which fails the comparison instead of crashing.
    Json lastContent() const
    {
        const Json *content = events.last().contentAs<Json>();
        return content ? *content : Json();
    }
};

TEST_F(CallFoodPickUpVoicePlayManagerTest, ACallTellsTheScreensAndSpeaksAsConfigured)
{
    // The spoken count and the event's count differ on purpose. "TV only" has no terminal "0", so
    // the register speaks 0 times while the event still carries the voice flag and the count 2. A
    // missing repetition count becomes 1, but an explicit 0 stays 0.
    const struct {
        const char *name;
        std::optional<QString> terminals;
        std::optional<QString> voice;
        std::optional<qint64> times;
        bool cached;
        int announcements;
        bool voiceFlag;
        qint64 count;
        bool tv;
    } cases[] = {
        {"register, voice on, three times", QStringLiteral("0"), QStringLiteral("1"), 3, true, 3, true, 3, false},
        {"both, twice", QStringLiteral("0|1"), QStringLiteral("1"), 2, true, 2, true, 2, true},
        {"TV only", QStringLiteral("1"), QStringLiteral("1"), 2, true, 0, true, 2, true},
        {"voice off", QStringLiteral("0"), QStringLiteral("0"), 2, true, 0, false, 2, false},
        {"nothing cached", std::nullopt, std::nullopt, std::nullopt, false, 0, false, 1, false},
        {"no repetitions", QStringLiteral("0"), QStringLiteral("1"), 0, true, 0, true, 0, false},
        {"repetitions missing", QStringLiteral("0"), QStringLiteral("1"), std::nullopt, true, 1, true, 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.terminals, c.voice, c.times, c.cached);
        // The recordings add up over the whole test, so each case starts from empty ones.
        audio->played.clear();
        audio->loaded.clear();
        events.clear();
        // The result is true in each case, also with the voice off or nothing cached; it does not
        // tell whether anything was spoken.
        EXPECT_TRUE(QCoro::waitFor(CallFoodPickUpVoicePlayManager::_instance().startCallNumber(QStringLiteral("035"))));
        EXPECT_EQ(CallFoodPickUpVoicePlayManager::_instance().isSelectCallNumberTV(), c.tv);
        // Waiting for "at least" lets surplus announcements through to the exact count below,
        // which runs once the queue is idle and nothing more can follow.
        ASSERT_TRUE(waitForEvents([&] { return !events.isEmpty() && audio->played.size() >= c.announcements; }));
        ASSERT_TRUE(waitForEvents([&] { return !VoicePlayTaskQueue::instance().isRunning(); }));
        EXPECT_EQ(audio->played.size(), c.announcements);
        // The number is spoken digit by digit between two fixed clips, with the leading zero kept:
        // "035" gives "0", "3", "5".
        for (const QStringList &clips : audio->played)
            EXPECT_EQ(clips, (QStringList{"qing", "0", "3", "5", "qucan"}));
        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(events.last().realTopic, TopicApis::callNumberTopic());
        const Json expected = {{"voiceCallFlag", c.voiceFlag}, {"callNumber", "035"}, {"callNumberCount", c.count},
                               {"tvSelect", c.tv}, {"code", "toPickUp"}};
        // Comparing the dumped texts also checks the order of the keys, which ordered_json keeps
        // as inserted.
        EXPECT_EQ(lastContent().dump(), expected.dump()) << "keys in order";
    }
}

TEST_F(CallFoodPickUpVoicePlayManagerTest, CollectingTellsTheScreensAndNeverSpeaks)
{
    // Voice on and both terminals chosen, the setup that makes a call speak twice, so the silence
    // below comes from the collection itself.
    configure(QStringLiteral("0|1"), QStringLiteral("1"), 2);
    EXPECT_TRUE(QCoro::waitFor(CallFoodPickUpVoicePlayManager::_instance().finishPickUpFood(QStringLiteral("035"))));
    ASSERT_TRUE(waitForEvents([&] { return !events.isEmpty(); }));
    EXPECT_EQ(lastContent().dump(), R"({"callNumber":"035","code":"pickUpFinish"})");
    EXPECT_TRUE(audio->loaded.isEmpty());
    EXPECT_FALSE(VoicePlayTaskQueue::instance().isRunning());
}

} // namespace call_food_pick_up_voice_play_manager_test
