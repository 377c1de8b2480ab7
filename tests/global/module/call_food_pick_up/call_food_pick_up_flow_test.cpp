// The call numbers through the program's wiring against the fake merchant server, as a cashier
// works them: the list opened through the call-number route and its binding, a row called from its
// button, part of another number typed and called from the keypad, a row marked collected with the
// title's count following; the call-number page itself with its history behind the gate and a call
// again; the pop-up opened from the fast-food title bar through the program's seam and closed, each
// opening with controllers of its own; and
// the call-number settings switched on, edited through their dialogs and saved; the login
// filling both configuration caches; and the TV link of the start-up sending the login's numbers
// in making to a cached TV screen.
#include "dialog_stage_fixture.h"
#include "fake_tv_screen.h"
#include "pub/widget/dialog/request_loading.h"
#include "login_form.h"
#include "staff_rights.h"
#include "test_rsa_key_pair.h"

#include "global/app_start.h"
#include "global/get_controller_util.h"
#include "module/app_bar/cashier_main_title_bar_logic.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/call_food_pick_up/call_food_pick_up_config_manager.h"
#include "module/call_food_pick_up/call_food_pick_up_list_view_logic.h"
#include "module/call_food_pick_up/large_screen/large_screen_socket_logic.h"
#include "module/login/login_logic.h"
#include "net/socket/web_socket_client.h"
#include "utils/device_info_util.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/controller_registry.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <map>
#include "shared_process.h"

namespace call_food_pick_up_flow_test {

const QString kList = QStringLiteral("shop/busiConfig/v1/listCallNumber");
const QString kUpdate = QStringLiteral("shop/busiConfig/v1/updateCallStatus");
const QUrl kPanels = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/CallNumberPanels.qml"));

// The server's call-number records: the list answers the ones in the asked states, a status
// update changes one.
struct CallNumberServer {
    struct Record {
        std::string number;
        std::string status;
    };
    std::map<std::string, Record> records; // by call-number id, in id order

    std::optional<FakeReply> answer(const CapturedRequest &request)
    {
        using Json = nlohmann::ordered_json;
        if (request.path.endsWith(kUpdate)) {
            const Json body = Json::parse(request.bodyText().toStdString());
            records[body["callNumberId"].get<std::string>()].status = body["callStatus"].get<std::string>();
            return FakeReply::envelope(QStringLiteral("00"));
        }
        if (!request.path.endsWith(kList))
            return std::nullopt;
        const Json asked = Json::parse(request.bodyText().toStdString())["callStatusList"];
        Json rows = Json::array();
        for (const auto &[id, record] : records)
            if (std::find(asked.begin(), asked.end(), record.status) != asked.end())
                rows.push_back({{"busiOrderId", "B" + id}, {"callNumber", record.number}, {"callNumberId", id},
                                {"callStatus", record.status}, {"orderTime", 1767241800000}, {"serviceType", "2"}});
        return FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", rows}});
    }
};

class CallFoodPickUpFlowTest : public DialogStageTest {
protected:
    CallNumberServer callNumbers;
    int pageDepth = 0;

    void SetUp() override
    {
        DialogStageTest::SetUp();
        callNumbers.records = {{"CN1", {"A012", "0"}}, {"CN2", {"B350", "0"}}, {"CN3", {"C777", "1"}}};
        server.setResponder([this](const CapturedRequest &r) { return callNumbers.answer(r); });
        LoginResponseEntity record;
        record.userId = QStringLiteral("U1");
        record.merchId = QStringLiteral("M1");
        record.shopId = QStringLiteral("S1");
        UserInfoManager::instance().saveLoginInfo(record);
        grantStaffRights({"callNum", "callNumTakeOut", "callNumHistoryOrderRecord", "callNumAgain", "settingCallNumUpdate"});
    }
    QString title() const { return textOf("callFoodPickUpListTitle"); }
    static QString titleFor(int count)
    {
        return Messages::text("call_food_pick_up_total_order_title").replace(QStringLiteral("%s"), QString::number(count));
    }
    Json lastUpdate() const { return Json::parse(server.requestsTo(kUpdate).last().bodyText().toStdString()); }
    int listRequests() const { return int(server.requestsTo(kList).size()); }
    // The loading cover of a fetch is gone, as a cashier waits for it before the next tap.
    bool uncovered()
    {
        return harness->waitFor([this] {
            return !RequestLoading::isShown() && AppNavigator::instance().depth() == pageDepth
                && OverlayManager::instance().count() == 0;
        });
    }
    // The controller a view of the screen shows.
    QObject *logicOf(const char *view) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(view));
        return item ? item->property("logic").value<QObject *>() : nullptr;
    }
    QQuickItem *rowPart(int row, const char *part) const
    {
        QQuickItem *item = harness->find(QStringLiteral("callFoodPickUpRow:%1").arg(row));
        return item ? QmlHarness::findIn(item, QString::fromLatin1(part)) : nullptr;
    }
};

TEST_F(CallFoodPickUpFlowTest, ACashierCallsFromARowAndTheKeypadAndMarksOneCollected)
{
    load("zh", "CN");
    AppNavigator::instance().push(QStringLiteral("/callFoodPickUpMain"));
    pageDepth = AppNavigator::instance().depth();
    harness->processEvents();
    harness->rootObject()->setProperty("pageSource", kPanels);
    ASSERT_TRUE(shown("callFoodPickUpListView"));
    ASSERT_TRUE(harness->waitFor([&] { return title() == titleFor(3); }));
    ASSERT_TRUE(uncovered());
    EXPECT_TRUE(ControllerRegistry::instance().isCreated(QStringLiteral("CallFoodPickUpListViewLogic")));
    const QString success = Messages::text("call_food_pick_up_call_number_success");
    // These records carry no goods lines: their total cell stays empty rather than "共份".
    ASSERT_NE(rowPart(0, "callRowTotal"), nullptr);
    EXPECT_EQ(rowPart(0, "callRowTotal")->property("text").toString(), QString());

    // The first row from its button.
    int fetched = listRequests();
    ASSERT_TRUE(harness->click(rowPart(0, "callRowCall")));
    ASSERT_TRUE(harness->waitFor([&] { return listRequests() == fetched + 1; }));
    ASSERT_TRUE(uncovered());
    EXPECT_EQ(toastTexts(), QStringList{success});
    EXPECT_EQ(lastUpdate(), Json({{"callNumberId", "CN1"}, {"callStatus", "1"}}));
    EXPECT_EQ(callNumbers.records["CN1"].status, "1");

    // Part of another number from the keypad.
    tap("callSearchKey:3");
    tap("callSearchKey:5");
    clock.advance(300);
    ASSERT_TRUE(harness->waitFor([&] { return title() == titleFor(1); }));
    fetched = listRequests();
    tap("callSearchNumberButton");
    ASSERT_TRUE(harness->waitFor([&] { return listRequests() == fetched + 2; }));
    ASSERT_TRUE(uncovered());
    EXPECT_EQ(toastTexts(), (QStringList{success, success}));
    EXPECT_EQ(lastUpdate(), Json({{"callNumberId", "CN2"}, {"callStatus", "1"}}));
    EXPECT_EQ(textOf("callSearchNumberText"), QStringLiteral("35"));

    // Back to the whole list; one row collected, and the count follows.
    tap("callSearchNumberClear");
    clock.advance(300);
    ASSERT_TRUE(harness->waitFor([&] { return title() == titleFor(3); }));
    ASSERT_TRUE(uncovered());
    fetched = listRequests();
    ASSERT_TRUE(harness->click(rowPart(2, "callRowCollect")));
    ASSERT_TRUE(harness->waitFor([&] { return title() == titleFor(2); }));
    EXPECT_EQ(lastUpdate(), Json({{"callNumberId", "CN3"}, {"callStatus", "2"}}));
    EXPECT_EQ(listRequests(), fetched + 1);
    EXPECT_EQ(toastTexts().size(), 2) << "no toast after a collection";
}

TEST_F(CallFoodPickUpFlowTest, ACashierWorksThePageAndItsHistoryThenThePopUpFromTheTitleBar)
{
    callNumbers.records["CN4"] = {"D810", "3"};
    load("zh", "CN");
    AppNavigator::instance().push(QStringLiteral("/callFoodPickUpMain"));
    pageDepth = AppNavigator::instance().depth();
    harness->processEvents();
    harness->rootObject()->setProperty(
        "pageSource", QUrl(QStringLiteral("qrc:/Cashier/CallFoodPickUp/module/call_food_pick_up/CallFoodPickUpMain.qml")));
    ASSERT_TRUE(shown("callFoodPickUpMain"));
    ASSERT_TRUE(harness->waitFor([&] { return title() == titleFor(3); }));
    ASSERT_TRUE(uncovered());

    // A number called from its row.
    ASSERT_TRUE(harness->click(rowPart(0, "callRowCall")));
    ASSERT_TRUE(harness->waitFor([&] { return callNumbers.records["CN1"].status == "1"; }));
    ASSERT_TRUE(uncovered());

    // The history through the gate: it shows the finished number.
    const int before = listRequests();
    tap("callFoodPickUpTab_1");
    ASSERT_TRUE(harness->waitFor([&] {
        QQuickItem *history = harness->find(QStringLiteral("callFoodPickUpHistoryListView"));
        return history && history->isVisible() && listRequests() >= before + 1;
    }));
    ASSERT_TRUE(uncovered());
    QQuickItem *history = harness->find(QStringLiteral("callFoodPickUpHistoryListView"));
    QQuickItem *again = nullptr;
    ASSERT_TRUE(harness->waitFor([&] {
        for (QQuickItem *row : harness->findAll(QStringLiteral("callFoodPickUpRow:0")))
            if (history->isAncestorOf(row))
                again = QmlHarness::findIn(row, QStringLiteral("callRowCall"));
        return again != nullptr;
    }));
    EXPECT_EQ(QmlHarness::findIn(history, QStringLiteral("callFoodPickUpListTitle"))->property("text").toString(),
              Messages::text("call_food_pick_up_history_total_order_title").replace(QStringLiteral("%s"), QStringLiteral("1")));

    // Called again: the number is set called once its toast goes, and leaves the history.
    const int updates = int(server.requestsTo(kUpdate).size());
    ASSERT_TRUE(harness->click(again));
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().size() == 2; }));
    EXPECT_EQ(int(server.requestsTo(kUpdate).size()), updates);
    toasts.dismissAll();
    ASSERT_TRUE(harness->waitFor([&] { return callNumbers.records["CN4"].status == "1"; }));
    ASSERT_TRUE(harness->waitFor([&] {
        return QmlHarness::findIn(history, QStringLiteral("callFoodPickUpListEmpty"))->isVisible();
    }));

    // Leaving the page releases its controllers.
    tap("callFoodPickUpBack");
    ASSERT_TRUE(harness->waitFor([&] { return AppNavigator::instance().depth() == pageDepth - 1; }));
    harness->rootObject()->setProperty("pageSource", QUrl());
    EXPECT_FALSE(ControllerRegistry::instance().contains(QStringLiteral("CallFoodPickUpListViewLogic")));

    // The fast-food title bar's button opens the pop-up through the installed seam; its list fetches.
    CashierMainTitleBarLogic bar;
    const int beforePopUp = listRequests();
    const int registered = ControllerRegistry::instance().size();
    bar.tap(QStringLiteral("callNumber"));
    ASSERT_TRUE(shown("callFoodPickUpAlertMain"));
    ASSERT_TRUE(harness->waitFor([&] { return listRequests() == beforePopUp + 1; }));
    ASSERT_TRUE(harness->waitFor([&] { return !RequestLoading::isShown(); }));
    ASSERT_TRUE(harness->waitFor([&] { return title() == titleFor(4); }));
    const QPointer<QObject> popUpList = logicOf("callFoodPickUpListView");
    ASSERT_FALSE(popUpList.isNull());
    EXPECT_EQ(ControllerRegistry::instance().size(), registered) << "the pop-up's controllers are its own";
    EXPECT_FALSE(ControllerRegistry::instance().contains(QStringLiteral("CallFoodPickUpListViewLogic")));

    // Closed by its cross: its controllers go, and two minutes later nothing was asked for it.
    tap("callFoodPickUpAlertClose");
    ASSERT_TRUE(gone("callFoodPickUpAlertMain"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(popUpList.isNull());
    const int afterClose = listRequests();
    clock.advance(120 * 1000);
    harness->processEvents();
    EXPECT_EQ(listRequests(), afterClose);

    // With calling switched off the button only says so.
    CallFoodPickUpConfig::Detail off;
    off.callNumberFlag = QStringLiteral("0");
    CallFoodPickUpConfigManager::_manager().shopConfig = off;
    const int depth = AppNavigator::instance().depth();
    bar.tap(QStringLiteral("callNumber"));
    harness->processEvents();
    EXPECT_EQ(toastTexts().last(), Messages::text("call_food_pick_up_setup_switch_close_tips"));
    EXPECT_EQ(AppNavigator::instance().depth(), depth);
    EXPECT_EQ(harness->find(QStringLiteral("callFoodPickUpAlertMain")), nullptr);
}

// Each opening of the pop-up from the title bar makes its own five controllers, which go with its
// dialog: the next opening starts afresh on the first tab with nothing typed, and none of them is
// ever in the app's registry.
TEST_F(CallFoodPickUpFlowTest, EachOpeningOfThePopUpHasFreshControllersThatGoWithItsDialog)
{
    // Calling switched on for this case only: the cases after it in the process start as they would.
    CallFoodPickUpConfigManager &config = CallFoodPickUpConfigManager::_manager();
    const auto restore = qScopeGuard([&config, saved = config.shopConfig] { config.shopConfig = saved; });
    CallFoodPickUpConfig::Detail on;
    on.callNumberFlag = QStringLiteral("1");
    config.shopConfig = on;
    load("zh", "CN");
    CashierMainTitleBarLogic bar;
    ControllerRegistry &registry = ControllerRegistry::instance();
    const int registered = registry.size();
    QList<QPointer<QObject>> before;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        const int fetched = listRequests();
        bar.tap(QStringLiteral("callNumber"));
        ASSERT_TRUE(shown("callFoodPickUpAlertMain"));
        ASSERT_TRUE(harness->waitFor([&] { return listRequests() == fetched + 1 && title() == titleFor(3); }));
        ASSERT_TRUE(harness->waitFor([&] { return !RequestLoading::isShown(); }));
        EXPECT_EQ(textOf("callSearchNumberText"), QString()) << "nothing typed at an earlier opening";
        tap("callSearchKey:7");
        tap("callFoodPickUpAlertTab_1");
        ASSERT_TRUE(harness->waitFor([&] {
            QQuickItem *history = harness->find(QStringLiteral("callFoodPickUpHistoryListView"));
            return history && history->isVisible() && listRequests() == fetched + 2;
        }));
        ASSERT_TRUE(harness->waitFor([&] { return !RequestLoading::isShown(); }));

        const QList<QPointer<QObject>> controllers{
            harness->find(QStringLiteral("callFoodPickUpAlertMain"))->property("logic").value<QObject *>(),
            logicOf("callFoodPickUpListView"), logicOf("callFoodPickUpNumberSearch"),
            logicOf("callFoodPickUpHistoryListView"), logicOf("callFoodPickUpHistoryNumberSearch")};
        for (const QPointer<QObject> &controller : controllers)
            ASSERT_FALSE(controller.isNull());
        for (int i = 1; i < int(controllers.size()); ++i)
            EXPECT_EQ(controllers[i]->parent(), controllers[0]) << "owned by the opening's controller";
        for (const QPointer<QObject> &earlier : before)
            EXPECT_TRUE(earlier.isNull()) << "the earlier opening's controllers are gone";
        EXPECT_EQ(registry.size(), registered);
        for (const char *type : {"CallFoodPickUpMainLogic", "CallFoodPickUpListViewLogic", "CallFoodPickUpNumberSearchLogic",
                                 "CallFoodPickUpHistoryOrderListViewLogic", "CallFoodPickUpHistoryOrderNumberSearchLogic"})
            EXPECT_FALSE(registry.contains(QString::fromLatin1(type))) << type;

        tap("callFoodPickUpAlertClose");
        ASSERT_TRUE(gone("callFoodPickUpAlertMain"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QObject> &controller : controllers)
            EXPECT_TRUE(controller.isNull()) << "gone with the dialog";
        EXPECT_EQ(registry.size(), registered);
        before = controllers;
    }
}

TEST_F(CallFoodPickUpFlowTest, AManagerSwitchesCallingOnChoosesTwoSourcesSetsTheExpiryAndSaves)
{
    const QString save = QStringLiteral("shop/shopManage/v1/updateCallNumberConfig");
    server.setReply(save, FakeReply::envelope("00", "保存成功"));
    load("zh", "CN");
    harness->rootObject()->setProperty(
        "pageSource", QUrl(QStringLiteral("qrc:/Cashier/CallFoodPickUp/module/call_food_pick_up/CallFoodPickUpSetupMain.qml")));
    ASSERT_TRUE(shown("callFoodPickUpSetupMain"));
    EXPECT_FALSE(harness->find(QStringLiteral("callFoodPickUpSetupOrderSources"))->isVisible());

    tap("callFoodPickUpSetupSwitch");
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("callFoodPickUpSetupOrderSources"))->isVisible(); }));

    // Two sources: cash registers and Meituan.
    tap("callFoodPickUpSetupOrderSources");
    ASSERT_TRUE(shown("callFoodPickUpSetupOrderSource"));
    tap("callFoodPickUpSetupChoice_0");
    tap("callFoodPickUpSetupChoice_5");
    tap("callFoodPickUpSetupChoiceConfirm");
    ASSERT_TRUE(gone("callFoodPickUpSetupOrderSource"));
    EXPECT_EQ(textOf("callFoodPickUpSetupOrderSourcesValue"),
              Messages::text("call_food_pick_up_setup_order_source_cashier") + QStringLiteral("、")
                  + Messages::text("call_food_pick_up_setup_order_source_mei_tuan"));

    // 45 minutes.
    tap("callFoodPickUpSetupTimeout");
    ASSERT_TRUE(shown("callFoodPickUpSetupTimeoutDialog"));
    tap("callFoodPickUpSetupTimeoutClear");
    tap("callFoodPickUpSetupTimeoutKey:4");
    tap("callFoodPickUpSetupTimeoutKey:5");
    tap("callFoodPickUpSetupTimeoutConfirm");
    ASSERT_TRUE(gone("callFoodPickUpSetupTimeoutDialog"));
    EXPECT_EQ(textOf("callFoodPickUpSetupTimeoutValue"),
              QStringLiteral("45") + Messages::text("call_food_pick_up_setup_timeout_minutes_desc"));

    tap("callFoodPickUpSetupSave");
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(save).size() == 1; }));
    EXPECT_EQ(lastBody("shop/shopManage/v1/updateCallNumberConfig"),
              Json({{"shopId", "S1"}, {"merchId", "M1"}, {"callNumberFlag", "1"}, {"voiceCallFlag", "1"},
                    {"orderSources", "2|4"}, {"orderExpireTime", "2700"}, {"miniNotifyFlag", "1"},
                    {"callContent", nullptr}, {"callTimes", "1"}, {"callTermTypes", nullptr}}));
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(QStringLiteral("保存成功")); }));
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(QStringLiteral("shop/shopManage/v1/queryCallNumberConfig")).size() == 1; }));

    // Saved again, and the query after it fails: the cashier is told the settings are saved and
    // only the refresh failed, not the query's bare "500 Internal server error".
    toasts.toasts.clear();
    server.setReply(QStringLiteral("shop/shopManage/v1/queryCallNumberConfig"), FakeReply::withStatus(500));
    ASSERT_TRUE(harness->waitFor([&] { return !RequestLoading::isShown(); }));
    tap("callFoodPickUpSetupSave");
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(save).size() == 2; }));
    ASSERT_TRUE(harness->waitFor([&] {
        return toastTexts().contains(Messages::text("call_number_setting_saved_refresh_failed"));
    })) << toastTexts().join('|').toStdString();
    for (const QString &text : toastTexts())
        EXPECT_FALSE(text.contains(QStringLiteral("500"))) << text.toStdString();
}

// The login through the program's start-up wiring asks the default configuration first, then the
// shop's, and the title bar's seam reads the shop's switch; a failed shop query empties its cache.
struct CallFoodPickUpLoginTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;

    void SetUp() override
    {
        AppStart::installServices();
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        const TestRsaKeyPair &key = TestRsaKeyPair::shared();
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
        server.setReply("shop/userLogin/v1/genKeyAndRandom",
                        FakeReply::envelope("00", "ok",
                                            {{"publicKey", key.publicKeyBase64().toStdString()}, {"randomId", "id-1"},
                                             {"randomNum", "R1"}}));
        server.setReply("shop/userLogin/v1/login",
                        FakeReply::envelope("00", "ok", {{"accessToken", "tok-1"}, {"shopId", "1001"},
                                                         {"merchId", "m-1"}, {"userName", "13800138000"}}));
        server.setReply("shop/shopManage/v1/shopOrderDetail",
                        FakeReply::envelope("00", "ok",
                                            {{"detail", {{"shopBusiConfigDto", {{"businessModel", "3"}}},
                                                         {"shopDetail", {{"shopName", "Noodle Bar"}, {"countryCode", "CHN"}}}}}}));
        server.setReply("shop/busiConfig/v1/listPrintDevice",
                        FakeReply::envelope("00", "ok", {{"rows", nlohmann::ordered_json::array({{{"deviceId", "p1"}, {"connectType", "2"}}})}}));
        server.setReply("shop/shopManage/v1/queryDefaultCallNumberConfig",
                        FakeReply::envelope("00", "ok", {{"detail", {{"callNumberFlag", "1"}, {"callTimes", 1}}}}));
    }
    void TearDown() override
    {
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        PipelineTest::TearDown();
    }
    void logIn()
    {
        AppNavigator::instance().replaceAll(QStringLiteral("/login"));
        LoginLogic *logic = LoginLogic::to();
        ASSERT_NE(logic, nullptr);
        fillLoginForm(*logic);
        ASSERT_TRUE(runLoginAttempt(*logic, clock, 30000));
    }
};

TEST_F(CallFoodPickUpLoginTest, TheLoginFillsBothCachesAndAFailedShopQueryEmptiesItsOwn)
{
    server.setReply("shop/shopManage/v1/queryCallNumberConfig",
                    FakeReply::envelope("00", "ok", {{"detail", {{"callNumberFlag", "0"}, {"voiceCallFlag", "1"}}}}));
    CallFoodPickUpConfigManager &config = CallFoodPickUpConfigManager::_manager();
    logIn();
    ASSERT_TRUE(until([&] { return config.shopConfig && config.defaultConfig; }));
    QStringList order;
    for (const CapturedRequest &r : server.requests())
        if (r.path.contains(QStringLiteral("CallNumberConfig")))
            order << r.path.section(u'/', -1);
    // Both are asked at once, each on a connection of its own: the order they reach the server in
    // is the network's, so each is counted, not their order.
    order.sort();
    EXPECT_EQ(order, (QStringList{QStringLiteral("queryCallNumberConfig"), QStringLiteral("queryDefaultCallNumberConfig")}));
    const auto body = nlohmann::ordered_json::parse(server.requestsTo("shop/shopManage/v1/queryCallNumberConfig")
                                                        .last()
                                                        .bodyText()
                                                        .toStdString());
    EXPECT_EQ(body.dump(), R"({"shopId":"1001","merchId":"m-1"})");
    EXPECT_EQ(SellingShellHooks::current().callNumberFlag(), QStringLiteral("0"));
    EXPECT_TRUE(config.voiceCallFlag());

    server.setReply("shop/shopManage/v1/queryCallNumberConfig", FakeReply::envelope("E1", "refused"));
    logIn();
    ASSERT_TRUE(until([&] { return !config.shopConfig; }));
    EXPECT_TRUE(config.defaultConfig.has_value());
    EXPECT_EQ(SellingShellHooks::current().callNumberFlag(), std::nullopt);
}

// The TV link through the same start-up wiring: the permanent controller of the initial binding
// reads its cached screen and connects it, and the login's making-numbers step sends the shop's
// numbers in making to it.
TEST_F(CallFoodPickUpLoginTest, TheLoginSendsTheNumbersInMakingToTheCachedTvScreen)
{
    using Json = nlohmann::ordered_json;
    server.setReply("shop/shopManage/v1/shopOrderDetail",
                    FakeReply::envelope("00", "ok",
                                        {{"detail", {{"shopBusiConfigDto", {{"businessModel", "3"}}},
                                                     {"shopDetail", {{"shopName", "Noodle Bar"}, {"shopId", "1001"},
                                                                     {"merchId", "m-1"}, {"countryCode", "CHN"}}}}}}));
    server.setReply("shop/busiConfig/v1/listMakingCallNumber",
                    FakeReply::envelope("00", "ok", {{"detail", Json::array({"A07", "A08"})}}));
    const quint16 port = freeTvPort();
    ASSERT_NE(port, 0);
    WebSocketClient::setTvPort(port);
    DeviceInfoUtil::instance().deviceId = QStringLiteral("Windows_1001_0123456789abcdef");
    UserInfoManager::instance().setShopDetail(std::nullopt);
    FakeTvScreen tv(QStringLiteral("127.0.0.1"), port);
    ASSERT_TRUE(tv.listen());
    const QString cached = QStringLiteral(R"([{"deviceName":"Hall-2","deviceVersion":"2.1","deviceIp":"127.0.0.1"}])");
    // Made before any login, the controller's key carries no shop id.
    ASSERT_TRUE(QCoro::waitFor(SpManager::putString(QStringLiteral("LargeScreenSaveKey-"), cached)));

    // The program's initial binding, as the navigator runs it at start.
    GetControllerUtil::initGetController();
    AppNavigator::instance().replaceAll(QStringLiteral("/login"));
    ControllerRegistry &registry = ControllerRegistry::instance();
    ASSERT_TRUE(registry.isCreated(QString::fromLatin1(LargeScreenSocketLogic::typeName)));
    auto *logic = qobject_cast<LargeScreenSocketLogic *>(registry.find(QString::fromLatin1(LargeScreenSocketLogic::typeName)));
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(LargeScreenSocketLogic::to(), logic);
    if (logic->deviceList().isEmpty()) {
        // The controller lives for the whole process: an earlier case of this process made it
        // before this case's cache existed.
        ASSERT_TRUE(QCoro::waitFor(SpManager::putString(logic->saveKey(), cached)));
        logic->getCacheDevice();
    }
    ASSERT_TRUE(until([&] { return !tv.framesOf("6").isEmpty(); }));
    EXPECT_TRUE(tv.framesOf("5").isEmpty()) << "no shop known before the login";

    logIn();
    ASSERT_TRUE(until([&] { return !tv.framesOf("5").isEmpty(); }));
    const Json making = Json::parse(tv.framesOf("5").first().toStdString());
    EXPECT_EQ(making["data"]["messages"].dump(), R"({"message":["A07","A08"]})");
    const QList<CapturedRequest> asked = server.requestsTo(QStringLiteral("shop/busiConfig/v1/listMakingCallNumber"));
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(Json::parse(asked.first().bodyText().toStdString()).dump(), R"({"shopId":"1001","merchId":"m-1"})");
    QCoro::waitFor(logic->deleteCurrentDevice(logic->deviceList().first()));
}

} // namespace call_food_pick_up_flow_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CallFoodPickUpFlowTest);
