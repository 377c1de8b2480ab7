// The call-number configuration cache against the fake merchant server: the queries carry the
// login's ids (empty before a login), return before their replies, and each reply replaces its
// cache while a failure or a reply without detail empties it; the answers the triggers ask.
#include "net/net_test_fixture.h"
#include "temp_home.h"

#include "module/call_food_pick_up/call_food_pick_up_config_manager.h"
#include "net/local/sp_manager.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/manager/user_info_manager.h"

#include <QCoro/QCoroTask>

namespace call_food_pick_up_config_manager_test {

using Json = nlohmann::ordered_json;
const QString kShop = QStringLiteral("shop/shopManage/v1/queryCallNumberConfig");
const QString kDefault = QStringLiteral("shop/shopManage/v1/queryDefaultCallNumberConfig");

struct CallFoodPickUpConfigManagerTest : PipelineTest {
    TempHome home;
    // The manager is reached through a static accessor and is not rebuilt by the fixture, so a
    // cache filled here is the one its getters read. The second case therefore sets both caches
    // itself in each round.
    CallFoodPickUpConfigManager &config = CallFoodPickUpConfigManager::_manager();

    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
    }
    // Stores the ids M1 and S1 that later queries must carry. It is not part of SetUp, because the
    // first query of the first case has to go out while no login is saved.
    static void login()
    {
        LoginResponseEntity record;
        record.merchId = QStringLiteral("M1");
        record.shopId = QStringLiteral("S1");
        UserInfoManager::instance().saveLoginInfo(record);
    }
    // Needs at least one recorded request for the path, as last() must not be called on an empty
    // list; the callers first wait for a reply to take effect. Json is the ordered kind, which
    // compares objects in key order, so an expected body also fixes shopId before merchId.
    Json lastBody(const QString &path) const
    {
        return Json::parse(server.requestsTo(path).last().body.toStdString());
    }
};

TEST_F(CallFoodPickUpConfigManagerTest, RepliesReplaceTheCachesAndFailuresEmptyThem)
{
    // Before a login the ids are empty; the call returns before the reply.
    server.setReply(kShop, FakeReply::envelope(QStringLiteral("00"), QString(),
                                               {{"detail", {{"voiceCallFlag", "1"}, {"callTermTypes", "0|1"}}}}));
    config.queryCallNumberConfig();
    // Still empty straight after the call: the query has merely been started, and the reply is
    // handled while until() waits.
    EXPECT_FALSE(config.shopConfig);
    ASSERT_TRUE(until([&] { return config.shopConfig.has_value(); }));
    EXPECT_EQ(lastBody(kShop), Json({{"shopId", ""}, {"merchId", ""}}));
    EXPECT_TRUE(ui.shown.isEmpty()) << "no loading indicator unless asked";
    EXPECT_TRUE(config.voiceCallFlag());

    login();
    server.setReply(kShop, FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", {{"callTimes", 2}}}}));
    config.queryCallNumberConfig(true);
    // Waits for the value 2, not for a filled cache. The first reply is still cached at this
    // point, so has_value() would be true at once and the checks below would run too early.
    ASSERT_TRUE(until([&] { return config.shopConfig && config.shopConfig->callTimes == 2; }));
    EXPECT_EQ(lastBody(kShop), Json({{"shopId", "S1"}, {"merchId", "M1"}}));
    EXPECT_EQ(ui.shown.size(), 1);
    // The first reply set voiceCallFlag to "1" and the second carries callTimes alone. A merge
    // would have kept the flag.
    EXPECT_FALSE(config.shopConfig->voiceCallFlag) << "replaced, not merged";
    EXPECT_FALSE(config.voiceCallFlag());

    // Three replies that must each leave the cache empty: an error code, a success without detail,
    // and a detail whose callTimes is the text "2" where a number is expected.
    const struct {
        const char *name;
        FakeReply reply;
    } emptying[] = {
        {"an error reply", FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("bad"))},
        {"no detail", FakeReply::envelope(QStringLiteral("00"))},
        {"a wrongly typed field", FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", {{"callTimes", "2"}}}})},
    };
    for (const auto &c : emptying) {
        SCOPED_TRACE(c.name);
        // Fills the cache again in each round. Without this the wait for an empty cache would pass
        // at once on what the previous round left, and the reply under test would prove nothing.
        server.setReply(kShop, FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", {{"callTimes", 2}}}}));
        config.queryCallNumberConfig();
        ASSERT_TRUE(until([&] { return config.shopConfig.has_value(); }));
        server.setReply(kShop, c.reply);
        config.queryCallNumberConfig();
        ASSERT_TRUE(until([&] { return !config.shopConfig.has_value(); }));
        EXPECT_FALSE(config.callTermTypes());
        // With nothing cached the getters fall back: no terminal list at all, and one call.
        EXPECT_EQ(config.callTimes(), 1);
    }

    server.setReply(kDefault, FakeReply::envelope(QStringLiteral("00"), QString(),
                                                  {{"detail", {{"voiceCallFlag", "1"}, {"orderExpireTime", 600.5}}}}));
    config.queryDefaultCallNumberConfig();
    ASSERT_TRUE(until([&] { return config.defaultConfig.has_value(); }));
    EXPECT_EQ(lastBody(kDefault), Json({{"shopId", "S1"}, {"merchId", "M1"}}));
    // The reply carries 600.5 and the entity holds 600, so the fraction is dropped and the field
    // is not treated as wrongly typed.
    EXPECT_EQ(config.defaultConfig->orderExpireTime, 600);
    // The shop cache is empty after the loop while the default one says "1". A getter that fell
    // back to the default would return true here.
    EXPECT_FALSE(config.voiceCallFlag()) << "the default configuration is not consulted";
    // A plain HTTP failure, with no envelope to read, empties the default cache too.
    server.setReply(kDefault, FakeReply::withStatus(500));
    config.queryDefaultCallNumberConfig();
    ASSERT_TRUE(until([&] { return !config.defaultConfig.has_value(); }));
}

TEST_F(CallFoodPickUpConfigManagerTest, TheTriggersReadTheShopConfiguration)
{
    using Detail = CallFoodPickUpConfig::Detail;
    // Builds a cached shop configuration directly, without the server. An absent argument leaves
    // its field without a value, which the getters treat differently from an empty text or a zero.
    const auto shop = [](std::optional<QString> voice, std::optional<QString> terminals, std::optional<qint64> times) {
        Detail d;
        d.voiceCallFlag = std::move(voice);
        d.callTermTypes = std::move(terminals);
        d.callTimes = times;
        return std::optional<Detail>(d);
    };
    const QString one = QStringLiteral("1");
    // The voice flag is true for "1" and false for "0", "yes" or no value. The terminals are split
    // at the bar, so "0|1" gives two entries; an empty text gives a list holding one empty string,
    // while a missing text gives no list. A missing callTimes becomes 1, but a given 0 stays 0.
    const struct {
        const char *name;
        std::optional<Detail> shop;
        bool voice;
        std::optional<QStringList> terminals;
        qint64 times;
    } cases[] = {
        {"nothing cached", std::nullopt, false, std::nullopt, 1},
        {"both terminals", shop(one, QStringLiteral("0|1"), 3), true, QStringList{QStringLiteral("0"), one}, 3},
        {"one terminal", shop(QStringLiteral("0"), one, std::nullopt), false, QStringList{one}, 1},
        {"an empty text", shop(QStringLiteral("yes"), QString(), std::nullopt), false, QStringList{QString()}, 1},
        {"no terminals", shop(std::nullopt, std::nullopt, 0), false, std::nullopt, 0},
    };
    // The defaults contradict the first row of the table: voice "1" and terminal "0" against false
    // and no list. They are cached in every round, so a getter that consulted them would fail
    // there.
    CallFoodPickUpDefaultConfig::Detail defaults;
    defaults.voiceCallFlag = one;
    defaults.callTermTypes = QStringLiteral("0");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        config.shopConfig = c.shop;
        config.defaultConfig = defaults;
        EXPECT_EQ(config.voiceCallFlag(), c.voice);
        EXPECT_EQ(config.callTermTypes(), c.terminals);
        EXPECT_EQ(config.callTimes(), c.times);
    }
}

} // namespace call_food_pick_up_config_manager_test
