// The order records controller against the fake merchant server and the fake clock: the list
// request's body, the paging, the time range check, the search quiet time, stale replies, the
// status presentation and the choices of the filters.
#include "golden_file.h"
#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "intl/messages.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "net/local/sp_manager.h"
#include "net/repository_hooks.h"
#include "pub/entity/codes/order_eat_type.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/res/theme.h"
#include "pub/widget/refresher/j_refresher_control_help.h"

#include <QCoro/QCoroTask>

namespace {

using Json = nlohmann::ordered_json;
const QString kList = QStringLiteral("shop/tessaryBusi/v1/listCashierOrder");

// A page of `count` rows numbered from `first`, of `total` matching orders.
Json page(int first, int count, int total, bool withRows = true)
{
    Json rows = Json::array();
    for (int i = first; i < first + count; ++i)
        rows.push_back({{"goodOrderNo", "NO" + std::to_string(i)}, {"status", "3"}, {"orderAmount", "1200"}});
    Json payload = {{"detail", {{"orderNum", total}, {"totalAmt", "12.00"}}}, {"total", total}};
    if (withRows)
        payload["rows"] = rows;
    return payload;
}

struct OrderRecordsTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    std::unique_ptr<OrderDetailMainLogic> logic;

    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        RepositoryHooks::instance().loginResponse = []() -> std::optional<LoginResponseEntity> {
            LoginResponseEntity login;
            login.shopId = QStringLiteral("S1");
            return login;
        };
        server.setReply(kList, FakeReply::envelope(QStringLiteral("00"), QString(), page(0, 0, 0)));
    }
    void TearDown() override
    {
        logic.reset();
        RepositoryHooks::instance().loginResponse = {};
        PipelineTest::TearDown();
    }
    OrderDetailMainLogic &make()
    {
        logic = std::make_unique<OrderDetailMainLogic>();
        return *logic;
    }
    void load(bool refresh) { QCoro::waitFor(logic->fetchApi(refresh)); }
    QList<Json> bodies() const
    {
        QList<Json> out;
        for (const CapturedRequest &r : server.requestsTo(kList))
            out << Json::parse(r.body.toStdString());
        return out;
    }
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
    const std::string today = clock.now().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    EXPECT_EQ(fresh["beginTime"], today + " 00:00:00");
    EXPECT_EQ(fresh["endTime"], today + " 23:59:59");
    EXPECT_EQ(fresh["orderStatus"], Json::array());
    EXPECT_EQ(fresh["showOrderSourceList"], Json::array());
    EXPECT_EQ(fresh["eatType"], Json({"1", "5"}));
    EXPECT_TRUE(fresh["queryType"].is_null());
    EXPECT_EQ(fresh["queryTimeType"], "1");

    logic->setEatType(OrderEatTypes::ziQuDingDanList);
    logic->orderStatus = {QStringLiteral("3")};
    logic->setStarAndEndTime(QStringLiteral("2026-12-01 00:00:00"), QStringLiteral("2026-12-15 23:59:59"));
    logic->queryType = QStringLiteral("2");
    logic->setShortCode(QStringLiteral("  A7 "));
    QCoro::waitFor(logic->fetchApi(true));
    // The pick-up tab sends no source list, whatever was chosen on the dine-in tab.
    logic->setEatType(OrderEatTypes::tangShiDingDanList);
    logic->setSourceAndPaymentName({QStringLiteral("微信")}, {QStringLiteral("1"), QStringLiteral("0")});
    ASSERT_TRUE(server.waitForRequests(3));
    ASSERT_TRUE(until([&] { return !logic->refresherHelp()->busy(); }));
    logic->setEatType(OrderEatTypes::ziQuDingDanList);
    load(true);
    const QList<Json> all = bodies();
    ASSERT_EQ(all.size(), 4);
    EXPECT_TRUE(all.at(1)["showOrderSourceList"].is_null());
    EXPECT_EQ(all.at(2)["showOrderSourceList"], Json({"0"})) << "all sources together with others";
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("module/order_detail/list_pick_up_paid.json"),
                                    QString::fromStdString(all.at(3).dump(2))));
}

// Pages are asked for at 0, 20 and 40; a failed third page steps back so that the next try asks
// for it again. A next page keeps the selection; a refresh without rows clears list and selection
// and still ends the indicator.
TEST_F(OrderRecordsTest, PagingAppendsStepsBackAndKeepsTheSelection)
{
    make();
    server.enqueueReply(kList, FakeReply::envelope(QStringLiteral("00"), QString(), page(0, 20, 60)));
    server.enqueueReply(kList, FakeReply::envelope(QStringLiteral("00"), QString(), page(20, 20, 60)));
    server.enqueueReply(kList, FakeReply::withStatus(500));
    server.enqueueReply(kList, FakeReply::envelope(QStringLiteral("00"), QString(), page(40, 20, 60)));
    load(true);
    EXPECT_EQ(logic->selectedOrderNo(), QStringLiteral("NO0"));
    load(false);
    EXPECT_EQ(logic->rowCount(), 40);
    EXPECT_EQ(logic->selectedOrderNo(), QStringLiteral("NO0"));
    load(false);
    EXPECT_EQ(logic->rowCount(), 40) << "a failed page leaves the rows";
    EXPECT_FALSE(logic->refresherHelp()->busy());
    load(false);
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
    logic->setStarAndEndTime(QStringLiteral("2026-12-15 10:00:00"), QStringLiteral("2026-12-15 09:59:59"));
    load(true);
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("endTimeCannotBeEarlierThanBeginTime")});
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
    clock.advance(999);
    EXPECT_EQ(server.requestCount(), 0);
    clock.advance(1);
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(bodies().first()["shortCode"], "A7");
    ASSERT_TRUE(until([&] { return !logic->refresherHelp()->busy(); }));
    clock.advance(5000);
    EXPECT_EQ(server.requestCount(), 1);
    // After a refund the first page comes back a moment later.
    logic->refreshData();
    clock.advance(OrderDetailMainLogic::refreshDelayMs - 1);
    EXPECT_EQ(server.requestCount(), 1);
    clock.advance(1);
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(until([&] { return !logic->refresherHelp()->busy(); }));

    server.clearRequests();
    server.enqueueReply(kList, FakeReply::held(FakeReply::envelope(QStringLiteral("00"), QString(), page(100, 3, 3))));
    server.enqueueReply(kList, FakeReply::envelope(QStringLiteral("00"), QString(), page(0, 2, 2)));
    logic->load(true);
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
    CommonDataManager::instance().shopPaymentList()->clear();
    addPayment("P1", "现金");
    addPayment(nullptr, "无编号");
    addPayment("P3", nullptr);
    addPayment("P4", "微信");
    make();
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

    ShopManager::instance().isNotBeiJinZoneTime = true;
    make();
    EXPECT_EQ(logic->dineInTimeTypeNames(), (QStringList{Messages::text("orderTime"), Messages::text("checkout_time")}));
    EXPECT_EQ(logic->timeTypeNames(), QStringList{Messages::text("orderTime")});
    ShopManager::instance().isNotBeiJinZoneTime = false;
}

} // namespace
