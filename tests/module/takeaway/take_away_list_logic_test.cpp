// The takeaway order list's controller against the fake merchant server and the fake clock: the
// list request by tab, the counts, the range check, stale replies, the tab reset, and the takeout
// pushes with their log lines and announcements (the voice engine on its recording output).
#include "feature_stage.h"
#include "event_wait.h"
#include "fake_audio_output.h"
#include "log_capture.h"
#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/takeaway/take_away_detail_logic.h"
#include "module/takeaway/take_away_list_logic.h"
#include "module/takeaway/takeaway_text_forms.h"
#include "pub/entity/codes/order_state_type.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/topic_apis.h"
#include "pub/entity/codes/takeaway_push_code.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "utils/app_toast.h"
#include "utils/device_info_util.h"

#include <QCoro/QCoroTask>

namespace take_away_list_logic_test {

using Json = nlohmann::ordered_json;
// The paths are used both to script the server's replies and to pick out captured requests.
const QString kList = QStringLiteral("shop/tessaryBusi/v1/listDeliveryOrder");
const QString kCounts = QStringLiteral("shop/tessaryBusi/v1/sumDeliveryStatus");
const QString kDetail = QStringLiteral("shop/tessaryBusi/v1/orderH5Detail");
constexpr int kOwner = 9133;

// A page of `count` orders "B<first>"... of `total`.
Json page(int first, int count, int total)
{
    // `total` is independent of `count`, so a page can claim that more follow: page(20, 20, 45)
    // holds B20 to B39 of 45. A count of 0 gives an empty array, not a missing one.
    Json rows = Json::array();
    for (int i = first; i < first + count; ++i)
        rows.push_back({{"busiOrderId", "B" + std::to_string(i)}, {"status", "0"}, {"deliveryType", "1"}});
    return {{"rows", rows}, {"total", total}};
}

FakeReply ok(const Json &payload) { return FakeReply::envelope(QStringLiteral("00"), QString(), payload); }

// Runs the real list controller between a scripted server and recording doubles for toasts, log
// and sound. Tests script replies, drive list(), then wait for a visible effect before they
// compare. The presenter is handed over by address, so TearDown detaches it before the members are
// destroyed.
struct TakeAwayListLogicTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    LogCapture log;
    FakeAudio *audio = nullptr;

    void SetUp() override
    {
        PipelineTest::SetUp();
        Messages::install();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        FeatureStage::install("takeaway");
        AppToast::setPresenter(&toasts);
        audio = &FakeAudio::install();
        DeviceInfoUtil::instance().osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        // Defaults for tests that script nothing: an empty list, no counts and a detail for B0. A
        // test replaces them with setReply(), or queues replies in order with enqueueReply().
        server.setReply(kList, ok(page(0, 0, 0)));
        server.setReply(kCounts, ok({{"rows", Json::array()}}));
        server.setReply(kDetail, ok({{"detail", {{"busiOrderId", "B0"}}}}));
        // Comes last, so that the replies, the toast presenter and the audio output are in place
        // for whatever the controller does from here on.
        ControllerRegistry::instance().put(QString::fromLatin1(TakeAwayListLogic::typeName), QString(), kOwner);
    }
    void TearDown() override
    {
        // The controllers go while the presenter and the server are still there for them.
        ControllerRegistry::instance().releaseOwner(kOwner);
        ControllerRegistry::instance().releaseOwner(ControllerRegistry::appOwner);
        AppToast::setPresenter(nullptr);
        PipelineTest::TearDown();
    }
    // Dereferences without a check, so it is valid only between the put in SetUp and the release
    // in TearDown.
    static TakeAwayListLogic &list() { return *TakeAwayListLogic::to(); }
    // Not part of SetUp, because a test below checks that takeaway codes leave the list alone when
    // there is no detail controller. Tests that expect a push to reload the list call this first.
    static void putDetail()
    {
        ControllerRegistry::instance().put(QString::fromLatin1(TakeAwayDetailLogic::typeName), QString(), kOwner);
    }
    // Bodies come in the order captured, so first() is the oldest since the last clearRequests().
    // A body that is not JSON throws and fails the test.
    QList<Json> listBodies() const
    {
        QList<Json> out;
        for (const CapturedRequest &r : server.requestsTo(kList))
            out << Json::parse(r.body.toStdString());
        return out;
    }
    // Also true when no load has begun. After a call that starts a load without being awaited,
    // wait for its request first, or this returns too early.
    bool settled() { return until([&] { return !list().refreshControl()->busy(); }); }
    // The default B9 is in none of the short pages used by the push tests, so it stands for an
    // order that is not on screen.
    static MqttOrderContent order(const char *code, const char *orderId = "B9")
    {
        MqttOrderContent content;
        content.code = QString::fromLatin1(code);
        content.busiOrderId = QString::fromLatin1(orderId);
        return content;
    }
    static MqttEntity push(const char *code, const char *orderId = "B9")
    {
        return MqttEntity(TopicApis::takeoutTopic(), order(code, orderId));
    }
    // Lets the posted steps of a push run (the bus, the voice queue).
    static void settle()
    {
        // One posted step may post the next, hence many passes. processEvents() does not wait for
        // events still to come, so use until() for replies and settle() before checking that
        // nothing more happened.
        for (int i = 0; i < 30; ++i)
            QCoreApplication::processEvents();
    }
};

// Each tab sends its status; only the history tab ("all states") sends the range, and an empty
// platform filter is sent as none. A refresh selects the first row and has the detail load it.
TEST_F(TakeAwayListLogicTest, TheRequestCarriesTheTabsFilters)
{
    server.setReply(kList, ok(page(0, 3, 3)));
    // The row for status 4 has no "num", and the 9 of status 6 must turn up in none of the five
    // counts checked below.
    server.setReply(kCounts, ok({{"rows",
                                  {{{"status", "0"}, {"num", 3}},
                                   {{"status", "1"}, {"num", 2}},
                                   {{"status", "3"}, {"num", 1}},
                                   {{"status", "4"}},
                                   {{"status", "6"}, {"num", 9}},
                                   {{"status", "8"}, {"num", 7}}}}}));
    QCoro::waitFor(list().fetchApi(true, true));
    // The counts have their own reply, which need not have landed when the list's has.
    ASSERT_TRUE(until([&] { return list().pendingCount() == 3; }));
    EXPECT_EQ(list().toBeServedCount(), 2);
    EXPECT_EQ(list().toDeliverCount(), 1);
    EXPECT_EQ(list().deliveringCount(), 0);
    EXPECT_EQ(list().refundCount(), 7);
    EXPECT_EQ(list().selectedOrderId(), QStringLiteral("B0"));
    // The list, the counts and the detail make three. The wait also guarantees an entry for
    // first() on the next line.
    ASSERT_TRUE(server.waitForRequests(3)) << "the detail of the selected order";
    EXPECT_EQ(Json::parse(server.requestsTo(kDetail).first().body.toStdString())["goodOrderNo"], "B0");

    struct Case {
        const char *status;
        const char *platform;
        bool sendsRange;
    };
    // The start and end times are set in all four cases, yet only the empty status may send them.
    // Status "7" with platform "4", for instance, sends null times and a "type", while status "1"
    // with no platform sends null for all three.
    const Case cases[] = {{"1", "", false}, {"7", "4", false}, {"6", "", false}, {"", "2", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        // Makes listBodies().first() this case's request, not the previous one's.
        server.clearRequests();
        list().setStatus(QString::fromLatin1(c.status));
        list().setStarTimeStr(QStringLiteral("2026-12-01 00:00:00"));
        list().setPlatformType(QString::fromLatin1(c.platform));
        // This call starts the load, so the status, start time and platform have to be set before
        // it.
        list().updateEndTime(QStringLiteral("2026-12-01 23:59:59"));
        ASSERT_TRUE(until([&] { return !listBodies().isEmpty(); }));
        ASSERT_TRUE(settled());
        const Json body = listBodies().first();
        EXPECT_EQ(body["status"], c.status);
        EXPECT_EQ(body["limit"], 20);
        EXPECT_EQ(body["offset"], 0);
        EXPECT_EQ(body["refundStatus"], "");
        EXPECT_EQ(body["startTime"].is_null(), !c.sendsRange);
        EXPECT_EQ(body["endTime"].is_null(), !c.sendsRange);
        if (c.sendsRange) {
            EXPECT_EQ(body["endTime"], "2026-12-01 23:59:59");
        }
        EXPECT_EQ(body["type"].is_null(), QByteArray(c.platform).isEmpty());
    }
    // The displayed range swaps dashes for slashes and drops the seconds: 23:59:59 shows as 23:59.
    EXPECT_EQ(list().getSelectTime(), QStringLiteral("2026/12/01 00:00~2026/12/01 23:59"));
}

// An end before the start toasts and sends neither request; an empty range passes. The tab reset
// clears search, range, quick range, selection and platform.
TEST_F(TakeAwayListLogicTest, TheRangeCheckAndTheTabReset)
{
    list().setStatus(QString());
    list().setStarTimeStr(QStringLiteral("2026-12-01 10:00:00"));
    // One second before the start, the smallest difference the format can express.
    list().updateEndTime(QStringLiteral("2026-12-01 09:59:59"));
    // Gives a wrongly started request the chance to show up before the count is compared with
    // zero.
    settle();
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("endTimeCannotBeEarlierThanBeginTime")});

    server.setReply(kList, ok(page(0, 2, 2)));
    // Fills the fields with values that differ from their reset state, so the checks below can
    // tell that resetData() cleared them.
    list().setSearchText(QStringLiteral("138"));
    list().setPlatformType(QStringLiteral("1"));
    list().setDayIndex(3);
    list().resetData();
    // Both ends are empty now, which must count as valid or the history tab could not load without
    // a range.
    EXPECT_TRUE(list().dataValidity());
    EXPECT_EQ(list().getSelectTime(), QString());
    EXPECT_EQ(list().searchText(), QString());
    EXPECT_EQ(list().platformType(), QString());
    EXPECT_EQ(list().dayIndex(), 0);
    QCoro::waitFor(list().fetchApi(true));
    ASSERT_TRUE(settled());
    const Json body = listBodies().first();
    // resetData() left the empty history status alone, so the range is still sent, as an empty
    // string. The other tabs send null here, and an empty platform is null on this tab too.
    EXPECT_EQ(body["startTime"], "");
    EXPECT_EQ(body["orderOrPhone"], "");
    EXPECT_TRUE(body["type"].is_null());
    // The fetch has just selected a row, so this second reset is the one that tests clearing the
    // selection.
    list().resetData();
    EXPECT_EQ(list().selectedOrderId(), QString());
}

// Pages at 0 and 20; a next page keeps the selection, a failure steps back; a refresh selects the
// first row again; an empty reply selects none.
TEST_F(TakeAwayListLogicTest, PagingAndSelection)
{
    // Queued replies are used up one per request, so their order is the script: two full pages, a
    // failure, the last five rows, then an empty list.
    server.enqueueReply(kList, ok(page(0, 20, 45)));
    server.enqueueReply(kList, ok(page(20, 20, 45)));
    server.enqueueReply(kList, FakeReply::withStatus(500));
    server.enqueueReply(kList, ok(page(40, 5, 45)));
    server.enqueueReply(kList, ok(page(0, 0, 0)));
    QCoro::waitFor(list().fetchApi(true));
    // Row 4 is B4. It differs from the first row, so a next page that selected afresh would be
    // noticed.
    list().selectRow(4);
    QCoro::waitFor(list().fetchApi(false));
    EXPECT_EQ(list().rowCount(), 40);
    EXPECT_EQ(list().selectedOrderId(), QStringLiteral("B4"));
    // Gets the 500. The 40 rows stay, and the page has to step back so that the next call asks for
    // offset 40 again and not 60.
    QCoro::waitFor(list().fetchApi(false));
    EXPECT_EQ(list().rowCount(), 40);
    QCoro::waitFor(list().fetchApi(false));
    EXPECT_EQ(list().rowCount(), 45);
    // Collected before the closing refresh, which would add another 0 to the list.
    QList<qint64> offsets;
    for (const Json &b : listBodies())
        offsets << b["offset"].get<qint64>();
    EXPECT_EQ(offsets, (QList<qint64>{0, 20, 40, 40}));
    QCoro::waitFor(list().fetchApi(true));
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_EQ(list().selectedOrderId(), QString());
}

// A slow reply of the previous tab is dropped once the tab changed; the new tab's reply lands.
TEST_F(TakeAwayListLogicTest, ASlowReplyOfThePreviousTabDoesNotLand)
{
    // Rows B100 to B102 share no id with the new tab's B0 and B1, and 3 rows differ from 2, so a
    // late landing would show in both checks.
    server.enqueueReply(kList, FakeReply::held(ok(page(100, 3, 3))));
    server.enqueueReply(kList, ok(page(0, 2, 2)));
    // Started without waiting: a wait for fetchApi() would not end while the server holds the
    // reply.
    list().load(true);
    // The old tab's request must have taken the held reply before the tab changes; otherwise the
    // new tab's request could take it.
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    list().resetData();
    list().setStatus(QStringLiteral("1"));
    QCoro::waitFor(list().fetchApi(true));
    EXPECT_EQ(list().selectedOrderId(), QStringLiteral("B0"));
    server.releaseHeld();
    // The log line proves that the late reply was handled. Without this wait the checks below
    // could pass before it arrived.
    ASSERT_TRUE(until([&] { return !log.matching(QStringLiteral("stale reply")).isEmpty(); }));
    EXPECT_EQ(list().rowCount(), 2);
    EXPECT_EQ(list().selectedOrderId(), QStringLiteral("B0"));
}

// New orders: the line and the platform's announcement; the pending tab reloads page one, another
// tab only loses its selection. Status changes of the selected order reload the current tab.
TEST_F(TakeAwayListLogicTest, PushesAnnounceAndReload)
{
    // Without the detail controller the pushes would announce but leave the list alone.
    putDetail();
    server.setReply(kList, ok(page(0, 2, 2)));
    QCoro::waitFor(list().fetchApi(true));
    ASSERT_TRUE(settled());
    // The first load's request and log lines must go, since the checks below count exactly one of
    // each.
    server.clearRequests();
    log.clear();

    list().receivePush(push("elemeNewOrder"));
    // The announcement and the reload finish independently, so both are waited for together.
    ASSERT_TRUE(until([&] { return audio->played.size() == 1 && listBodies().size() == 1; }));
    EXPECT_EQ(audio->played.first(), QStringList{QStringLiteral("eleme")});
    EXPECT_EQ(listBodies().first()["offset"], 0);
    EXPECT_EQ(log.matching(QStringLiteral("takeoutTopic: elemeNewOrder, 已接收到饿了么新订单，调起饿了么语音播报")).size(), 1);
    EXPECT_EQ(log.matching(QStringLiteral("已监听到外卖订单状态推送 \", content: \"") + TopicApis::takeoutTopic()).size(), 1);
    ASSERT_TRUE(settled());

    list().resetData();
    list().setStatus(QStringLiteral("1"));
    QCoro::waitFor(list().fetchApi(true));
    ASSERT_TRUE(settled());
    ASSERT_EQ(list().selectedOrderId(), QStringLiteral("B0"));
    server.clearRequests();
    list().receivePush(push("JDNewOrder"));
    ASSERT_TRUE(until([&] { return audio->played.size() == 2; }));
    // The next two checks are about what the push did or did not do to the list, so its posted
    // steps have to run first.
    settle();
    EXPECT_EQ(list().selectedOrderId(), QString());
    EXPECT_TRUE(listBodies().isEmpty()) << "the toBeServed tab is not reloaded by a new order";

    // Nothing is selected at this point, and B1 is not the first row. The reload keeps status "1"
    // and selects B0 again, as a refresh does.
    list().receivePush(push("douyinCancel", "B1"));
    ASSERT_TRUE(until([&] { return audio->played.size() == 3 && listBodies().size() == 1; }));
    EXPECT_EQ(audio->played.last(), QStringList{QStringLiteral("douyin_order_cancel")});
    EXPECT_EQ(listBodies().first()["status"], "1");
    EXPECT_EQ(log.matching(QStringLiteral("takeoutTopic:douyinCancel, 已接收到取消抖音订单")).size(), 1);
    ASSERT_TRUE(settled());
    EXPECT_EQ(list().selectedOrderId(), QStringLiteral("B0"));
}

// The announcement of every code with one, and none for the others; the switch off logs its line.
TEST_F(TakeAwayListLogicTest, TheCodeTableDecidesTheAnnouncement)
{
    struct Case {
        const char *code;
        const char *clip; // nullptr: nothing
    };
    // Similar codes differ by platform: JDCancelRefund plays the refund clip, while
    // douyinCancelRefund and elemeCancelRefund play nothing. An unknown code is silent too.
    const Case cases[] = {{"meituanNewOrder", "meituan"},     {"douyinAcceptOrder", "douyin"},
                          {"deliveryOrder", "ziyingwaimai"},  {"JDCancelRefund", "jd_order_refund"},
                          {"elemeRefund", "eleme_order_refund"}, {"douyinCancelRefund", nullptr},
                          {"elemeCancelRefund", nullptr},     {"meituanDeliverAccept", nullptr},
                          {"somethingElse", nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        audio->played.clear();
        // An announcement after the case's own shows that the case played nothing.
        QCoro::waitFor(list().refreshTakeaway(order(c.code)));
        // JDRefund has a clip of its own, so for a silent code the expected list is that clip
        // alone. For JDCancelRefund it is the same clip twice.
        QCoro::waitFor(list().refreshTakeaway(order("JDRefund")));
        QList<QStringList> expected;
        if (c.clip)
            expected << QStringList{QString::fromLatin1(c.clip)};
        expected << QStringList{QStringLiteral("jd_order_refund")};
        // Waits with >= so that one clip too many does not run into the timeout; after settle()
        // the exact comparison reports it.
        ASSERT_TRUE(until([&] { return audio->played.size() >= expected.size(); }));
        settle();
        EXPECT_EQ(audio->played, expected);
    }
    // Pins the size of the code table, so a code added or removed fails here and the cases above
    // get looked at again.
    EXPECT_EQ(TakeawayPushCodes::all.size(), 27u);
    EXPECT_TRUE(server.requests().isEmpty()) << "no detail controller: no list is touched";

    putDetail();
    settle();
    // Waited for, so that the setting is stored before the pushes read it.
    ASSERT_TRUE(QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::orderSourceVoicePlaySwitch), false)));
    audio->played.clear();
    log.clear();
    list().receivePush(push("meituanNewOrder"));
    list().receivePush(push("meituanRefund"));
    // The line must appear once per push, for a new order and for a refund alike. It also shows
    // that both got as far as the announcement, so the empty `played` below means silence and not
    // delay.
    ASSERT_TRUE(until([&] { return log.matching(QStringLiteral("订单播报开关未开启")).size() == 2; }));
    ASSERT_TRUE(until([&] { return listBodies().size() >= 2; })) << "both reload the pending tab";
    settle();
    EXPECT_TRUE(audio->played.isEmpty());
    // Switches the setting back on, so that the stored value does not carry over.
    ASSERT_TRUE(QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::orderSourceVoicePlaySwitch), true)));
}

// A push of another kind logs its catch line and does nothing else; other topics are ignored.
TEST_F(TakeAwayListLogicTest, AWrongContentLogsItsLine)
{
    // The first push has the right topic with a bare JSON object for content; the second has valid
    // content on another topic. The arrival line is therefore expected once, from the first,
    // followed by its catch line.
    list().receivePush(MqttEntity(TopicApis::takeoutTopic(), MqttJson::Json::object()));
    list().receivePush(MqttEntity(TopicApis::goodsTopic(), MqttOrderContent()));
    EXPECT_EQ(log.matching(QStringLiteral("topicApis:takeoutTopic: ")).size(), 1);
    EXPECT_EQ(log.matching(QStringLiteral("已监听到外卖订单状态推送")).size(), 1);
    settle();
    EXPECT_TRUE(audio->played.isEmpty());
}

// The text forms the logs write: every platform of a food-ready code, and the state filter's
// options in their order with their codes and names.
TEST(TakeawayTextForms, PlatformsAndStateFilterOptions)
{
    // There is no fixture here, so the test installs the messages itself and sets the locale,
    // because the labels below are compared in Chinese.
    Messages::install();
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    const struct { DeliveryType type; const char *text; } platforms[] = {
        {DeliveryType::meiTuan, "DeliveryType.meiTuan"}, {DeliveryType::elme, "DeliveryType.elme"},
        {DeliveryType::douYin, "DeliveryType.douYin"}, {DeliveryType::jd, "DeliveryType.jd"}};
    for (const auto &c : platforms)
        EXPECT_EQ(TakeawayTextForms::toString(c.type), QString::fromLatin1(c.text));

    QStringList options;
    // Walks the table in its own order, which is not numeric: the codes come out as 3, 2, 4, 1.
    // Reordering the table would break the comparison.
    for (const OrderStateType type : OrderStateTypes::all) {
        SelectedItemInfo option;
        option.areaId = QString(OrderStateTypes::code(type));
        option.name = Messages::text(OrderStateTypes::labelKey(type));
        option.selected = false;
        options << TakeawayTextForms::toString(option);
    }
    EXPECT_EQ(options, (QStringList{QStringLiteral("SelectedItemInfo{id: 3, name: 已支付, selected: false}"),
                                    QStringLiteral("SelectedItemInfo{id: 2, name: 已取消, selected: false}"),
                                    QStringLiteral("SelectedItemInfo{id: 4, name: 已退款, selected: false}"),
                                    QStringLiteral("SelectedItemInfo{id: 1, name: 未支付, selected: false}")}));
    // An option with nothing set prints empty fields and "false", which also pins the default of
    // `selected`.
    SelectedItemInfo blank;
    EXPECT_EQ(TakeawayTextForms::toString(blank), QStringLiteral("SelectedItemInfo{id: , name: , selected: false}"));
}

} // namespace take_away_list_logic_test
