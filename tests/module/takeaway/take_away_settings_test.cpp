// The takeaway settings tab on the takeaway page as the takeaway feature wires it, with only the merchant
// server, the staff permission gate and the browser faked: each platform's store read once, the
// store state, the accept mode and the device switch, the unbindings and the Meituan web page.
// The Meituan and JD settings drawn in zh_CN and en_US.
#include "dialog_stage_fixture.h"
#include "log_capture.h"
#include "merchant_replies.h"
#include "recording_permission_gate.h"

#include "module/takeaway/take_away_administration_settings_logic.h"
#include "module/takeaway/take_away_page_main_logic.h"
#include "net/token_manager.h"
#include "pub/manager/add_device_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/routers.h"

#include <QDesktopServices>
#include <QQuickItem>

namespace take_away_settings_test {

const QString kMeituan = QStringLiteral("shop/shopManage/v1/queryThirdTakeOut");
const QString kEleme = QStringLiteral("shop/shopManage/v1/queryElemeTakeOut");
const QString kDouyin = QStringLiteral("shop/shopManage/v1/queryDouyinTakeOut");
const QString kJd = QStringLiteral("shop/shopManage/v1/queryJDTakeOut");
const QString kDetail = QStringLiteral("shop/shopManage/v1/queryTakeoutShopDetail");
const QString kShopStatus = QStringLiteral("shop/shopManage/v1/modifyTakeoutShopStatus");
const QString kAcceptType = QStringLiteral("shop/shopManage/v1/modifyAcceptOrderType");
const QString kDouyinStatus = QStringLiteral("shop/shopManage/v1/updateDouYinAcceptStatus");
const QString kUpdateDevice = QStringLiteral("shop/busiConfig/v1/updateDevice");

using Json = nlohmann::ordered_json;
using Logic = TakeAwayAdministrationSettingsLogic;

// Stands in for the system browser.
class SettingsBrowser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

Json meituanStore()
{
    return {{"name", "美味小馆"}, {"phone", "0755-8888"}, {"address", "深圳市南山区科技园1号"}, {"isOpen", "1"},
            {"acceptOrderType", "1"}, {"openTime", "09:00-22:00"}, {"invoiceSupport", "1"}, {"preBook", "1"},
            {"preBookMinDays", "0"}};
}

Json jdStore()
{
    return {{"name", "美味小馆京东店"}, {"acceptOrderType", "2"},
            {"jdTakeoutConfigVO",
             {{"closeStatus", "0"}, {"serviceTimeStart1", "09:00"}, {"serviceTimeEnd1", "21:30"}, {"supportInvoice", "0"},
              {"regularFlag", "2"}, {"carrierNo", "2938"}, {"yn", "0"}, {"orderAging", "45"}, {"isAutoOrder", "1"}}}};
}

// A JD store whose "closeStatus" is `closeStatus`.
Json jdWith(const char *closeStatus)
{
    Json store = jdStore();
    store["jdTakeoutConfigVO"]["closeStatus"] = closeStatus;
    return store;
}

struct TakeAwaySettingsTest : FeatureStageTest {
    TakeAwaySettingsTest() : FeatureStageTest("takeaway") {}
    RecordingPermissionGate gate;
    SettingsBrowser browser;

    void SetUp() override
    {
        FeatureStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        for (const QString &path : {kMeituan, kEleme, kDouyin, kJd})
            bindingIs(path, "2");
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/listDeliveryOrder"),
                        FakeReply::envelope("00", QString(), Json{{"rows", Json::array()}, {"total", 0}}));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/sumDeliveryStatus"),
                        FakeReply::envelope("00", QString(), Json{{"rows", Json::array()}}));
        TokenManager::instance().accessToken = QStringLiteral("k+1/=");
        ShopDetail shop;
        shop.merchId = QStringLiteral("M1");
        shop.shopId = QStringLiteral("S 1");
        UserInfoManager::instance().setShopDetail(shop);
        AddDeviceManager::instance().takeoutType = QStringLiteral("1");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        StaffPermissionHelper::setGate(nullptr);
        TokenManager::instance().accessToken.clear();
        UserInfoManager::instance().setShopDetail(std::nullopt);
        FeatureStageTest::TearDown();
        // A controller looked up after its route was gone is the app's: none outlives the case.
        ControllerRegistry::instance().releaseOwner(ControllerRegistry::appOwner);
    }
    void bindingIs(const QString &path, const char *flag)
    {
        server.setReply(path, FakeReply::envelope("00", QString(), Json{{"detail", {{"isThirdShop", flag}}}}));
    }
    void detailIs(const Json &detail)
    {
        server.setReply(kDetail, FakeReply::envelope("00", QString(), Json{{"detail", detail}}));
    }
    // The takeaway page as the cashier opens it; it is settled once the binding chain has ended.
    void openPage(const char *language = "zh", const char *country = "CN")
    {
        load(language, country);
        // This cashier takes the orders as the settings open (an earlier device read may have
        // left another value).
        AddDeviceManager::instance().takeoutType = QStringLiteral("1");
        AppNavigator::instance().push(QStringLiteral("/takeAwayPageMain"));
        harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("TakeAwayPageMain")));
        ASSERT_TRUE(shown("takeAwayPageMain"));
        ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kJd).size() == 1 && !page().showsLoading(); }));
    }
    static Logic &settings() { return *Logic::to(); }
    static TakeAwayPageMainLogic &page() { return *TakeAwayPageMainLogic::to(); }
    // Selects a platform and waits for its store to show.
    void select(int position)
    {
        settings().changeSelectPos(position);
        ASSERT_TRUE(harness->waitFor([&] { return settings().hasDetail(); }));
    }
    // Every request sent so far has been answered and handled.
    bool idle() { return harness->waitFor([] { return merchantRepliesPending() == 0; }); }
    Json lastOf(const QString &path) const
    {
        const auto sent = server.requestsTo(path);
        return sent.isEmpty() ? Json() : Json::parse(sent.last().bodyText().toStdString());
    }
    void expectNoWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
};

// A bound store found by the page is read at once; every platform is read once and kept; a reply
// that comes after the user chose another platform is dropped.
TEST_F(TakeAwaySettingsTest, EachStoreIsReadOnceAndALateReplyIsDropped)
{
    bindingIs(kMeituan, "1");
    bindingIs(kJd, "1");
    detailIs(meituanStore());
    openPage();
    ASSERT_TRUE(shown("takeAwayAdministrationSettings"));
    ASSERT_TRUE(harness->waitFor([&] { return settings().hasDetail(); }));
    EXPECT_EQ(server.requestsTo(kDetail).size(), 1);
    EXPECT_EQ(lastOf(kDetail)["thirdShopType"], 1);
    EXPECT_EQ(textOf("takeAwaySettingsName"), QStringLiteral("美味小馆"));

    detailIs(jdStore());
    select(Logic::jd);
    EXPECT_EQ(server.requestsTo(kDetail).size(), 2);
    EXPECT_EQ(lastOf(kDetail)["thirdShopType"], 9);
    EXPECT_EQ(settings().thirdShopType(), 9);

    // Both were read: coming back asks nothing.
    settings().changeSelectPos(Logic::meituan);
    EXPECT_EQ(settings().currentDetail()->name, QStringLiteral("美味小馆"));
    settings().changeSelectPos(Logic::jd);
    EXPECT_EQ(settings().currentDetail()->name, QStringLiteral("美味小馆京东店"));
    EXPECT_EQ(server.requestsTo(kDetail).size(), 2);

    // Eleme is not bound: its pane is the go-bind view and nothing is read.
    settings().changeSelectPos(Logic::eleme);
    ASSERT_TRUE(shown("bingTakeAwayWidget"));
    EXPECT_EQ(server.requestsTo(kDetail).size(), 2);

    // A forced read of Eleme answers after the user went to JD: JD stays, Eleme keeps nothing.
    server.setReply(kDetail, FakeReply::held(FakeReply::envelope("00", QString(), Json{{"detail", {{"name", "饿了么店"}}}})));
    QCoro::Task<> late = settings().fetchApi(true);
    ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 1; }));
    settings().changeSelectPos(Logic::jd);
    server.releaseHeld();
    QCoro::waitFor(std::move(late));
    EXPECT_EQ(settings().currentDetail()->name, QStringLiteral("美味小馆京东店"));
    EXPECT_FALSE(settings().storedDetail(Logic::eleme).has_value());
    expectNoWarnings();
}

// A tap on the state control sends the change its platform's value calls for and reads the store
// again; a value that is neither open nor closed sends nothing; the gate's refusal sends nothing.
TEST_F(TakeAwaySettingsTest, TheStateControlSendsWhatTheStoreCallsFor)
{
    struct Case {
        int position;
        Json store;
        bool shownOpen;
        const QString *path; // nullptr: nothing sent
        const char *field;
        Json sent;
        bool granted = true;
    };
    const Case cases[] = {
        {Logic::meituan, {{"isOpen", "1"}}, true, &kShopStatus, "shopStatus", 2},
        {Logic::meituan, {{"isOpen", "3"}}, false, &kShopStatus, "shopStatus", 1},
        {Logic::meituan, {{"isOpen", "5"}}, false, nullptr, "", nullptr},
        {Logic::meituan, {{"isOpen", "1"}}, true, nullptr, "", nullptr, false},
        {Logic::eleme, {{"isOpen", "3"}}, false, &kShopStatus, "shopStatus", 1},
        {Logic::douyin, {{"douYinTakeoutConfig", {{"statusMerchantSettings", "0"}}}}, false, &kDouyinStatus, "status", "1"},
        {Logic::douyin, {{"douYinTakeoutConfig", {{"statusMerchantSettings", "1"}}}}, true, &kDouyinStatus, "status", "0"},
        {Logic::jd, {{"name", "无配置"}}, false, &kShopStatus, "shopStatus", 2},
        {Logic::jd, jdWith(""), false, &kShopStatus, "shopStatus", 2},
        {Logic::jd, jdWith("1"), false, &kShopStatus, "shopStatus", 1},
        {Logic::jd, jdWith("0"), true, &kShopStatus, "shopStatus", 2},
    };
    for (const QString &path : {kMeituan, kEleme, kDouyin, kJd})
        bindingIs(path, "1");
    detailIs(meituanStore());
    openPage();
    ASSERT_TRUE(harness->waitFor([&] { return settings().hasDetail(); }));
    const int types[] = {1, 2, 7, 9};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + c.store.dump() + (c.granted ? "" : " refused"));
        detailIs(c.store);
        settings().changeSelectPos(c.position);
        QCoro::waitFor(settings().fetchApi(true));
        ASSERT_TRUE(idle());
        EXPECT_EQ(settings().storeOpen(), c.shownOpen);
        QQuickItem *open = harness->find(QStringLiteral("takeAwaySettingsState_0"));
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->property("lit").toBool(), c.shownOpen);
        gate.grant = c.granted;
        gate.asked.clear();
        server.clearRequests();
        QCoro::waitFor(settings().tapStoreState());
        EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::deliverySettingBusinessStatusOnoff});
        if (!c.path) {
            EXPECT_EQ(server.requestCount(), 0);
            continue;
        }
        EXPECT_EQ(lastOf(*c.path)[c.field], c.sent);
        if (c.path == &kShopStatus)
            EXPECT_EQ(lastOf(*c.path)["thirdShopType"], types[c.position]);
        else
            EXPECT_FALSE(lastOf(*c.path).contains("thirdShopType"));
        EXPECT_EQ(server.requestsTo(kDetail).size(), 1) << "a change reads the store again";
    }
    gate.grant = true;
    expectNoWarnings();
}

// The accept-mode cards: the ticked one sends nothing, the other its code with the platform's
// type and, on a true answer, reads the store again; a false answer reads nothing.
TEST_F(TakeAwaySettingsTest, OnlyTheOtherAcceptModeIsSent)
{
    struct Case {
        int position;
        const char *current;
        int tapped;
        bool sends;
        bool serverTakesIt;
    };
    const Case cases[] = {
        {Logic::meituan, "1", 1, false, true},
        {Logic::meituan, "1", 2, true, true},
        {Logic::douyin, "2", 2, false, true},
        {Logic::douyin, "2", 1, true, true},
        {Logic::jd, "", 2, true, false},
    };
    for (const QString &path : {kMeituan, kEleme, kDouyin, kJd})
        bindingIs(path, "1");
    detailIs(meituanStore());
    openPage();
    ASSERT_TRUE(harness->waitFor([&] { return settings().hasDetail(); }));
    const int types[] = {1, 2, 7, 9};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + c.current + " tap " + std::to_string(c.tapped));
        detailIs({{"name", "店"}, {"acceptOrderType", c.current}});
        settings().changeSelectPos(c.position);
        QCoro::waitFor(settings().fetchApi(true));
        ASSERT_TRUE(idle());
        server.setReply(kAcceptType, c.serverTakesIt ? FakeReply::envelope("00", "ok") : FakeReply::envelope("99", "no"));
        server.clearRequests();
        gate.asked.clear();
        QCoro::waitFor(settings().tapAcceptType(c.tapped));
        EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::deliverySettingAcceptOptUpdate});
        if (!c.sends) {
            EXPECT_EQ(server.requestCount(), 0);
            continue;
        }
        const Json body = lastOf(kAcceptType);
        EXPECT_EQ(body["acceptOrderType"], c.tapped);
        EXPECT_EQ(body["thirdShopType"], types[c.position]);
        EXPECT_EQ(server.requestsTo(kDetail).size(), c.serverTakesIt ? 1 : 0);
    }
    server.setReply(kAcceptType, FakeReply::envelope("00", "ok"));

    // Through the view: the ticked card of Meituan is "1"; tapping it sends nothing.
    detailIs(meituanStore());
    settings().changeSelectPos(Logic::meituan);
    QCoro::waitFor(settings().fetchApi(true));
    ASSERT_TRUE(idle());
    server.clearRequests();
    ASSERT_TRUE(shown("takeAwaySettingsAutomaticMark"));
    EXPECT_TRUE(harness->find(QStringLiteral("takeAwaySettingsAutomatic"))->property("ticked").toBool());
    EXPECT_FALSE(harness->find(QStringLiteral("takeAwaySettingsByHand"))->property("ticked").toBool());
    tap("takeAwaySettingsAutomatic");
    tap("takeAwaySettingsByHand");
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kDetail).size() == 1; }));
    EXPECT_EQ(server.requestsTo(kAcceptType).size(), 1);
    EXPECT_EQ(lastOf(kAcceptType)["acceptOrderType"], 2);
    expectNoWarnings();
}

// The device switch answers at once and reads nothing; a refused device switch turns it back.
TEST_F(TakeAwaySettingsTest, AFailedDeviceSwitchTurnsBack)
{
    bindingIs(kJd, "1");
    detailIs(jdStore());
    openPage();
    select(Logic::jd);
    ASSERT_TRUE(settings().isTakeOrders());
    struct Case {
        bool to;
        bool deviceTakesIt;
        bool after;
    };
    const Case cases[] = {{false, false, true}, {false, true, false}, {true, false, false}, {true, true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.to ? "on" : "off") + (c.deviceTakesIt ? " taken" : " refused"));
        server.setReply(kUpdateDevice, c.deviceTakesIt ? FakeReply::envelope("00", "ok") : FakeReply::envelope("99", "no"));
        server.clearRequests();
        QCoro::Task<> task = settings().setTakeOrders(c.to);
        EXPECT_EQ(settings().isTakeOrders(), c.to) << "the switch moves at once";
        QCoro::waitFor(std::move(task));
        EXPECT_EQ(settings().isTakeOrders(), c.after);
        const Json body = lastOf(kUpdateDevice);
        EXPECT_EQ(body["thirdShopType"], "9");
        EXPECT_EQ(body["takeoutType"], c.to ? "1" : "0");
        EXPECT_TRUE(server.requestsTo(kDetail).isEmpty());
    }
    // The cards show only while the cashier takes the orders.
    server.setReply(kUpdateDevice, FakeReply::envelope("00", "ok"));
    server.clearRequests();
    gate.asked.clear();
    tap("takeAwaySettingsTakeOrders");
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kUpdateDevice).size() == 1; }));
    ASSERT_TRUE(idle());
    EXPECT_FALSE(settings().isTakeOrders());
    EXPECT_EQ(lastOf(kUpdateDevice)["takeoutType"], "0");
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::deliverySettingAcceptOptUpdate});
    ASSERT_TRUE(harness->waitFor([&] { return !harness->find(QStringLiteral("takeAwaySettingsAutomatic"))->isVisible(); }));
    expectNoWarnings();
}

TEST(TakeAwaySettingsText, TheDouyinAcceptTimesRunTogether)
{
    using Time = QueryTakeoutShopDetail::DouYinTakeoutConfig::OrderAcceptTime;
    const auto time = [](const char *day, const char *start, const char *end) {
        Time t;
        t.weekDayStr = QString::fromUtf8(day);
        t.timeStart = QString::fromUtf8(start);
        t.timeEnd = QString::fromUtf8(end);
        return t;
    };
    const std::pair<std::optional<Logic::AcceptTimes>, QString> cases[] = {
        {Logic::AcceptTimes{time("周一", "09:00", "14:00"), time("周二", "10:00", "22:00")},
         QStringLiteral("周一09:0014:00;周二10:0022:00")},
        {Logic::AcceptTimes{time("周日", "00:00", "23:59")}, QStringLiteral("周日00:0023:59")},
        {Logic::AcceptTimes{Time{}, time("周三", "", "12:00")}, QStringLiteral(";周三12:00")},
        {Logic::AcceptTimes{}, QString()},
        {std::nullopt, QString()},
    };
    for (const auto &[times, text] : cases)
        EXPECT_EQ(Logic::getOrderAcceptTimeStr(times), text);
}

// Eleme, Douyin and JD ask their question; confirming sends the unbinding and starts the page's
// chain again at that platform; cancelling sends nothing. With nothing bound any more the page
// shows its binding view.
TEST_F(TakeAwaySettingsTest, UnbindingAsksThenRestartsThePlatformsQuery)
{
    struct Case {
        int position;
        const QString *query;
        const char *question;
        const char *path;
        bool confirm;
    };
    const Case cases[] = {
        {Logic::eleme, &kEleme, "是否确定解绑淘宝闪购门店？", "shop/shopManage/v1/elmeShopUnbind", false},
        {Logic::eleme, &kEleme, "是否确定解绑淘宝闪购门店？", "shop/shopManage/v1/elmeShopUnbind", true},
        {Logic::douyin, &kDouyin, "是否确定解绑抖音外卖门店？", "shop/shopManage/v1/douYinTakeoutUnBind", true},
        {Logic::jd, &kJd, "是否确定解绑京东外卖门店？", "shop/shopManage/v1/jdShopUnbind", true},
    };
    for (const QString &path : {kEleme, kDouyin, kJd})
        bindingIs(path, "1");
    detailIs(jdStore());
    openPage();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.confirm ? " confirmed" : " cancelled"));
        select(c.position);
        ASSERT_TRUE(idle());
        server.clearRequests();
        gate.asked.clear();
        tap("takeAwaySettingsUnbind");
        ASSERT_TRUE(shown("alertDialog"));
        EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::deliverySettingBindOnoff});
        EXPECT_EQ(textOf("alertContent"), QString::fromUtf8(c.question));
        QQuickItem *confirm = harness->find(QStringLiteral("alertConfirm"));
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->property("text").toString(), QStringLiteral("确定"));
        if (!c.confirm) {
            tap("alertCancel");
            ASSERT_TRUE(gone("alertDialog"));
            EXPECT_EQ(server.requestCount(), 0);
            EXPECT_TRUE(settings().hasDetail());
            continue;
        }
        // The platform is unbound on the server now.
        bindingIs(*c.query, "2");
        tap("alertConfirm");
        ASSERT_TRUE(gone("alertDialog"));
        ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kJd).size() == 1; }));
        ASSERT_TRUE(idle());
        EXPECT_EQ(server.requestsTo(QString::fromLatin1(c.path)).size(), 1);
        EXPECT_EQ(server.requestsTo(*c.query).size(), 1);
        EXPECT_TRUE(server.requestsTo(kMeituan).isEmpty()) << "the chain starts at the unbound platform";
        EXPECT_FALSE(settings().hasDetail());
        EXPECT_TRUE(settings().storedDetail(c.position).has_value());
    }
    // JD was the last bound store: the page shows its binding view.
    ASSERT_TRUE(shown("takeAwayLogin"));
    expectNoWarnings();
}

// Meituan is unbound on the server's page: the hand-over dialog opens its address, every value
// percent-encoded and in its order; no unbinding is sent and the address never reaches the log.
TEST_F(TakeAwaySettingsTest, UnbindingMeituanHandsOverToTheBrowser)
{
    LogCapture log;
    bindingIs(kMeituan, "1");
    detailIs(meituanStore());
    openPage();
    ASSERT_TRUE(harness->waitFor([&] { return settings().hasDetail(); }));
    server.clearRequests();
    tap("takeAwaySettingsUnbind");
    ASSERT_TRUE(shown("takeAwayDialogOnWindow"));
    tap("takeAwayDialogOnWindowOpen");
    ASSERT_TRUE(harness->waitFor([&] { return browser.opened.size() == 1; }));
    EXPECT_EQ(browser.opened.first().toString(QUrl::FullyEncoded),
              server.baseUrl() + QStringLiteral("h5/meiTuan?merchId=M1&shopId=S%201&type=4&token=k%2B1%2F%3D"));
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_TRUE(log.matching(QStringLiteral("token=")).isEmpty());
    EXPECT_TRUE(log.matching(QStringLiteral("h5/meiTuan")).isEmpty());

    // Without a shop detail the values go empty, never "null".
    UserInfoManager::instance().setShopDetail(std::nullopt);
    EXPECT_EQ(Logic::meituanUnbindUrl(), server.baseUrl() + QStringLiteral("h5/meiTuan?merchId=&shopId=&type=4&token=k%2B1%2F%3D"));
    // The close icon asks Meituan's binding again before it closes.
    tap("takeAwayDialogOnWindowClose");
    ASSERT_TRUE(gone("takeAwayDialogOnWindow"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(server.requestsTo(kMeituan).size(), 1);
    expectNoWarnings();
}

// The Meituan and the JD settings as a shop manager sees them.
TEST_F(TakeAwaySettingsTest, Pictures)
{
    const std::pair<const char *, const char *> languages[] = {{"zh", "CN"}, {"en", "US"}};
    bindingIs(kMeituan, "1");
    bindingIs(kJd, "1");
    for (const auto &[language, country] : languages) {
        SCOPED_TRACE(language);
        detailIs(meituanStore());
        openPage(language, country);
        ASSERT_TRUE(harness->waitFor([&] { return settings().hasDetail(); }));
        snapshotIn("module/takeaway", "take_away_settings_meituan", language, country);
        detailIs(jdStore());
        select(Logic::jd);
        snapshotIn("module/takeaway", "take_away_settings_jd", language, country);
        expectNoWarnings();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
        server.clearRequests();
    }
}

} // namespace take_away_settings_test

#include "take_away_settings_test.moc"
