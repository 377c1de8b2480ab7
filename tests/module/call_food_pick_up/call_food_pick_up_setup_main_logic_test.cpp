// The call-number settings on the fake merchant server: the working copy loaded from the cached
// shop and default configurations, the body an unchanged or edited save sends, the dialogs'
// copies that only a confirm applies, the expiry keypad's limits, and the gate, the failure and
// the single save in flight.
#include "event_wait.h"
#include "feature_stage.h"
#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "intl/messages.h"
#include "module/call_food_pick_up/call_food_pick_up_config_manager.h"
#include "module/call_food_pick_up/call_food_pick_up_setup_dialog_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_setup_main_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_setup_voice_play_number_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/sp_manager.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QCoro/QCoroTask>
#include "shared_process.h"

namespace call_food_pick_up_setup_main_logic_test {

using Json = nlohmann::ordered_json;
const QString kSave = QStringLiteral("shop/shopManage/v1/updateCallNumberConfig");
const QString kQuery = QStringLiteral("shop/shopManage/v1/queryCallNumberConfig");
// The owner under which open() puts the panel's controller, and by which open() and TearDown
// release it.
constexpr int kOwner = 6161;

// Answers every question with `grant` and remembers how often and what was asked.
class ScriptedGate final : public StaffPermissionGate {
public:
    bool grant = true;
    int asked = 0;
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        ++asked;
        last = type;
        co_return grant;
    }
    // Holds a meaningless first value until a question has come in, so read it only after
    // something was asked.
    StaffPermissionType last{};
};

struct CallFoodPickUpSetupTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    ScriptedGate gate;

    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        FeatureStage::install("call_food_pick_up");
        StaffPermissionHelper::setGate(&gate);
        LoginResponseEntity record;
        record.merchId = QStringLiteral("M1");
        record.shopId = QStringLiteral("S1");
        UserInfoManager::instance().saveLoginInfo(record);
        // The message matters: a successful save shows the server's own text as its toast.
        server.setReply(kSave, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("保存成功")));
        // Answers the query that follows a successful save.
        server.setReply(kQuery, FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", {{"callNumberFlag", "1"}}}}));
    }
    void TearDown() override
    {
        ControllerRegistry::instance().releaseOwner(kOwner);
        StaffPermissionHelper::setGate(nullptr);
        PipelineTest::TearDown();
    }
    // The panel's controller over the cached configurations, as the panel makes it when shown.
    CallFoodPickUpSetupMainLogic *open()
    {
        // Drops the controller of an earlier call so that the next one starts from the caches
        // again. A controller that stayed registered would keep its old working copy.
        ControllerRegistry::instance().releaseOwner(kOwner);
        // Qt carries out deleteLater() only when the event loop gets to it. Sending the deferred
        // deletes now makes sure that the old controller is gone before its successor is put.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ControllerRegistry::instance().put(QString::fromLatin1(CallFoodPickUpSetupMainLogic::typeName), QString(), kOwner);
        // The working copy is loaded from the caches, so fill them before calling open().
        return CallFoodPickUpSetupMainLogic::to();
    }
    // Replaces the cached shop configuration, not the working copy of a panel that is already
    // open.
    static void cacheShop(const Json &detail)
    {
        CallFoodPickUpConfigManager::_manager().shopConfig = CallFoodPickUpConfig::Detail::fromJson(detail).value();
    }
    static void cacheDefault(const Json &detail)
    {
        CallFoodPickUpConfigManager::_manager().defaultConfig = CallFoodPickUpDefaultConfig::Detail::fromJson(detail).value();
    }
    // The expiry is chosen not to be a whole number of minutes: 5999 seconds are 99 minutes and 59
    // seconds. The page shows 99, and a save sends 99 * 60 = 5940.
    static Json shopS()
    {
        return {{"callNumberFlag", "1"}, {"voiceCallFlag", "0"}, {"orderSources", "21|4"}, {"orderExpireTime", 5999},
                {"miniNotifyFlag", "1"}, {"callTimes", 3}, {"callTermTypes", "1"}};
    }
    int saves() const { return int(server.requestsTo(kSave).size()); }
    // Needs at least one save to have been sent, since last() on an empty list is not allowed;
    // saveAndWait makes sure of that first.
    std::string lastSave() const { return server.requestsTo(kSave).last().body.toStdString(); }
    // Checks for exactly one more request, so a save that is dropped or sent twice fails here and
    // lastSave() is known to be the new body.
    void saveAndWait(CallFoodPickUpSetupMainLogic &page)
    {
        const int before = saves();
        QCoro::waitFor(page.saveTask());
        ASSERT_EQ(saves(), before + 1);
    }
};

TEST_F(CallFoodPickUpSetupTest, TheShopsConfigurationShowsAndAnUnchangedSaveSendsItBack)
{
    cacheShop(shopS());
    // A default whose catalogue arrives with entries chosen adds none of them.
    cacheDefault({{"orderSources", "2"},
                  {"callTermTypes", "0"},
                  {"orderSourcesEnum", Json::array({{{"key", "2"}, {"value", "收银"}, {"select", true}},
                                                    {{"key", "21"}, {"value", "扫码"}, {"select", false}},
                                                    {{"key", "4"}, {"value", "美团"}},
                                                    {{"key", "77"}, {"value", "其他"}, {"select", true}}})},
                  {"callTermTypesEnum", Json::array({{{"key", "0"}, {"value", "收银机"}, {"select", true}},
                                                     {{"key", "1"}, {"value", "叫号TV"}, {"select", false}}})}});
    CallFoodPickUpSetupMainLogic *page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isCallNumberOn());
    EXPECT_FALSE(page->isVoicePlayOn());
    EXPECT_TRUE(page->isNotifyGuestsOn());
    // The codes "21|4" turn into their names, joined by the Chinese list comma.
    EXPECT_EQ(page->orderSourceDesc(), Messages::text("call_food_pick_up_setup_order_source_diner_in") + QStringLiteral("、")
                                           + Messages::text("call_food_pick_up_setup_order_source_mei_tuan"));
    // Pins the wording as well: the line before would still pass if the message table itself
    // changed.
    EXPECT_EQ(page->orderSourceDesc(), QStringLiteral("堂食扫码点餐、美团外卖"));
    EXPECT_EQ(page->terminalDesc(), QStringLiteral("叫号TV"));
    EXPECT_EQ(page->timeoutDesc(), QStringLiteral("99"));
    // The index counts from zero, so three calls are the entry at index 2.
    EXPECT_EQ(CallFoodPickUpSetupVoicePlayNumberLogic::to()->selectedIndex(), 2);
    EXPECT_EQ(page->voiceContent(), Messages::text("call_food_pick_up_setup_voice_play_content_format"));
    // "2" and "77" are marked as selected in the default's catalogue, yet the shop's own choice
    // wins and neither is added.
    EXPECT_EQ(page->getOrderSources(), QStringLiteral("21|4"));
    EXPECT_EQ(page->getTerminals(), QStringLiteral("1"));

    saveAndWait(*page);
    EXPECT_EQ(gate.last, StaffPermissionType::settingCallNumUpdate);
    // Compared as text, so the order of the keys and the null for callContent count too. Numbers
    // go out as strings, and the expiry comes back rounded down to whole minutes, 5940 for the
    // cached 5999.
    EXPECT_EQ(lastSave(), Json({{"shopId", "S1"}, {"merchId", "M1"}, {"callNumberFlag", "1"}, {"voiceCallFlag", "0"},
                                {"orderSources", "21|4"}, {"orderExpireTime", "5940"}, {"miniNotifyFlag", "1"},
                                {"callContent", nullptr}, {"callTimes", "3"}, {"callTermTypes", "1"}})
                              .dump());
    EXPECT_EQ(toasts.messages(), QStringList{QStringLiteral("保存成功")});
    // Waited for separately, since the save's task may end before this query has reached the
    // server.
    ASSERT_TRUE(until([&] { return server.requestsTo(kQuery).size() == 1; }));
    EXPECT_GE(ui.shown.size(), 2) << "the save and the query again, both with the loading indicator";
    // The cached default's catalogue is untouched.
    EXPECT_EQ(CallFoodPickUpConfigManager::_manager().defaultConfig->orderSourcesEnum->at(0).select, true);
}

TEST_F(CallFoodPickUpSetupTest, EmptyCachesGiveTheBuiltInDefaults)
{
    // One row per state of the caches. A null shop or fallback leaves that cache empty, and
    // `count` is the selected index, one less than the number of calls.
    const struct {
        const char *name;
        Json shop;
        Json fallback;
        bool calling;
        const char *minutes;
        int count;
        const char *sources;
    } cases[] = {
        {"nothing cached", nullptr, nullptr, false, "180", 0, ""},
        {"the default only", nullptr, {{"callNumberFlag", "1"}, {"orderExpireTime", 7200}, {"callTimes", 2}, {"orderSources", "2|99|4"}},
         true, "120", 1, "2|4"},
        {"119 seconds and an unknown count", {{"orderExpireTime", 119}, {"callTimes", 5}}, nullptr, false, "1", 0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both caches are emptied at the start of a pass, or the second case's default would still
        // fill the gaps in the third. Expected results: nothing cached gives 180 minutes; 7200
        // seconds give 120, and the unknown source "99" is dropped; 119 seconds give 1, and an
        // unsupported count of 5 falls back to index 0.
        CallFoodPickUpConfigManager::_manager().shopConfig.reset();
        CallFoodPickUpConfigManager::_manager().defaultConfig.reset();
        if (!c.shop.is_null())
            cacheShop(c.shop);
        if (!c.fallback.is_null())
            cacheDefault(c.fallback);
        // A fresh controller for each case, because an open one keeps the copy it has loaded.
        CallFoodPickUpSetupMainLogic *page = open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->isCallNumberOn(), c.calling);
        // None of the three cases sets the voice or the guest flag, so both must be on by default,
        // while calling itself is off unless a configuration turns it on.
        EXPECT_TRUE(page->isVoicePlayOn());
        EXPECT_TRUE(page->isNotifyGuestsOn());
        EXPECT_EQ(page->timeoutDesc(), QString::fromLatin1(c.minutes));
        EXPECT_EQ(CallFoodPickUpSetupVoicePlayNumberLogic::to()->selectedIndex(), c.count);
        EXPECT_EQ(page->callTimes(), QString::number(c.count + 1));
        // No case brings a catalogue of its own, so the local one with eight entries is used.
        EXPECT_EQ(page->orderSourceList().size(), 8) << "the local catalogue";
        EXPECT_EQ(page->getOrderSources().value_or(QString()), QString::fromLatin1(c.sources));
        // Without a choice the value is absent, not an empty string; a save then sends null.
        EXPECT_EQ(page->getTerminals(), std::nullopt);
        EXPECT_TRUE(page->terminalDesc().isEmpty());
    }
    EXPECT_EQ(CallFoodPickUpSetupMainLogic::localCallTerms().at(1).value, Messages::text("call_food_pick_up_setup_terminal_tv"));
}

TEST_F(CallFoodPickUpSetupTest, OnlyAConfirmedDialogChangesWhatASaveSends)
{
    cacheShop(shopS());
    CallFoodPickUpSetupMainLogic *page = open();
    ASSERT_NE(page, nullptr);
    // Gives the body to compare with. The cancelled dialogs below must lead to exactly the same
    // text.
    saveAndWait(*page);
    const std::string unchanged = lastSave();

    // Toggled, then cancelled: nothing changes.
    {
        // The dialogs work on copies of the page's lists. Leaving the block destroys them without
        // a confirm, which is the same as cancelling.
        CallFoodPickUpSetupOrderSourceLogic sources(page->orderSourceList());
        sources.sourceItemClicked(0);
        CallFoodPickUpSetupTerminalLogic terminals(page->terminalList());
        terminals.terminalItemClicked(1);
    }
    saveAndWait(*page);
    EXPECT_EQ(lastSave(), unchanged);

    // Confirmed: one source off, two on, and no terminal.
    CallFoodPickUpSetupOrderSourceLogic sources(page->orderSourceList());
    // A click flips the entry at that index: "21" was chosen by the shop and goes off, while "2"
    // and "5" were not and come on.
    sources.sourceItemClicked(2); // "21" off
    sources.sourceItemClicked(0); // "2" on
    sources.sourceItemClicked(6); // "5" on
    sources.confirmButtonClick();
    // The names follow the catalogue and not the order of the clicks, and so do the codes "2|4|5"
    // in the body below.
    EXPECT_EQ(page->orderSourceDesc(), Messages::text("call_food_pick_up_setup_order_source_cashier") + QStringLiteral("、")
                                           + Messages::text("call_food_pick_up_setup_order_source_mei_tuan")
                                           + QStringLiteral("、") + Messages::text("call_food_pick_up_setup_order_source_e_le_me"));
    CallFoodPickUpSetupTerminalLogic terminals(page->terminalList());
    // The shop's only terminal is at index 1, so this click leaves none chosen.
    terminals.terminalItemClicked(1);
    terminals.confirmButtonClick();
    EXPECT_TRUE(page->terminalDesc().isEmpty());

    // The expiry keypad: three digits at most, zero refused, "05" kept as typed.
    CallFoodPickUpSetupTimeoutLogic timeout;
    // Called by hand because the controller is made directly here. It fills the keypad with the
    // page's current minutes.
    timeout.onInit();
    EXPECT_EQ(timeout.inputText(), QStringLiteral("99"));
    timeout.timeoutNumberInput(QStringLiteral("9"));
    // "99" took one more digit and became "999"; this fourth one is dropped.
    timeout.timeoutNumberInput(QStringLiteral("9"));
    EXPECT_EQ(timeout.inputText(), QStringLiteral("999"));
    timeout.timeoutNumberClear();
    // A backspace on the emptied text must do nothing, and the confirm after it is refused.
    timeout.timeoutNumberBackSpace();
    EXPECT_FALSE(timeout.confirmButtonClick());
    timeout.timeoutNumberInput(QStringLiteral("0"));
    // "0" may be typed but not confirmed, with the same message as for an empty text. It stays in
    // the field, so the next digit makes "05".
    EXPECT_FALSE(timeout.confirmButtonClick());
    EXPECT_EQ(toasts.messages().last(), Messages::text("call_food_pick_up_setup_timeout_not_empty"));
    timeout.timeoutNumberInput(QStringLiteral("5"));
    EXPECT_TRUE(timeout.confirmButtonClick());
    // The text is kept as typed, but its value is used for the request: 5 * 60 = 300 seconds.
    EXPECT_EQ(page->timeoutDesc(), QStringLiteral("05"));

    // Index 0 means one call, sent as "1". This choice applies at once, without a confirm.
    CallFoodPickUpSetupVoicePlayNumberLogic::to()->voicePlayNumberItemClicked(0);
    page->changeCallNumberSwitch(false);
    saveAndWait(*page);
    const Json body = Json::parse(lastSave());
    EXPECT_EQ(body["callNumberFlag"], "0") << "hidden rows are sent too";
    EXPECT_EQ(body["orderSources"], "2|4|5");
    // No chosen terminal is sent as null and not as an empty string.
    EXPECT_EQ(body["callTermTypes"], nullptr);
    EXPECT_EQ(body["orderExpireTime"], "300");
    EXPECT_EQ(body["callTimes"], "1");
}

TEST_F(CallFoodPickUpSetupTest, ARefusedGateAFailureAndASecondTapSendNothingMore)
{
    cacheShop(shopS());
    CallFoodPickUpSetupMainLogic *page = open();
    ASSERT_NE(page, nullptr);

    gate.grant = false;
    QCoro::waitFor(page->saveTask());
    // The gate was asked once and its refusal ended the save with neither a request nor a toast.
    EXPECT_EQ(gate.asked, 1);
    EXPECT_EQ(saves(), 0);
    EXPECT_TRUE(toasts.messages().isEmpty());

    // A failed save keeps the working copy; the server's message is shown.
    gate.grant = true;
    server.setReply(kSave, FakeReply::envelope(QStringLiteral("E9"), QStringLiteral("参数错误")));
    page->changeTimeoutDesc(QStringLiteral("45"));
    // Yields false because the reply's code is not "00".
    EXPECT_FALSE(QCoro::waitFor(page->updateCallNumberConfig()));
    EXPECT_TRUE(toasts.messages().contains(QStringLiteral("参数错误")));
    EXPECT_EQ(page->timeoutDesc(), QStringLiteral("45"));
    // The query again follows a successful save only, so a failure must not overwrite the edited
    // copy with the server's values.
    EXPECT_TRUE(server.requestsTo(kQuery).isEmpty());

    // Two taps while the first request runs send one request.
    server.setReply(kSave, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
    const int before = saves();
    // Returns while the request is still running, with the saving flag already up. The second call
    // finds the flag and sends nothing.
    page->save();
    EXPECT_TRUE(page->saving());
    page->save();
    // Counted only after the flag has fallen, when the running save is over.
    ASSERT_TRUE(until([&] { return !page->saving(); }));
    EXPECT_EQ(saves(), before + 1);
    // 45 * 60 = 2700: the minutes edited before the failed save were kept and go out with this
    // one.
    EXPECT_EQ(Json::parse(lastSave())["orderExpireTime"], "2700");
}

} // namespace call_food_pick_up_setup_main_logic_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CallFoodPickUpSetupTest);
