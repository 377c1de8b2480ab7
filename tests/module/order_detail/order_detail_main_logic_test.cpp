// The order records controller against the fake merchant server and the fake clock: the list
// request's body, the paging, the time range check, the search quiet time, stale replies, the
// status presentation and the choices of the filters.
#include "golden_file.h"
#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"
#include "fake_file_dialog_service.h"

#include "intl/messages.h"
#include "module/order_detail/order_detail_codes.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "net/local/sp_manager.h"
#include "net/repository_hooks.h"
#include "pub/entity/codes/order_eat_type.h"
#include "pub/ext/string_ext.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/currency_symbol.h"
#include "pub/res/theme.h"
#include "pub/widget/refresher/j_refresher_control_help.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QRegularExpression>
#include "shared_process.h"

namespace {

using Json = nlohmann::ordered_json;
// Used both to choose the server's replies and to pick the list requests out of the captured ones,
// so the two can't drift apart.
const QString kList = QStringLiteral("shop/tessaryBusi/v1/listCashierOrder");

// A page of `count` rows numbered from `first`, of `total` matching orders.
Json page(int first, int count, int total, bool withRows = true)
{
    Json rows = Json::array();
    // Order numbers follow the offset: page(20, 20, 60) gives NO20 to NO39, which lets a test tell
    // from the selected number which page a row came from.
    for (int i = first; i < first + count; ++i)
        rows.push_back({{"goodOrderNo", "NO" + std::to_string(i)}, {"status", "3"}, {"orderAmount", "1200"}});
    // The total is independent of the number of rows sent, so a page of 20 can claim 60 matching
    // orders. It appears twice: as the summary's orderNum and as the list's total.
    Json payload = {{"detail", {{"orderNum", total}, {"totalAmt", "12.00"}}}, {"total", total}};
    // Leaves the key out altogether, which is a different reply from one with an empty array.
    if (withRows)
        payload["rows"] = rows;
    return payload;
}

// Common ground of the order record tests: a controller, its toasts and a temporary home on top of
// the pipeline's fake server and clock. The controller is not made in SetUp, because some tests
// must first fill the payment list or set a shop flag.
struct OrderRecordsTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    std::unique_ptr<OrderDetailMainLogic> logic;

    void SetUp() override
    {
        PipelineTest::SetUp();
        // The settings store is asynchronous to open, so it is awaited here, before a controller
        // is made that reads its stored layout.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        // Gives the repositories a logged-in shop; its id "S1" turns up again in the export body.
        RepositoryHooks::instance().loginResponse = []() -> std::optional<LoginResponseEntity> {
            LoginResponseEntity login;
            login.shopId = QStringLiteral("S1");
            return login;
        };
        // Standing reply for list requests that have no queued one, so tests that look just at the
        // requests need no setup of their own.
        server.setReply(kList, FakeReply::envelope(QStringLiteral("00"), QString(), page(0, 0, 0)));
    }
    void TearDown() override
    {
        // The controller goes first, while the hook, the server and the clock it works with are
        // still there.
        logic.reset();
        // The hook sits in a process-wide singleton, so it has to be emptied for the cases that
        // run later in the same process.
        RepositoryHooks::instance().loginResponse = {};
        PipelineTest::TearDown();
    }
    // Replaces the controller of an earlier call. The new one is constructed before the assignment
    // destroys the old, so both exist for a moment; references to the old one are invalid
    // afterwards.
    OrderDetailMainLogic &make()
    {
        logic = std::make_unique<OrderDetailMainLogic>();
        return *logic;
    }
    // Runs the fetch to its end, so the state can be checked right after the call. It must not be
    // used for a held reply, since it would wait for that reply.
    void load(bool refresh) { QCoro::waitFor(logic->fetchApi(refresh)); }
    // The captured list requests in order of arrival, parsed anew on each call. The ordered Json
    // type keeps the keys as they were sent, and server.clearRequests() makes the next request the
    // first again.
    QList<Json> bodies() const
    {
        QList<Json> out;
        for (const CapturedRequest &r : server.requestsTo(kList))
            out << Json::parse(r.body.toStdString());
        return out;
    }
    // A null argument leaves the field unset, which is not the same as an empty text. The method
    // is appended to a list shared by the process, so the caller clears it first.
    static void addPayment(const char *id, const char *name)
    {
        auto method = std::make_shared<PayTypeInfo>();
        if (id)
            method->id = QString::fromUtf8(id);
        if (name)
            method->paymentName = QString::fromUtf8(name);
        CommonDataManager::instance().shopPaymentList()->append(method);
    }
};

// A fresh controller asks for today's whole day on the dine-in tab with every filter open; the
// pick-up tab with the "paid" status tab and one payment name sends the body of the golden file.
TEST_F(OrderRecordsTest, TheListRequestCarriesTheFiltersInOrder)
{
    make();
    load(true);
    ASSERT_EQ(bodies().size(), 1);
    const Json fresh = bodies().first();
    // The expected day comes from the fixture's clock and not from the system's, so the check
    // doesn't depend on when the test runs.
    const std::string today = clock.now().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    EXPECT_EQ(fresh["beginTime"], today + " 00:00:00");
    EXPECT_EQ(fresh["endTime"], today + " 23:59:59");
    // Open filters differ in form: statuses and sources are sent as empty arrays, the query type
    // as null.
    EXPECT_EQ(fresh["orderStatus"], Json::array());
    EXPECT_EQ(fresh["showOrderSourceList"], Json::array());
    EXPECT_EQ(fresh["eatType"], Json({"1", "5"}));
    EXPECT_TRUE(fresh["queryType"].is_null());
    EXPECT_EQ(fresh["queryTimeType"], "1");

    // None of the changes up to the explicit fetch sends a request: orderStatus and queryType are
    // plain fields, and the reload planned by setShortCode waits on the fake clock, which is not
    // advanced here. The count of four requests below rests on this.
    logic->setEatType(OrderEatTypes::ziQuDingDanList);
    logic->orderStatus = {QStringLiteral("3")};
    logic->setStarAndEndTime(QStringLiteral("2026-12-01 00:00:00"), QStringLiteral("2026-12-15 23:59:59"));
    logic->queryType = QStringLiteral("2");
    logic->setShortCode(QStringLiteral("  A7 "));
    QCoro::waitFor(logic->fetchApi(true));
    // The pick-up tab sends no source list, whatever was chosen on the dine-in tab.
    logic->setEatType(OrderEatTypes::tangShiDingDanList);
    logic->setSourceAndPaymentName({QStringLiteral("微信")}, {QStringLiteral("1"), QStringLiteral("0")});
    // Choosing sources and payments starts a reload by itself. Both its request and its reply are
    // awaited, so it is surely the third body and is finished before the tab changes again.
    ASSERT_TRUE(server.waitForRequests(3));
    ASSERT_TRUE(until([&] { return !logic->refresherHelp()->busy(); }));
    logic->setEatType(OrderEatTypes::ziQuDingDanList);
    load(true);
    const QList<Json> all = bodies();
    ASSERT_EQ(all.size(), 4);
    // Index 1 is the first pick-up request and index 2 the dine-in reload. The choice of "1" and
    // "0" shrinks to "0" there, because "0" already stands for all sources.
    EXPECT_TRUE(all.at(1)["showOrderSourceList"].is_null());
    EXPECT_EQ(all.at(2)["showOrderSourceList"], Json({"0"})) << "all sources together with others";
    // The whole body is compared as text indented by two, and the keys keep the order in which
    // they were sent, so a field that is added, dropped or moved needs a new golden file.
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("module/order_detail/list_pick_up_paid.json"),
                                    QString::fromStdString(all.at(3).dump(2))));
}

// Pages are asked for at 0, 20 and 40; a failed third page steps back so that the next try asks
// for it again. A next page keeps the selection; a refresh without rows clears list and selection
// and still ends the indicator.
TEST_F(OrderRecordsTest, PagingAppendsStepsBackAndKeepsTheSelection)
{
    make();
    // Replies are queued one per request: rows 0 to 19, rows 20 to 39, a server error, then rows
    // 40 to 59 for the repeated try.
    server.enqueueReply(kList, FakeReply::envelope(QStringLiteral("00"), QString(), page(0, 20, 60)));
    server.enqueueReply(kList, FakeReply::envelope(QStringLiteral("00"), QString(), page(20, 20, 60)));
    server.enqueueReply(kList, FakeReply::withStatus(500));
    server.enqueueReply(kList, FakeReply::envelope(QStringLiteral("00"), QString(), page(40, 20, 60)));
    load(true);
    EXPECT_EQ(logic->selectedOrderNo(), QStringLiteral("NO0"));
    load(false);
    EXPECT_EQ(logic->rowCount(), 40);
    EXPECT_EQ(logic->selectedOrderNo(), QStringLiteral("NO0"));
    // This request asks at offset 40 and fails, so the offset must fall back to 20. Otherwise the
    // next call would ask at 60 and leave out the rows 40 to 59.
    load(false);
    EXPECT_EQ(logic->rowCount(), 40) << "a failed page leaves the rows";
    EXPECT_FALSE(logic->refresherHelp()->busy());
    load(false);
    // The repeated 40 is the proof of the step back; the row count alone would not show which
    // offset was asked for.
    QList<qint64> offsets;
    for (const Json &b : bodies()) {
        offsets << b["offset"].get<qint64>();
        EXPECT_EQ(b["limit"], 20);
    }
    EXPECT_EQ(offsets, (QList<qint64>{0, 20, 40, 40}));
    EXPECT_EQ(logic->rowCount(), 60);
    EXPECT_FALSE(logic->refresherHelp()->busy());
    ASSERT_TRUE(logic->summary());
    EXPECT_EQ(logic->summary()->orderNum, 60);

    server.enqueueReply(kList, FakeReply::envelope(QStringLiteral("00"), QString(), page(0, 0, 0, false)));
    // Starts the pull indicator as a user's pull would, so the last check looks at an indicator
    // that was really running.
    logic->refresherHelp()->beginRefresh();
    load(true);
    EXPECT_EQ(logic->rowCount(), 0);
    EXPECT_TRUE(logic->selectedOrderNo().isEmpty());
    EXPECT_FALSE(logic->selectedOrder());
    EXPECT_FALSE(logic->refresherHelp()->refreshing()) << "a reply without rows ends the pull";
}

// An end before the start sends nothing and says so; equal times are a valid range.
TEST_F(OrderRecordsTest, AnEndBeforeTheStartSendsNothing)
{
    make();
    // The end is one second too early, the smallest wrong range at this precision.
    logic->setStarAndEndTime(QStringLiteral("2026-12-15 10:00:00"), QStringLiteral("2026-12-15 09:59:59"));
    load(true);
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("endTimeCannotBeEarlierThanBeginTime")});
    // The refused load leaves the paging where it was and doesn't stay busy, so the corrected
    // range below can be loaded at once.
    EXPECT_EQ(logic->refresherHelp()->offset(), 0);
    EXPECT_FALSE(logic->refresherHelp()->busy());
    logic->setStarAndEndTime(QStringLiteral("2026-12-15 10:00:00"), QStringLiteral("2026-12-15 10:00:00"));
    load(true);
    EXPECT_EQ(server.requestCount(), 1);
}

// Typing "A7" with 100 ms between the keys reloads once, a second after the last key; a refund's
// reload waits its moment; a reply to
// an earlier first page that comes after a newer one is dropped.
TEST_F(OrderRecordsTest, SearchWaitsForQuietAndStaleRepliesAreDropped)
{
    make();
    logic->setShortCode(QStringLiteral("A"));
    clock.advance(100);
    logic->setShortCode(QStringLiteral("A7"));
    // 999 ms after the second key are 1099 ms after the first. A timer still running from "A"
    // would have fired by now, so no request means that the second key restarted the wait.
    clock.advance(999);
    EXPECT_EQ(server.requestCount(), 0);
    // Advancing the clock just makes the timer due. The request then travels to the test server,
    // so it has to be awaited.
    clock.advance(1);
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(bodies().first()["shortCode"], "A7");
    ASSERT_TRUE(until([&] { return !logic->refresherHelp()->busy(); }));
    // Well past another quiet time nothing more is sent, so no timer of the first key is left
    // over.
    clock.advance(5000);
    EXPECT_EQ(server.requestCount(), 1);
    // After a refund the first page comes back a moment later.
    logic->refreshData();
    // The delay is read from the class, so the test follows a changed value: nothing one
    // millisecond before it, the reload exactly at it.
    clock.advance(OrderDetailMainLogic::refreshDelayMs - 1);
    EXPECT_EQ(server.requestCount(), 1);
    clock.advance(1);
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(until([&] { return !logic->refresherHelp()->busy(); }));

    server.clearRequests();
    // The older request gets the withheld page with NO100 to NO102, the newer one the page with
    // NO0 and NO1. If the late reply were applied, there would be three rows and NO100 would be
    // selected.
    server.enqueueReply(kList, FakeReply::held(FakeReply::envelope(QStringLiteral("00"), QString(), page(100, 3, 3))));
    server.enqueueReply(kList, FakeReply::envelope(QStringLiteral("00"), QString(), page(0, 2, 2)));
    // Only starts the load. Waiting for it here would not end, as its reply is withheld until the
    // release further down.
    logic->load(true);
    // The second load may start only when the server holds the first request; otherwise the queued
    // replies could go to the wrong requests.
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    load(true);
    EXPECT_EQ(logic->selectedOrderNo(), QStringLiteral("NO0"));
    server.releaseHeld();
    ASSERT_TRUE(until([&] { return !logic->refresherHelp()->busy(); }));
    EXPECT_EQ(logic->rowCount(), 2);
    EXPECT_EQ(logic->selectedOrderNo(), QStringLiteral("NO0"));
}

// The status presentation by exact code.
TEST_F(OrderRecordsTest, StatusPresentationTable)
{
    struct Case {
        std::optional<QString> status;
        const char *label;
        QColor background;
        QColor text;
        const char *stamp;
    };
    // An absent and an empty status look the same, while an unlisted code such as "7" has the same
    // label on other greys. " 3" falls under the unlisted ones, which shows that codes are not
    // trimmed.
    const QList<Case> cases = {
        {std::nullopt, "unknown", QColor::fromRgba(0xFFE2E2E2), QColor::fromRgba(0xFF333333), ""},
        {QString(), "unknown", QColor::fromRgba(0xFFE2E2E2), QColor::fromRgba(0xFF333333), ""},
        {QStringLiteral("0"), "unpaid", QColor::fromRgba(0xFFFEF9F9), QColor::fromRgba(0xFFEF4F39),
         "order_not_settled_label_icon.png"},
        {QStringLiteral("1"), "unpaid", QColor::fromRgba(0xFFFEF9F9), QColor::fromRgba(0xFFEF4F39),
         "order_not_settled_label_icon.png"},
        {QStringLiteral("2"), "cancelled", QColor::fromRgba(0xFFFCFCFD), QColor::fromRgba(0xFFA1B4CB),
         "order_cancelled_label_icon.png"},
        {QStringLiteral("3"), "paid", QColor::fromRgba(0xFFF7FDFC), QColor::fromRgba(0xFF05CDAA),
         "order_settled_label_icon.png"},
        {QStringLiteral("4"), "refunded", QColor::fromRgba(0xFFFFFBF9), QColor::fromRgba(0xFFFF8E3D),
         "order_refunded_label_icon.png"},
        {QStringLiteral("5"), "delivered", QColor::fromRgba(0xFF333333), QColor::fromRgba(0xFFE2E2E2),
         "order_not_settled_label_icon.png"},
        {QStringLiteral("6"), "completed", QColor::fromRgba(0xFF333333), QColor::fromRgba(0xFFE2E2E2),
         "yiwancheng_status_icon.png"},
        {QStringLiteral("7"), "unknown", QColor::fromRgba(0xFFDDDDDD), QColor::fromRgba(0xFF474747), ""},
        {QStringLiteral(" 3"), "unknown", QColor::fromRgba(0xFFDDDDDD), QColor::fromRgba(0xFF474747), ""},
    };
    for (const Case &c : cases) {
        const OrderStateInfo info = OrderDetailMainLogic::getOrderState(c.status);
        SCOPED_TRACE(c.status.value_or(QStringLiteral("null")).toStdString());
        EXPECT_EQ(info.label, Messages::text(c.label));
        // The colours are compared by their rgba values, since QColor's own equality also
        // distinguishes how a colour was specified.
        EXPECT_EQ(info.backgroundColor.rgba(), c.background.rgba());
        EXPECT_EQ(info.textColor.rgba(), c.text.rgba());
        EXPECT_EQ(info.stampIcon, QString::fromLatin1(c.stamp));
    }
}

// The filter choices: service types, payment methods (those without id or name left out), states
// in their order; the sources only on the dine-in tab, "a" last; a shop abroad has no business
// date among its time types.
TEST_F(OrderRecordsTest, ChoicesAndCaptions)
{
    // The payment list is shared by the process and may hold entries of earlier cases.
    CommonDataManager::instance().shopPaymentList()->clear();
    addPayment("P1", "现金");
    addPayment(nullptr, "无编号");
    addPayment("P3", nullptr);
    addPayment("P4", "微信");
    make();
    // Collects the ids and checks on the way that nothing is preselected. An unset flag counts as
    // selected here and fails, and an unset id shows up as an empty text in the comparison.
    const auto ids = [](const QList<SelectedItemInfo> &items) {
        QStringList out;
        for (const SelectedItemInfo &i : items) {
            out << i.areaId.value_or(QString());
            EXPECT_FALSE(i.selected.value_or(true));
        }
        return out;
    };
    EXPECT_EQ(ids(logic->serviceTypeItems), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(ids(logic->paymentItems), (QStringList{"P1", "P4"}));
    EXPECT_EQ(ids(logic->orderStateItems), (QStringList{"3", "2", "4", "1"}));
    EXPECT_EQ(ids(logic->orderSourceList()), (QStringList{"0", "1", "2", "3", "a"}));
    EXPECT_EQ(logic->orderSourceList().last().name, Messages::text("tessary_zizhi"));
    logic->setEatType(OrderEatTypes::waiMaiDingDanList);
    EXPECT_TRUE(logic->orderSourceList().isEmpty());
    EXPECT_FALSE(logic->isDineInTab());
    // An equal list that is not the tab's own object is no tab.
    const QStringList lookalike = OrderEatTypes::tangShiDingDanList;
    logic->setEatType(lookalike);
    EXPECT_FALSE(logic->isDineInTab());
    EXPECT_EQ(logic->dineInTimeTypeNames().size(), 3);
    EXPECT_EQ(logic->timeTypeNames().size(), 2);

    // Set before the new controller is made. The business date then drops out of both menus:
    // dine-in goes from three names to two, the other tabs from two to one.
    ShopManager::instance().isNotBeiJinZoneTime = true;
    make();
    EXPECT_EQ(logic->dineInTimeTypeNames(), (QStringList{Messages::text("orderTime"), Messages::text("checkout_time")}));
    EXPECT_EQ(logic->timeTypeNames(), QStringList{Messages::text("orderTime")});
    // The flag belongs to a singleton, so it is put back for the cases that follow in the same
    // process.
    ShopManager::instance().isNotBeiJinZoneTime = false;
}

// After "reset" every filter is back: all six status codes on the "all" tab, no query type, the
// order time, today's whole day, one reload; the search text that was cleared reloads once more
// when its quiet second is over.
TEST_F(OrderRecordsTest, ResetReturnsTheFiltersAndReloads)
{
    make();
    EXPECT_TRUE(logic->orderStatus.isEmpty()) << "no status tab touched yet";
    logic->changeQueryType(3);
    EXPECT_EQ(logic->queryType, QStringLiteral("3"));
    // The menu index is turned into a code first: index 2 on the dine-in tab is code 3.
    logic->changequeryTimeType(logic->timeTypeCodeAt(2));
    EXPECT_EQ(logic->queryTimeType, QStringLiteral("3"));
    // The tab index is not the code: tab 3 stands for status "4".
    logic->changeOrderState(3, false);
    EXPECT_EQ(logic->orderStatus, QStringList{QStringLiteral("4")});
    logic->changeOrderState(7, false);
    EXPECT_EQ(logic->orderStatus, QStringList{QStringLiteral("4")}) << "a tab outside the five keeps the codes";
    // Leaves the status tab away from 0, so the index check after the reset has something to
    // prove.
    logic->changeOrderState(2, false);
    logic->setStarAndEndTime(QStringLiteral("2026-12-01 00:00:00"), QStringLiteral("2026-12-02 00:00:00"));
    logic->setShortCode(QStringLiteral("A7"));
    // Lets the reload of the typed text run and finish before the requests are cleared; otherwise
    // it would mix with those counted after the reset.
    clock.advance(OrderDetailMainLogic::searchQuietMs);
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(until([&] { return !logic->refresherHelp()->busy(); }));
    server.clearRequests();

    logic->resetCondition();
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(until([&] { return !logic->refresherHelp()->busy(); }));
    const Json reset = bodies().first();
    const std::string today = clock.now().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    EXPECT_EQ(reset["beginTime"], today + " 00:00:00");
    EXPECT_EQ(reset["endTime"], today + " 23:59:59");
    // A reset names all six codes, unlike the fresh controller, which sends an empty array because
    // no status tab was touched.
    EXPECT_EQ(reset["orderStatus"], Json({"1", "2", "3", "4", "5", "6"}));
    EXPECT_TRUE(reset["queryType"].is_null());
    EXPECT_EQ(reset["queryTimeType"], "1");
    EXPECT_EQ(reset["shortCode"], "");
    EXPECT_EQ(reset["tel"], "");
    EXPECT_EQ(logic->orderStateIndex(), 0);
    // Clearing the search text starts a new quiet time at the reset. One millisecond before its
    // end there is still just the immediate reload; the second comes with the next millisecond.
    clock.advance(OrderDetailMainLogic::searchQuietMs - 1);
    EXPECT_EQ(server.requestCount(), 1);
    clock.advance(1);
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(until([&] { return !logic->refresherHelp()->busy(); }));
    clock.advance(5 * OrderDetailMainLogic::searchQuietMs);
    EXPECT_EQ(server.requestCount(), 2) << "one more reload for the cleared search text";

    // Without texts to clear, a reset reloads just once.
    server.clearRequests();
    // The search text is already empty, so this reset changes no text and starts no quiet time.
    logic->resetCondition();
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(until([&] { return !logic->refresherHelp()->busy(); }));
    clock.advance(5 * OrderDetailMainLogic::searchQuietMs);
    EXPECT_EQ(server.requestCount(), 1);
}

// The head bar's period, its search hints, the time-type menus by tab and the kept layout.
TEST_F(OrderRecordsTest, PeriodTextHintsTimeMenusAndLayout)
{
    make();
    logic->setStarAndEndTime(QStringLiteral("2025-02-03 08:05:09"), QStringLiteral("2025-03-06 23:59:59"));
    // Year and seconds are cut without rounding: 23:59:59 becomes 23:59.
    EXPECT_EQ(logic->getOrderTime(), QStringLiteral("02/03 08:05~03/06 23:59"));
    // Time type 3 shows whole days with their year and leaves out the time of day.
    logic->changequeryTimeType(3);
    EXPECT_EQ(logic->getOrderTime(), QStringLiteral("2025/02/03~2025/03/06"));

    // No query type gives the general hint, while a code outside "1" to "4" gives an empty text
    // and not the general one.
    const std::pair<std::optional<QString>, QString> hints[] = {
        {std::nullopt, Messages::text("phoneOrderPickupBrand")},
        {QStringLiteral("1"), Messages::text("inputPickupNumber")},
        {QStringLiteral("2"), Messages::text("daYinJiLu_enterOrderNumberHint")},
        {QStringLiteral("3"), Messages::text("inputTableCode")},
        {QStringLiteral("4"), Messages::text("inputBrandCode")},
        {QStringLiteral("5"), QString()},
    };
    for (const auto &[type, hint] : hints)
        EXPECT_EQ(OrderDetailMainLogic::getHintText(type), hint) << type.value_or(QStringLiteral("none")).toStdString();
    // Index 0 clears the query type to no value rather than storing "0", which is what makes the
    // request send null.
    logic->changeQueryType(0);
    EXPECT_FALSE(logic->queryType);

    EXPECT_EQ((QList<int>{logic->timeTypeCodeAt(0), logic->timeTypeCodeAt(1), logic->timeTypeCodeAt(2)}),
              (QList<int>{1, 2, 3}));
    logic->setEatType(OrderEatTypes::waiMaiDingDanList);
    // The takeaway tab has no code 2, so its index 1 means code 3. Code that computes index plus
    // one instead of asking timeTypeCodeAt would pick the wrong time type here.
    EXPECT_EQ((QList<int>{logic->timeTypeCodeAt(0), logic->timeTypeCodeAt(1)}), (QList<int>{1, 3}));

    EXPECT_EQ(logic->orderShowType(), QStringLiteral("0")) << "nothing stored: the table";
    logic->changeShowType();
    EXPECT_EQ(logic->orderShowType(), QStringLiteral("1"));
    // The new layout shows at once but is stored asynchronously. Without this wait the next
    // controller could read the settings before "1" has arrived there.
    ASSERT_TRUE(until([] { return SpManager::getString(QStringLiteral("orderShowType")) == QLatin1String("1"); }));
    make();
    EXPECT_EQ(logic->orderShowType(), QStringLiteral("1")) << "kept for the next page";
    logic->changeShowType();
    EXPECT_EQ(logic->orderShowType(), QStringLiteral("0"));
}

// Adds a scripted file dialog to the order record tests, so an export runs without a window: a
// test sets the answer beforehand and reads the recorded calls afterwards.
struct OrderRecordsExportTest : OrderRecordsTest {
    // Shared between the fixture and the dialog service, so the test can still script and inspect
    // it after handing it over.
    std::shared_ptr<FakeFileDialogService> dialog = std::make_shared<FakeFileDialogService>();
    const QString exportPath = QStringLiteral("shop/tessaryBusi/v1/exportListCashierOrder");
    void SetUp() override
    {
        OrderRecordsTest::SetUp();
        FileDialogService::setService(dialog);
    }
    void TearDown() override
    {
        // The service is set globally, so it is taken back before the rest is torn down; later
        // tests then don't reach this fixture's dialog.
        FileDialogService::setService(nullptr);
        OrderRecordsTest::TearDown();
    }
    // Inside the temporary home, so a download doesn't touch the user's own folders.
    QString target() const { return home.path() + QStringLiteral("/orders.xls"); }
    void exportNow() { QCoro::waitFor(logic->exportListCashierOrder()); }
};

// 31 days to the millisecond are exported, one second more is not; an end before the start is
// refused; the pick-up tab proposes its title with the time; a cancelled dialog sends nothing.
TEST_F(OrderRecordsExportTest, TheRangeTheProposedNameAndACancel)
{
    make();
    struct Case {
        const char *end;
        const char *toast;
    };
    // The start is 2025-02-03 08:00:00. February 2025 has 28 days, so 25 days lead to the 28th and
    // six more to March 6, 08:00:00, which makes exactly 31 days.
    const Case cases[] = {
        {"2025-03-06 08:00:00", nullptr},
        {"2025-03-06 08:00:01", "dateRangeCannotExceed31DaysToast"},
        {"2025-02-03 07:59:59", "endTimeCannotBeEarlierThanBeginTime"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.end);
        // Toasts and dialog calls belong to the fixture and would otherwise add up over the loop.
        toasts.toasts.clear();
        dialog->calls.clear();
        logic->setStarAndEndTime(QStringLiteral("2025-02-03 08:00:00"), QString::fromLatin1(c.end));
        dialog->answerCancel();
        exportNow();
        // A refused range doesn't even open the dialog, so the range is checked before the user is
        // asked for a file.
        EXPECT_EQ(dialog->calls.size(), c.toast ? 0 : 1);
        EXPECT_EQ(toasts.messages(), c.toast ? QStringList{Messages::text(c.toast)} : QStringList());
    }
    EXPECT_EQ(server.requestsTo(exportPath).size(), 0) << "a cancelled save sends nothing";

    logic->setEatType(OrderEatTypes::ziQuDingDanList);
    logic->setStarAndEndTime(QStringLiteral("2025-02-03 08:00:00"), QStringLiteral("2025-02-04 08:00:00"));
    dialog->calls.clear();
    dialog->answerCancel();
    exportNow();
    ASSERT_EQ(dialog->calls.size(), 1);
    EXPECT_TRUE(dialog->calls.first().save);
    EXPECT_EQ(dialog->calls.first().title, Messages::text("pleaseSelectTheDirectoryToStoreTheFile"));
    // Blanks are removed from the title for the file name, so the expected text needs the same
    // treatment.
    const QString title = Messages::text("pickUpOrder").remove(QLatin1Char(' '));
    // The 14 digits are yyyyMMddHHmmss: 4 + 2 + 2 + 2 + 2 + 2. The title is escaped because a
    // translated text may contain characters with a meaning in a pattern.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(title) + QStringLiteral("\\d{14}\\.xls$"))
                    .match(dialog->calls.first().proposedName)
                    .hasMatch())
        << dialog->calls.first().proposedName.toStdString();
    EXPECT_TRUE(dialog->calls.first().proposedName.contains(clock.now().toString(QStringLiteral("yyyyMMddHHmmss"))));
}

// A reply without a length is saved as it comes, without progress toasts; the body has its twelve
// keys and no phone. A JSON envelope instead of a spreadsheet leaves no file and says why.
TEST_F(OrderRecordsExportTest, TheDownloadKeepsOnlyASpreadsheet)
{
    make();
    logic->setPhone(QStringLiteral("138"));
    logic->setShortCode(QStringLiteral(" 12 "));
    logic->setSourceAndPaymentName({QStringLiteral("Cash")}, {QStringLiteral("0"), QStringLiteral("3")});
    // The new filters have started a list reload; it has to finish first, so that its effects
    // don't mix with the export.
    ASSERT_TRUE(until([&] { return !logic->refresherHelp()->busy(); }));
    const QByteArray sheet("\xD0\xCF\x11\xE0 sheet rows");
    server.setReply(exportPath, FakeReply::closeDelimited(sheet));
    dialog->answerPath(target());
    toasts.toasts.clear();
    exportNow();
    QFile saved(target());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), sheet);
    EXPECT_EQ(toasts.messages(), QStringList());
    ASSERT_EQ(server.requestsTo(exportPath).size(), 1);
    const Json body = Json::parse(server.requestsTo(exportPath).first().body.toStdString());
    std::vector<std::string> keys;
    // The items come in the order in which they were sent, so the comparison covers order, missing
    // keys and surplus ones. The phone "138" set above must therefore not appear.
    for (const auto &[key, value] : body.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"shopId", "beginTime", "endTime", "shortCode", "orderStatus", "orderSource",
                                              "showOrderSourceList", "eatType", "paymentList", "isCashier", "queryType",
                                              "queryTimeType"}));
    EXPECT_EQ(body["shopId"], "S1");
    EXPECT_EQ(body["shortCode"], "12");
    // The list request would shrink "0" and "3" to "0"; the export passes the choice on unchanged.
    EXPECT_EQ(body["showOrderSourceList"], Json({"0", "3"})) << "sent as chosen";
    EXPECT_EQ(body["paymentList"], Json({"Cash"}));
    EXPECT_EQ(body["isCashier"], "1");
    EXPECT_EQ(server.requestsTo(exportPath).first().header("accept-encoding"), "*");
    // The first download must be gone, or the later check that no file exists would find it. It is
    // closed before the removal, because Windows doesn't delete an open file.
    saved.close();
    QFile::remove(target());

    // Replaces the standing reply for the export with a refusal whose message has to reach the
    // user in the toast.
    server.setReply(exportPath, FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("no right to export"), Json::object()));
    dialog->answerPath(target());
    toasts.toasts.clear();
    exportNow();
    EXPECT_FALSE(QFile::exists(target()));
    EXPECT_TRUE(toasts.messages().contains(Messages::text(QStringLiteral("export_failed_reason"), {QStringLiteral("no right to export")}))) << toasts.messages().join('|').toStdString();
}

// What a row shows for its absent texts, its short time and its source; the detail's code texts.
TEST_F(OrderRecordsTest, RowTextsAndCodeTexts)
{
    // Sixteen characters, up to the minutes, are enough; fifteen give "-", as does an absent time.
    // Year and seconds are dropped.
    const std::pair<std::optional<QString>, const char *> times[] = {
        {QStringLiteral("2024-05-06 12:34:56"), "05/06 12:34"},
        {QStringLiteral("2024-05-06 12:34"), "05/06 12:34"},
        {QStringLiteral("2024-05-06 12:3"), "-"},
        {std::nullopt, "-"},
    };
    for (const auto &[time, shown] : times)
        EXPECT_EQ(OrderDetailMainLogic::shortTime(time), QString::fromLatin1(shown)) << time.value_or("none").toStdString();

    make();
    // The first row has an empty shortCode, no dishCode and no phone, the second both source
    // fields. This reply also has no summary, which doesn't keep the rows from loading.
    Json rows = Json::array({{{"goodOrderNo", "N1"}, {"shortCode", ""}, {"source", "3"}, {"reverseOrderFlag", "1"},
                              {"orderAmount", "12800"}},
                             {{"goodOrderNo", "N2"}, {"dishCode", "A1"}, {"showOrderSource", "a"}, {"source", "3"},
                              {"phoneNum", "138"}}});
    server.setReply(kList, FakeReply::envelope(QStringLiteral("00"), QString(), {{"rows", rows}, {"total", 2}}));
    load(true);
    const QVariantMap first = logic->rowAt(0);
    EXPECT_EQ(first["shortCodeText"].toString(), "--");
    EXPECT_EQ(first["dishCodeText"].toString(), "--");
    EXPECT_EQ(first["phoneText"].toString(), "-");
    EXPECT_EQ(first["sourceText"].toString(), Messages::text("dinner_scan_order_source")) << "no showOrderSource: the source";
    EXPECT_EQ(first["reversed"].toBool(), true);
    EXPECT_EQ(first["orderAmountText"].toString(), StringExt::currencyFormatWithDef(QStringLiteral("12800")));
    EXPECT_EQ(first["refundAmtText"].toString(), StringExt::currencyFormatWithDef(std::nullopt)) << "absent counts as 0";
    const QVariantMap second = logic->rowAt(1);
    EXPECT_EQ(second["dishCodeText"].toString(), "A1");
    // With both fields present showOrderSource "a" wins over source "3".
    EXPECT_EQ(second["sourceText"].toString(), Messages::text("ravavo_zizhi"));
    EXPECT_EQ(second["reversed"].toBool(), false);

    using namespace OrderDetailCodes;
    // The three lookups have the same signature, so a function pointer lets one table cover them
    // all.
    struct Case {
        QString (*function)(const std::optional<QString> &);
        std::optional<QString> code;
        const char *key; // nullptr: "--"
    };
    // The code sets differ: "4" has a text as a source but none as a payment source. An unlisted,
    // an empty and an absent code all end in "--", whereas payment source "0" has a text of its
    // own.
    const Case cases[] = {
        {getOrderDetailSourceType, QStringLiteral("a"), "ravavo_zizhi"},
        {getOrderDetailSourceType, QStringLiteral("4"), "in_store_take_away_order_source"},
        {getOrderDetailSourceType, QStringLiteral("9"), nullptr},
        {getOrderDetailSourceType, std::nullopt, nullptr},
        {getOrderDetailPaySourceType, QStringLiteral("0"), "unknown"},
        {getOrderDetailPaySourceType, QStringLiteral("2"), "shouYinTai"},
        {getOrderDetailPaySourceType, QStringLiteral("a"), "ravavo_zizhi"},
        {getOrderDetailPaySourceType, QStringLiteral("4"), nullptr},
        {getOrderDetailServiceType, QStringLiteral("5"), "tangShiDaBao"},
        {getOrderDetailServiceType, QStringLiteral("1"), "tangShi"},
        {getOrderDetailServiceType, QString(), nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.function(c.code), c.key ? Messages::text(c.key) : QStringLiteral("--"))
            << c.code.value_or(QStringLiteral("none")).toStdString();
    // Code "a" has one text in the rows and the detail and another in the filter, so the two keys
    // must not be merged.
    EXPECT_EQ(logic->orderSourceList().last().name, Messages::text("tessary_zizhi")) << "the filter's name of it";
}

// The totals strip follows the summary of the last list reply: the six figures in their order,
// money in the major unit after the symbol, a count of none as 0, and a reply without a summary
// leaving zeros rather than the previous figures.
TEST_F(OrderRecordsTest, TotalsFollowTheLastSummary)
{
    Messages::install();
    CurrencySymbol::instance().setCodeEntity(QStringLiteral("$"));
    make();
    // The money as the shop writes it (its automatic unit may trim the decimals).
    const auto money = [](const char *yuan) {
        return QStringLiteral("$") + StringExt::currencyFormatWithDefYuan(yuan ? std::optional<QString>(QString::fromLatin1(yuan))
                                                                               : std::nullopt);
    };
    struct Case {
        const char *name;
        Json payload;
        QStringList values;
    };
    // The order matters: the reply without a summary comes last, after replies with figures, so
    // its zeros show that the earlier ones were dropped.
    const Case cases[] = {
        {"a whole summary",
         {{"detail", {{"orderAmount", "128.5"}, {"discountAmt", "8"}, {"refundAmt", "0.5"}, {"totalAmt", "120"}, {"orderNum", 4},
                      {"averagePrice", "30.00"}}},
          {"rows", Json::array()},
          {"total", 4}},
         {money("128.5"), money("8"), money("0.5"), money("120"), "4", money("30.00")}},
        // Unreadable money is no figure: "--", not a 0 the cashier would take for one.
        {"no count, unreadable money", {{"detail", {{"orderAmount", "abc"}, {"totalAmt", "9.9"}}}, {"rows", Json::array()}},
         {"--", money("0"), money("0"), money("9.9"), "0", money("0")}},
        {"no summary at all", {{"rows", Json::array()}}, {money("0"), money("0"), money("0"), money("0"), "0", money("0")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply(kList, FakeReply::envelope(QStringLiteral("00"), QString(), c.payload));
        // The same controller loads all the cases; a new one for each could not show figures left
        // from the previous reply.
        load(true);
        QStringList keys, labels, values;
        for (const QVariant &entry : logic->totals()) {
            keys << entry.toMap()["key"].toString();
            labels << entry.toMap()["label"].toString();
            values << entry.toMap()["value"].toString();
        }
        EXPECT_EQ(keys, (QStringList{"totalOrderAmount", "totalDiscountAmount", "totalRefundAmount", "totalAmountOfIncome",
                                     "form_orderNum", "customerUnitPrice"}));
        EXPECT_EQ(labels.first(), Messages::text("totalOrderAmount")) << "the first label has no colon";
        EXPECT_EQ(labels.last(), Messages::text("customerUnitPrice") + QLatin1Char(':'));
        EXPECT_EQ(values, c.values);
    }
    // The symbol is kept in a singleton, so it is taken back for the cases that follow in the same
    // process.
    CurrencySymbol::instance().setCodeEntity(std::nullopt);
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(OrderRecordsTest);
