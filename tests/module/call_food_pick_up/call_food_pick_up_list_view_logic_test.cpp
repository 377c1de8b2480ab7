// The current call list and its keypad on the fake merchant server with the fake clock: the first
// view setup and the minute refresh, the search, the keypad's limits and debounce, the permission
// gate, a failed status update, stale replies, pushed rows and the rows' texts.
#include "event_wait.h"
#include "feature_stage.h"
#include "fake_audio_output.h"
#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "intl/messages.h"
#include "module/call_food_pick_up/call_food_pick_up_config_manager.h"
#include "module/call_food_pick_up/call_food_pick_up_list_view_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_number_search_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/voice_play/voice_play_task_queue.h"
#include "net/local/sp_manager.h"
#include "net/mqtt/mqtt_entity.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/event/event_bus_util.h"
#include "pub/manager/user_info_manager.h"
#include "pub/res/theme.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/device_info_util.h"

#include <QCoro/QCoroTask>
#include <QPointer>

namespace call_food_pick_up_list_view_logic_test {

using Json = nlohmann::ordered_json;
using Detail = CallFoodPickUpListViewLogic::Detail;
const QString kList = QStringLiteral("shop/busiConfig/v1/listCallNumber");
const QString kUpdate = QStringLiteral("shop/busiConfig/v1/updateCallStatus");
// The owner under which SetUp registers both controllers. Releasing this one value drops the two
// together, as the closing of their page does.
constexpr int kOwner = 4242;

// Builds one order row as the server sends it. The id is used twice: "1" gives the order id "B1"
// and the call id "CN1", which the update checks look for. Without goods the row has no callDetail
// key at all.
Json callRow(const std::string &number, const std::string &id, Json goods = nullptr)
{
    Json row = {{"busiOrderId", "B" + id}, {"callNumber", number}, {"callNumberId", "CN" + id}, {"callStatus", "0"},
                {"orderTime", 0}, {"serviceType", "1"}};
    // The goods travel as JSON text inside the JSON row, so they are dumped to a string here and
    // must be parsed a second time by the list.
    if (!goods.is_null())
        row["callDetail"] = Json{{"goodsDetailVOList", goods}}.dump();
    return row;
}

FakeReply listReply(const Json &rows) { return FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", rows}}); }

// Refuses every request and notes which permission was asked for, so a case can check both that
// the gate was consulted and that nothing happened afterwards.
class RefusingGate final : public StaffPermissionGate {
public:
    QList<StaffPermissionType> asked;
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked << type;
        co_return false;
    }
};

// The gate SetUp installs, so that calls and collections go through unless a case swaps it.
class GrantingGate final : public StaffPermissionGate {
public:
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType) override { co_return true; }
};

// Puts the list and keypad controllers in the registry, as their page would, over the fake server,
// clock, audio and toasts. Members are destroyed in reverse order, so subscription goes before
// events, the list its listener appends to.
struct CallFoodPickUpListTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    GrantingGate granting;
    FakeAudio *audio = nullptr;
    QList<MqttEntity> events;
    EventSubscription subscription;
    CallFoodPickUpListViewLogic *list = nullptr;
    CallFoodPickUpNumberSearchLogic *keypad = nullptr;

    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        FeatureStage::install("call_food_pick_up");
        DeviceInfoUtil::instance().osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        audio = &FakeAudio::install();
        StaffPermissionHelper::setGate(&granting);
        subscription = EventBusUtil::listen<MqttEntity>([this](const MqttEntity &e) { events << e; });
        LoginResponseEntity record;
        record.merchId = QStringLiteral("M1");
        record.shopId = QStringLiteral("S1");
        UserInfoManager::instance().saveLoginInfo(record);
        // Status updates succeed by default; the cases about a failed or a slow update replace
        // this reply.
        server.setReply(kUpdate, FakeReply::envelope(QStringLiteral("00")));
        ControllerRegistry &registry = ControllerRegistry::instance();
        // Both controllers are put before either is looked up, and only after the login, the gate
        // and the audio are in place. to() then finds the registered instances, and the asserts
        // stop the case if a lookup fails.
        registry.put(QString::fromLatin1(CallFoodPickUpListViewLogic::typeName), QString(), kOwner, true);
        registry.put(QString::fromLatin1(CallFoodPickUpNumberSearchLogic::typeName), QString(), kOwner, true);
        list = CallFoodPickUpListViewLogic::to();
        keypad = CallFoodPickUpNumberSearchLogic::to();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(keypad, nullptr);
    }
    void TearDown() override
    {
        // The controllers go first, while the gate and the fake server are still there. In the
        // case that closes the page itself the owner has already been released, and this is a
        // repeat.
        ControllerRegistry::instance().releaseOwner(kOwner);
        // The gate in use is an object of this fixture or of the case, so the helper must let go
        // of it before the fixture is destroyed.
        StaffPermissionHelper::setGate(nullptr);
        PipelineTest::TearDown();
    }
    // Serves `rows` and waits until the list holds them.
    void loadRows(const Json &rows)
    {
        server.setReply(kList, listReply(rows));
        QCoro::waitFor(list->fetchListCallNumber(false));
    }
    QStringList shownNumbers() const
    {
        QStringList out;
        for (const Detail &row : list->shownRows())
            out << row.callNumber.value_or(QStringLiteral("<none>"));
        return out;
    }
    // Types `keys` and lets the search delay run out.
    void type(const QStringList &keys)
    {
        for (const QString &key : keys)
            keypad->numberInput(key);
        // The fake clock stands still while the keys go in, so they all fall within one delay.
        // Advancing by the full delay then runs the search with the complete input.
        clock.advance(CallFoodPickUpNumberSearchLogic::searchDelayMs);
    }
    int listRequests() const { return int(server.requestsTo(kList).size()); }
    // Needs an update to have been sent already, as last() must not be called on an empty list.
    Json lastUpdate() const { return Json::parse(server.requestsTo(kUpdate).last().body.toStdString()); }
};

TEST_F(CallFoodPickUpListTest, TheFirstSetupFetchesWithLoadingAndEveryMinuteWithout)
{
    server.setReply(kList, listReply(Json::array({callRow("A1", "1")})));
    list->viewReady();
    ASSERT_TRUE(until([&] { return list->shownCount() == 1; }));
    ASSERT_EQ(listRequests(), 1);
    EXPECT_EQ(ui.shown.size(), 1) << "with the loading indicator";
    const Json body = Json::parse(server.requestsTo(kList).first().body.toStdString());
    EXPECT_EQ(body["callStatusList"], Json({"0", "1"}));
    EXPECT_EQ(body["sortType"], "0");
    EXPECT_EQ(body["shopId"], "S1");
    EXPECT_EQ(body["merchId"], "M1");

    // 59 seconds must fetch nothing; the next two pass the one-minute mark at 61 seconds in total
    // and must bring exactly one more fetch.
    clock.advance(59 * 1000);
    EXPECT_EQ(listRequests(), 1);
    server.setReply(kList, listReply(Json::array({callRow("A1", "1"), callRow("A2", "2")})));
    clock.advance(2 * 1000);
    ASSERT_TRUE(until([&] { return list->shownCount() == 2; }));
    EXPECT_EQ(listRequests(), 2);
    EXPECT_EQ(ui.shown.size(), 1) << "the refresh shows no indicator";

    // A failed fetch keeps the rows.
    server.setReply(kList, FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("bad")));
    // This passes the two-minute mark and triggers the third fetch, which fails. Since the rows do
    // not change, the error toast is the sign that the reply has been handled.
    clock.advance(60 * 1000);
    ASSERT_TRUE(until([&] { return !ui.toasts.isEmpty(); }));
    EXPECT_EQ(list->shownCount(), 2);

    // Closing stops the refresh. Two more minutes pass and the count stays at three: the setup,
    // the refresh and the failed fetch.
    list->onClose();
    EXPECT_FALSE(list->refreshing());
    clock.advance(120 * 1000);
    EXPECT_EQ(listRequests(), 3);
}

TEST_F(CallFoodPickUpListTest, TheSearchKeepsTheNumbersThatHoldTheText)
{
    // "3-5" holds both digits but not side by side, "A35" and "a35" differ in case alone, and one
    // number is empty.
    loadRows(Json::array({callRow("A35", "1"), callRow("350", "2"), callRow("735", "3"), callRow("3-5", "4"),
                          callRow("", "5"), callRow("a35", "6")}));
    // The text may stand anywhere in the number but must be unbroken, and case counts: "A3" finds
    // "A35" and not "a35". A text nobody holds shows no rows yet is still a search, while an empty
    // text ends the search and shows all rows, even the one without digits.
    const struct {
        const char *text;
        QStringList shown;
        bool search;
    } cases[] = {
        {"35", {"A35", "350", "735", "a35"}, true},
        {"A3", {"A35"}, true},
        {"99", {}, true},
        {"", {"A35", "350", "735", "3-5", "", "a35"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        list->searchCallNumber(QString::fromLatin1(c.text));
        EXPECT_EQ(list->isSearch(), c.search);
        EXPECT_EQ(shownNumbers(), c.shown);
    }

    // A fetch in search mode searches again with the keypad's input.
    type({QStringLiteral("3"), QStringLiteral("5")});
    ASSERT_TRUE(list->isSearch());
    // The new rows are filtered by the "35" still in the keypad: "135" is shown and "A1" is held
    // back.
    loadRows(Json::array({callRow("135", "7"), callRow("A1", "8")}));
    EXPECT_EQ(shownNumbers(), QStringList{QStringLiteral("135")});

    // Pushed rows: known and id-less ones are ignored, a new one is appended without entering the search.
    Detail pushed;
    // B9 is a new order. B7 below belongs to the row "135" just loaded, as callRow puts "B" before
    // the id "7".
    pushed.busiOrderId = QStringLiteral("B9");
    // "935" holds the searched "35", so its absence from the shown rows proves that a pushed row
    // joins the full list without being run through the current search.
    pushed.callNumber = QStringLiteral("935");
    list->refreshListCallNumber(pushed);
    Detail known = pushed;
    known.busiOrderId = QStringLiteral("B7");
    list->refreshListCallNumber(known);
    Detail anonymous = pushed;
    anonymous.busiOrderId = QString();
    list->refreshListCallNumber(anonymous);
    // Three rows: "135", "A1" and the pushed "935". The known and the id-less ones added nothing.
    EXPECT_EQ(list->callNumberList().size(), 3);
    EXPECT_EQ(list->callNumberList().last().busiOrderId, QStringLiteral("B9"));
    EXPECT_EQ(shownNumbers(), QStringList{QStringLiteral("135")});
}

TEST_F(CallFoodPickUpListTest, TheKeypadHoldsSixCharactersAndItsButtonFollowsTheInput)
{
    const QString warn = Messages::text("call_food_pick_up_number_search_input_warn");
    EXPECT_FALSE(keypad->clearVisible());
    EXPECT_EQ(keypad->callButtonColor(), Theme::borderMedium());
    // Backspace on an empty input must do nothing, not remove a character that is not there.
    keypad->numberBackSpace();
    EXPECT_EQ(keypad->inputNumber(), QString());
    for (const char *key : {"1", "2", "3", "4"})
        keypad->numberInput(QString::fromLatin1(key));
    // The "00" key adds two characters at once. Four digits plus two make exactly six, which still
    // fits, so there is no warning; the next key is refused with one.
    keypad->numberInput(QStringLiteral("00"));
    EXPECT_EQ(keypad->inputNumber(), QStringLiteral("123400"));
    EXPECT_TRUE(toasts.messages().isEmpty());
    keypad->numberInput(QStringLiteral("7"));
    EXPECT_EQ(keypad->inputNumber(), QStringLiteral("123400"));
    EXPECT_EQ(toasts.messages(), QStringList{warn});

    keypad->numberBackSpace();
    // Five characters plus two would make seven. The key is refused whole, not cut down to one
    // zero, so the input stays at "12340" and a second warning appears.
    keypad->numberInput(QStringLiteral("00"));
    EXPECT_EQ(keypad->inputNumber(), QStringLiteral("12340"));
    EXPECT_EQ(toasts.messages(), (QStringList{warn, warn}));
    EXPECT_TRUE(keypad->clearVisible());
    EXPECT_EQ(keypad->callButtonColor(), Theme::accent());
    keypad->clearInputNumber();
    EXPECT_EQ(keypad->inputNumber(), QString());
    EXPECT_FALSE(keypad->clearVisible());
    EXPECT_EQ(keypad->callButtonColor(), Theme::borderMedium());
}

TEST_F(CallFoodPickUpListTest, CallingFromTheKeypadNeedsAFinishedSearch)
{
    loadRows(Json::array({callRow("A35", "1"), callRow("350", "2")}));
    const int before = listRequests();
    const QString notSupported = Messages::text("call_food_pick_up_call_number_not_support");

    // Less than 300 ms after the first key the search has not begun.
    keypad->numberInput(QStringLiteral("3"));
    // One millisecond short of the delay. The list is not in search mode yet, so the call is
    // turned down with a toast and no update is sent.
    clock.advance(CallFoodPickUpNumberSearchLogic::searchDelayMs - 1);
    QCoro::waitFor(keypad->callSearchNumber());
    EXPECT_EQ(toasts.messages(), QStringList{notSupported});
    EXPECT_TRUE(server.requestsTo(kUpdate).isEmpty());

    // A number no row holds.
    keypad->clearInputNumber();
    type({QStringLiteral("9")});
    QCoro::waitFor(keypad->callSearchNumber());
    EXPECT_EQ(toasts.messages(), (QStringList{notSupported, notSupported}));

    // The first row holding the input is called, recorded, and fetched twice.
    keypad->clearInputNumber();
    // Both "A35" and "350" hold a 5. The first one in list order is called, hence CN1 in the
    // update.
    type({QStringLiteral("5")});
    QCoro::waitFor(keypad->callSearchNumber());
    EXPECT_EQ(toasts.messages().last(), Messages::text("call_food_pick_up_call_number_success"));
    EXPECT_EQ(lastUpdate(), Json({{"callNumberId", "CN1"}, {"callStatus", "1"}}));
    EXPECT_EQ(listRequests(), before + 2);
    EXPECT_EQ(keypad->inputNumber(), QStringLiteral("5")) << "the input stays";
    // The message for the call screens arrives through the event loop, so it is waited for and not
    // read directly.
    ASSERT_TRUE(waitForEvents([&] { return !events.isEmpty(); }));

    // Closing drops a pending search.
    keypad->numberInput(QStringLiteral("0"));
    keypad->onClose();
    clock.advance(CallFoodPickUpNumberSearchLogic::searchDelayMs);
    EXPECT_EQ(shownNumbers(), (QStringList{QStringLiteral("A35"), QStringLiteral("350")}));
}

TEST_F(CallFoodPickUpListTest, ARefusedGateTouchesNeitherVoiceBusNorServer)
{
    // With voice on and both terminals set, a granted call does speak and does send its message,
    // as the second half shows. The silence in the first half is therefore the gate's doing and
    // not that of an empty configuration.
    CallFoodPickUpConfig::Detail config;
    config.callTermTypes = QStringLiteral("0|1");
    config.voiceCallFlag = QStringLiteral("1");
    CallFoodPickUpConfigManager::_manager().shopConfig = config;
    loadRows(Json::array({callRow("035", "1")}));
    const int before = listRequests();
    RefusingGate refusing;
    StaffPermissionHelper::setGate(&refusing);
    QCoro::waitFor(list->callRowTask(0));
    QCoro::waitFor(list->collectRowTask(0));
    // Calling and collecting ask for different permissions, in the order of the two tasks above.
    EXPECT_EQ(refusing.asked, (QList<StaffPermissionType>{StaffPermissionType::callNum, StaffPermissionType::callNumTakeOut}));
    // Lets any message already posted reach the listener first; checked without this, an empty
    // list could just mean that delivery was still pending.
    QCoreApplication::processEvents();
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(audio->loaded.isEmpty());
    EXPECT_FALSE(VoicePlayTaskQueue::instance().isRunning());
    EXPECT_TRUE(server.requestsTo(kUpdate).isEmpty());
    EXPECT_EQ(listRequests(), before);
    EXPECT_TRUE(toasts.messages().isEmpty());

    // Granted, the call speaks, tells the screens and records "1"; collecting records "2" quietly.
    StaffPermissionHelper::setGate(&granting);
    QCoro::waitFor(list->callRowTask(0));
    EXPECT_EQ(lastUpdate(), Json({{"callNumberId", "CN1"}, {"callStatus", "1"}}));
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("call_food_pick_up_call_number_success")});
    ASSERT_TRUE(waitForEvents([&] { return audio->played.size() == 1 && events.size() == 1; }));
    QCoro::waitFor(list->collectRowTask(0));
    EXPECT_EQ(lastUpdate(), Json({{"callNumberId", "CN1"}, {"callStatus", "2"}}));
    EXPECT_EQ(toasts.messages().size(), 1);
    // One fetch after the call and one after the collection. The refused attempts had fetched
    // nothing.
    EXPECT_EQ(listRequests(), before + 2);
    ASSERT_TRUE(waitForEvents([&] { return events.size() == 2; }));
    // The text is compared as dumped, so the order of its keys counts as well as their values.
    EXPECT_EQ(events.last().contentAs<Json>()->dump(), R"({"callNumber":"035","code":"pickUpFinish"})");
    // The configuration manager outlives the case, so the voice and terminal settings are removed
    // before another case makes a call.
    CallFoodPickUpConfigManager::_manager().shopConfig.reset();
}

TEST_F(CallFoodPickUpListTest, UnusableRowsAndAFailedUpdateLeaveTheListAlone)
{
    // Erasing the key gives a row with no number at all, which is not the same as the empty text
    // passed to callRow. The second row loses its status in the same way.
    Json noNumber = callRow("", "1");
    noNumber.erase("callNumber");
    Json noStatus = callRow("B2", "2");
    noStatus.erase("callStatus");
    loadRows(Json::array({noNumber, noStatus}));
    const int before = listRequests();

    QCoro::waitFor(list->callRowTask(0));
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("call_food_pick_up_call_number_missing")});
    // Collecting the row without a status sends neither a message nor an update. Calling that same
    // row further down does send an update, so the missing status stops the collection alone.
    QCoro::waitFor(list->collectRowTask(1));
    QCoreApplication::processEvents();
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(server.requestsTo(kUpdate).isEmpty());

    server.setReply(kUpdate, FakeReply::envelope(QStringLiteral("E9"), QStringLiteral("refused")));
    QCoro::waitFor(list->callRowTask(1));
    // The refused update was sent once and not repeated. The list is then neither fetched again
    // nor shortened.
    ASSERT_EQ(server.requestsTo(kUpdate).size(), 1);
    EXPECT_EQ(listRequests(), before) << "no refetch after a failed update";
    EXPECT_EQ(list->shownCount(), 2);
}

TEST_F(CallFoodPickUpListTest, ASlowOlderReplyDoesNotReplaceANewerOne)
{
    // Queued replies are handed out in order: the first request gets the held "OLD", the second
    // gets "NEW" at once.
    server.enqueueReply(kList, FakeReply::held(listReply(Json::array({callRow("OLD", "1")}))));
    server.enqueueReply(kList, listReply(Json::array({callRow("NEW", "2")})));
    auto older = list->fetchListCallNumber(false);
    // Waits until the server holds the first reply. Otherwise the second request could be sent
    // before the first had taken its place in the queue.
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    QCoro::waitFor(list->fetchListCallNumber(false));
    EXPECT_EQ(shownNumbers(), QStringList{QStringLiteral("NEW")});
    server.releaseHeld(kList);
    // Awaits the older fetch to its end, so the late reply has been handled when the rows are
    // checked again and still must not have replaced "NEW".
    QCoro::waitFor(std::move(older));
    EXPECT_EQ(shownNumbers(), QStringList{QStringLiteral("NEW")});
}

// The page may close while a keypad call is being recorded: the call then ends without touching
// the released controllers.
TEST_F(CallFoodPickUpListTest, AKeypadCallOutlivedByItsPageEndsQuietly)
{
    loadRows(Json::array({callRow("A35", "1")}));
    type({QStringLiteral("3"), QStringLiteral("5")});
    ASSERT_EQ(shownNumbers(), QStringList{QStringLiteral("A35")});
    // Holds the update's reply, which leaves the keypad call suspended halfway while the page is
    // closed beneath it.
    server.setReply(kUpdate, FakeReply::held(FakeReply::envelope(QStringLiteral("00"))));
    const int before = listRequests();
    auto call = keypad->callSearchNumber();
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));

    // A QPointer turns null when its object is destroyed, so these two can tell whether the
    // controllers are really gone.
    QPointer<CallFoodPickUpListViewLogic> listGone(list);
    QPointer<CallFoodPickUpNumberSearchLogic> keypadGone(keypad);
    ControllerRegistry::instance().releaseOwner(kOwner);
    // Runs deferred deletions now. Without this the controllers could still be alive when the
    // reply comes in, and the case would not test what happens after their destruction.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(listGone.isNull());
    ASSERT_TRUE(keypadGone.isNull());
    // The fixture's plain pointers now dangle, so they are cleared.
    list = nullptr;
    keypad = nullptr;

    server.releaseHeld(kUpdate);
    // Resumes the call with both controllers destroyed and awaits its end. It must finish without
    // a second update and without fetching the list.
    QCoro::waitFor(std::move(call));
    EXPECT_EQ(server.requestsTo(kUpdate).size(), 1);
    EXPECT_EQ(listRequests(), before) << "nothing is fetched for a closed page";
}

TEST_F(CallFoodPickUpListTest, TheRowTextsComeFromTheOrderBehindIt)
{
    using Logic = CallFoodPickUpListViewLogic;
    // The last item has no count. It is listed as "Tea x 0" and adds nothing to the total: 2 + 1 +
    // 0 = 3.
    const Json goods = Json::array({{{"spuName", "Rice"}, {"skuNum", 2}}, {{"spuName", "Soup"}, {"skuNum", 1}},
                                    {{"spuName", "Tea"}}});
    loadRows(Json::array({callRow("A1", "1", goods), callRow("A2", "2")}));
    const QVariantList rows = list->rows();
    ASSERT_EQ(rows.size(), 2);
    const QVariantMap first = rows.at(0).toMap();
    EXPECT_EQ(first.value("goodsDetail").toString(), QStringLiteral("Rice x 2\nSoup x 1\nTea x 0"));
    EXPECT_EQ(first.value("goodsTotal").toString(), QStringLiteral("3"));
    // callRow sets orderTime to 0, the start of the Unix epoch. Midnight UTC reads 08:00 here, so
    // the expected text is eight hours ahead of UTC.
    EXPECT_EQ(first.value("headLine").toString(), Messages::text("hc_dine_in") + QStringLiteral(" 01/01 08:00"));
    const QVariantMap second = rows.at(1).toMap();
    EXPECT_EQ(second.value("goodsDetail").toString(), QString());
    // A row without callDetail has an empty total, whereas an existing but empty goods list totals
    // "0", as checked next.
    EXPECT_EQ(second.value("goodsTotal").toString(), QString());

    EXPECT_EQ(Logic::goodsTotalDesc(QList<Logic::GoodsLine>{}), QStringLiteral("0"));
    EXPECT_EQ(Logic::createTimeDesc(std::nullopt), QString());
    // A null key stands for an empty text: an unknown code, an empty code and a missing code all
    // show nothing instead of an error.
    const struct {
        std::optional<QString> code;
        const char *key;
    } types[] = {{QStringLiteral("2"), "hc_self_pickup"}, {QStringLiteral("5"), "hc_tang_shi_p_ckage"},
                 {QStringLiteral("9"), nullptr}, {QString(), nullptr}, {std::nullopt, nullptr}};
    for (const auto &t : types)
        EXPECT_EQ(Logic::serviceTypeDesc(t.code), t.key ? Messages::text(t.key) : QString()) << t.key;
}

} // namespace call_food_pick_up_list_view_logic_test

