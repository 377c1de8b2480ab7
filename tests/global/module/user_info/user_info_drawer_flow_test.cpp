// The personal centre as a cashier uses it, through the program's own wiring
// (AppStart::installServices) and the real end drawer of a selling screen, with only the merchant
// server, the shop network and the clock faked: the shop and login lines, the main cashier, the
// password, the logout over an open shift with nothing to hand over, and "close".
#include "dialog_stage_fixture.h"
#include "fake_clock.h"
#include "fake_lan_address.h"
#include "net/socket/kds_register_setup.h"
#include "module/user_info/stand_in_permission_platform.h"

#include "global/app_start.h"
#include "global/global.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/quick_meal/quick_meal_shop_trolley_state.h"
#include "module/user_info/image_manager.h"
#include "net/mqtt/mqtt_connect_state.h"
#include "module/user_info/drawer/user_info_drawer_logic.h"
#include "module/user_info/safety/authority_view_logic.h"
#include "net/connect_manager/connect_manager.h"
#include "pub/widget/navigation/routers.h"
#include "net/local/local_repository.h"
#include "net/socket/web_socket_server_handle.h"
#include "pub/manager/add_device_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "net/repository/shift_api.h"
#include "pub/constants/shop_type.h"
#include "pub/entity/codes/order_way.h"
#include "pub/entity/shift/query_handover_shift_list.h"
#include "pub/service/money_action_book.h"
#include "pub/widget/dialog/request_loading.h"
#include "utils/app_clock.h"
#include "utils/deployment_config.h"
#include "utils/package_info_utils.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

constexpr auto drawerUpdateDevicePath = "shop/busiConfig/v1/updateDevice";
constexpr auto drawerDeviceInfoPath = "shop/busiConfig/v1/deviceInfo";
constexpr auto drawerUpdatePwdPath = "shop/userManage/v1/updatePwd";
constexpr auto drawerShiftStatusPath = "/report/tessaryReport/v1/queryShiftDataStatus";
constexpr auto drawerHandoverPath = "/report/tessaryReport/v1/handoverShift";

class UserInfoDrawerFlowTest : public DialogStageTest {
protected:
    void SetUp() override
    {
        DialogStageTest::SetUp();
        AppStart::installServices();
        AppClock::setSource(&fakeClock);
        QCoro::waitFor(LocalRepository::instance().saveShopId(QStringLiteral("S7")));
        useFakeLanAddress(true);
        PackageInfoUtils::version = QStringLiteral("3.2.1");
        PackageInfoUtils::buildNumber = QStringLiteral("45");
        LoginResponseEntity login;
        login.userId = QStringLiteral("staff-7");
        login.userName = QStringLiteral("13800001111");
        login.accessToken = QStringLiteral("token-1");
        UserInfoManager::instance().saveLoginInfo(login);
        ShopDetail shop;
        shop.shopId = QStringLiteral("S7");
        shop.shopName = QStringLiteral("Noodle Bar 面馆");
        shop.detAddress = QStringLiteral("上海市徐汇区漕溪北路 88 号");
        UserInfoManager::instance().setShopDetail(shop);
        ShopBusiConfigDto config;
        config.handoverShiftFlag = QStringLiteral("1");
        UserInfoManager::instance().setShopBusiConfigDto(config);
        UserInfoManager::instance().cashierOrderWay = QStringLiteral("1");
        ShopManager::instance()._shopType = QStringLiteral("1");
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::fastFood;
        Global::instance().setExitHandler([this](int code) { exitCodes << code; });
        DeploymentConfig::instance().set(QStringLiteral("edition/filing_number"), QStringLiteral("沪ICP备2026000001号"));
    }
    void TearDown() override
    {
        Global::instance().setExitHandler(nullptr);
        DeploymentConfig::instance().clear();
        AddDeviceManager::instance().dispose();
        WebSocketServerHandle::instance().dispose();
        useSystemLanAddress();
        DialogStageTest::TearDown();
        AppClock::setSource(nullptr);
    }
    void openDrawer(const char *language, const char *country)
    {
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        DialogUtils::setScreenSize(QSizeF(1920, 1080));
        const QUrl stage = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/module/user_info/UserInfoDrawerStage.qml"));
        ASSERT_TRUE(harness->load(stage)) << harness->lastErrors().join('\n').toStdString();
        AppToast::setPresenter(&toasts);
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
        QMetaObject::invokeMethod(harness->find(QStringLiteral("stageScaffold")), "openEndDrawer");
        ASSERT_TRUE(shown("userInfoDrawer"));
    }
    // Scrolls the drawer's list to its end (true) or its start, as a finger would.
    void scrollDrawer(bool toEnd)
    {
        QQuickItem *scroller = harness->find(QStringLiteral("drawerScroller"));
        ASSERT_NE(scroller, nullptr);
        const qreal end = std::max<qreal>(0, scroller->property("contentHeight").toReal() - scroller->height());
        scroller->setProperty("contentY", toEnd ? end : 0);
        harness->processEvents();
    }
    QList<CapturedRequest> sent(const char *path) const { return server.requestsTo(QString::fromLatin1(path)); }

    FakeClock fakeClock{QDateTime(QDate(2026, 12, 28), QTime(9, 30), QTimeZone::utc())};
    KdsEndpoint endpoint;
    QList<int> exitCodes;
};

// The main view of a fast-food shop in both languages: the shop card, the login lines and every
// entry with its value.
TEST_F(UserInfoDrawerFlowTest, theCashierSeesTheShopTheLoginAndTheEntries)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        openDrawer(language, country);
        EXPECT_EQ(textOf("drawerShopName"), QStringLiteral("Noodle Bar 面馆"));
        EXPECT_EQ(textOf("drawerShopCode"), Messages::text("label_value").arg(Messages::text(QStringLiteral("shopCode")), QStringLiteral("S7")));
        EXPECT_EQ(textOf("drawerUserName"), Messages::text("label_value").arg(Messages::text(QStringLiteral("MobileOraccount")), QStringLiteral("13800001111")));
        EXPECT_EQ(textOf("drawerRole"), Messages::text("label_value").arg(Messages::text(QStringLiteral("role")), QStringLiteral("无")));
        EXPECT_EQ(textOf("entryVersionValue"), QStringLiteral("v3.2.1.45"));
        EXPECT_EQ(textOf("entryIpValue"), QStringLiteral("192.168.1.20"));
        EXPECT_EQ(textOf("plateNoValue"), Messages::text(QStringLiteral("select_plate_way")));
        EXPECT_TRUE(harness->find(QStringLiteral("drawerChangeShifts"))->isVisible());
        snapshotIn("module/user_info", "drawer_main_fast_food", language, country);
        // Further down: the main-cashier switch, the address, the fast-food way and the log upload.
        scrollDrawer(true);
        snapshotIn("module/user_info", "drawer_main_fast_food_end", language, country);
        EXPECT_TRUE(harness->takeWarnings().isEmpty());
    }
}

// A mixed shop's fast-food way row shows the hint of the fast-food cart's header (its wording, not
// the counter's) and follows it when the data sync changes the order way.
TEST_F(UserInfoDrawerFlowTest, aMixedShopShowsAndFollowsTheFastFoodCartsWayHint)
{
    const QString hintBefore = QuickMealShopTrolleyTopWayHint::instance().state();
    ShopManager::instance()._shopType = QString(ShopType::mixed);
    SellingShellHooks::current().changeDishesTableCodeValue(QString(OrderWay::plateOrTable));
    openDrawer("zh", "CN");
    EXPECT_EQ(textOf("plateNoValue"), Messages::text(QStringLiteral("please_select_table_plate")));
    SellingShellHooks::current().changeDishesTableCodeValue(QString(OrderWay::table));
    EXPECT_TRUE(harness->waitFor([&] { return textOf("plateNoValue") == Messages::text(QStringLiteral("select_table_way")); }))
        << textOf("plateNoValue").toStdString();
    EXPECT_TRUE(harness->takeWarnings().isEmpty());
    // The hint is the program's: the way it showed before goes back.
    for (const QLatin1StringView way : {OrderWay::numberPlate, OrderWay::table, OrderWay::plateOrTable, QLatin1StringView("9")}) {
        if (QuickMealShopTrolleyTopWayHint::getCashierOrderWayStr(QString(way)) == hintBefore)
            SellingShellHooks::current().changeDishesTableCodeValue(QString(way));
    }
}

// Main cashier on, the password changed, then the logout over an open shift with nothing to hand
// over: a refused handover keeps the login; an accepted one logs out and the login page follows.
TEST_F(UserInfoDrawerFlowTest, mainCashierPasswordAndLogoutThroughTheHandover)
{
    openDrawer("zh", "CN");

    server.setReply(QString::fromLatin1(drawerDeviceInfoPath),
                    FakeReply::envelope("00", "", Json{{"detail", {{"bindPrintType", "1"}, {"takeoutType", "0"}}}}));
    scrollDrawer(true);
    tap("bindPrintSwitch");
    ASSERT_TRUE(shown("mainCashierDialog"));
    tap("mainCashierDetermine");
    ASSERT_TRUE(harness->waitFor([] { return WebSocketServerHandle::instance().serverIsRunning(); }));
    EXPECT_EQ(lastBody(drawerUpdateDevicePath)["bindPrintType"], "1");

    scrollDrawer(false);
    tap("drawerEditPassword");
    ASSERT_TRUE(shown("changePswDialog"));
    typeKeys("currentPwdField", QStringLiteral("Shop2024x"));
    typeKeys("newPwdField", QStringLiteral("drawer77ok"));
    typeKeys("verifyNewPwdField", QStringLiteral("drawer77ok"));
    tap("changePswDetermine");
    ASSERT_TRUE(gone("changePswDialog"));
    EXPECT_EQ(lastBody(drawerUpdatePwdPath), Json({{"staffId", "staff-7"}, {"oldPwd", "Shop2024x"}, {"newPwd", "drawer77ok"}}));

    server.setReply(QString::fromLatin1(drawerShiftStatusPath),
                    FakeReply::envelope("00", "", Json{{"detail", {{"dataStatus", false}, {"shiftListId", "SH-1"}}}}));
    server.enqueueReply(QString::fromLatin1(drawerHandoverPath), FakeReply::envelope("99", "交班失败"));
    for (const bool handedOver : {false, true}) {
        SCOPED_TRACE(handedOver ? "handed over" : "refused");
        tap("drawerLogout");
        ASSERT_TRUE(shown("newAlertConfirm"));
        EXPECT_EQ(textOf("newAlertMessage"), Messages::text(QStringLiteral("logOutPrompt")));
        tap("newAlertConfirm");
        ASSERT_TRUE(harness->waitFor([&] { return textOf("newAlertMessage") == Messages::text(QStringLiteral("shift_not_change_logout")); }));
        tap("newAlertConfirm");
        ASSERT_TRUE(harness->waitFor([&] { return sent(drawerHandoverPath).size() == (handedOver ? 2 : 1); }));
        const Json body = Json::parse(sent(drawerHandoverPath).last().bodyText().toStdString());
        EXPECT_EQ(body["handoverPrintFlag"], "0");
        EXPECT_EQ(body["shiftListId"], "SH-1");
        EXPECT_EQ(body["handoverEndTime"], std::to_string(AppClock::currentMSecsSinceEpoch()));
        if (!handedOver) {
            ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(QStringLiteral("交班失败")); }));
            EXPECT_TRUE(WebSocketServerHandle::instance().serverIsRunning());
            EXPECT_NE(AppNavigator::instance().currentRoute(), QStringLiteral("/login"));
        }
    }
    // The logout's clean-up, then the login page half a second later.
    ASSERT_TRUE(harness->waitFor([] { return !WebSocketServerHandle::instance().serverIsRunning(); }));
    EXPECT_NE(AppNavigator::instance().currentRoute(), QStringLiteral("/login"));
    fakeClock.advance(500);
    ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/login"); }));
}

// The logout's handover is single-flight from its confirm to its answer: with its loading cover
// tapped away and the logout pressed again, nothing more opens and the handover reaches the server
// once. It is kept from before it leaves; a reply that is lost keeps it (and the login) for the
// next login's notice.
TEST_F(UserInfoDrawerFlowTest, theLogoutsHandoverIsSentOnceAndKeptUntilItsAnswer)
{
    openDrawer("zh", "CN");
    server.setReply(QString::fromLatin1(drawerShiftStatusPath),
                    FakeReply::envelope("00", "", Json{{"detail", {{"dataStatus", false}, {"shiftListId", "SH-1"}}}}));
    server.setReply(QString::fromLatin1(drawerHandoverPath), FakeReply::held(FakeReply::drop()));
    tap("drawerLogout");
    ASSERT_TRUE(shown("newAlertConfirm"));
    tap("newAlertConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return textOf("newAlertMessage") == Messages::text(QStringLiteral("shift_not_change_logout")); }));
    tap("newAlertConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return sent(drawerHandoverPath).size() == 1; }));
    const QList<MoneyAction> onItsWay = MoneyActionBook::all();
    ASSERT_EQ(onItsWay.size(), 1);
    EXPECT_EQ(MoneyAction::kindCode(onItsWay[0].kind), QStringLiteral("handover"));
    EXPECT_EQ(onItsWay[0].target, QStringLiteral("SH-1"));

    RequestLoading::hideLoading();
    harness->processEvents();
    tap("drawerLogout");
    // A request sent after the press is answered after anything the press would have opened.
    const auto sentinel = QCoro::waitFor(ShiftApi::instance().queryHandoverShiftList(QStringLiteral("after")));
    Q_UNUSED(sentinel)
    harness->processEvents();
    EXPECT_EQ(harness->find(QStringLiteral("newAlertConfirm")), nullptr) << "the second logout is inert";

    server.releaseHeld();
    ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 0 && !RequestLoading::isShown(); }));
    harness->processEvents();
    EXPECT_EQ(sent(drawerHandoverPath).size(), 1);
    EXPECT_EQ(MoneyActionBook::all().size(), 1) << "a lost reply keeps the handover for the next login";
    EXPECT_NE(AppNavigator::instance().currentRoute(), QStringLiteral("/login"));
    EXPECT_TRUE(harness->takeWarnings().isEmpty());
}

// The header beside its buttons fetches the upload permit; the link row does nothing while the
// link is up; the fast-food way opens the order-way dialog with the shop's mixed flag.
TEST_F(UserInfoDrawerFlowTest, theHeaderTheLinkRowAndTheFastFoodWay)
{
    MqttConnectStateUtils::changeMqttState(MqttConnectState{true, QStringLiteral("已连接")});
    openDrawer("zh", "CN");
    server.setReply(QStringLiteral("shop/cloudFile/v1/newCreateAliStsToken"),
                    FakeReply::envelope("00", "ok", Json{{"bucketName", "shop-pictures"}}));
    // A tap on the header beside the title, away from its three buttons.
    QQuickItem *header = harness->find(QStringLiteral("drawerHeader"));
    ASSERT_NE(header, nullptr);
    const QPointF beside = header->mapToScene(QPointF(header->width() * 0.3, header->height() / 2));
    QTest::mouseClick(harness->window(), Qt::LeftButton, Qt::NoModifier, beside.toPoint());
    ASSERT_TRUE(harness->waitFor([] { return ImageManager::instance().token().has_value(); }));
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/cloudFile/v1/newCreateAliStsToken")).size(), 1);

    EXPECT_EQ(textOf("mqttStateText"), QStringLiteral("已连接"));
    const int overlays = OverlayManager::instance().count();
    tap("mqttConnectWidget");
    EXPECT_EQ(OverlayManager::instance().count(), overlays);
    EXPECT_EQ(harness->find(QStringLiteral("setAdvanceOrderTypeDialog")), nullptr);

    scrollDrawer(true);
    tap("plateNo");
    ASSERT_TRUE(shown("setAdvanceOrderTypeDialog"));
    EXPECT_EQ(harness->find(QStringLiteral("setAdvanceOrderTypeDialog"))->property("isFromQuickMeal").toBool(),
              ShopManager::instance().isMixedPayShop());
    EXPECT_TRUE(harness->takeWarnings().isEmpty());
}

// "close" ends the program the shell's way.
TEST_F(UserInfoDrawerFlowTest, closeEndsTheProgram)
{
    openDrawer("zh", "CN");
    tap("drawerClose");
    ASSERT_TRUE(harness->waitFor([&] { return !exitCodes.isEmpty(); }));
    EXPECT_EQ(exitCodes, QList<int>{0});
}

// The version entry asks the server with the running version ("3.2.1.45", as the entry shows it)
// and offers an update only for a newer one, whether the server writes three parts or four.
TEST_F(UserInfoDrawerFlowTest, theVersionEntryOffersOnlyANewerVersion)
{
    openDrawer("zh", "CN");
    const struct {
        const char *published;
        bool newer;
    } cases[] = {
        {"3.2.1.45", false}, {"v3.2.1.45", false}, {"3.2.1.44", false}, {"3.2.1", false},
        {"3.1.9", false},    {"3.2.1.46", true},   {"3.2.2", true},     {"3.10.0.1", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.published);
        server.setReply(QStringLiteral("shop/busiConfig/v1/queryVersion"),
                        FakeReply::envelope("00", "", Json{{"detail", {{"versionName", c.published}, {"toastUpdate", "0"},
                                                                       {"updateDesc", "fixes"}, {"forceUpdate", "0"},
                                                                       {"newUrl", "https://127.0.0.1/setup.exe"}}}}));
        toasts.toasts.clear();
        const qsizetype asked = server.requestsTo(QStringLiteral("shop/busiConfig/v1/queryVersion")).size();
        tap("entryVersion");
        if (c.newer) {
            ASSERT_TRUE(shown("updateManagerDialog"));
            EXPECT_TRUE(harness->find(QStringLiteral("versionBadge"))->isVisible());
            tap("updateNotNow");
            ASSERT_TRUE(gone("updateManagerDialog"));
        } else {
            ASSERT_TRUE(harness->waitFor([&] { return !toastTexts().isEmpty(); }));
            EXPECT_EQ(toastTexts(), QStringList{Messages::text(QStringLiteral("already_latest_version"))});
            EXPECT_EQ(harness->find(QStringLiteral("updateManagerDialog")), nullptr);
            EXPECT_FALSE(harness->find(QStringLiteral("versionBadge"))->isVisible());
        }
        ASSERT_EQ(server.requestsTo(QStringLiteral("shop/busiConfig/v1/queryVersion")).size(), asked + 1);
        EXPECT_EQ(lastBody("shop/busiConfig/v1/queryVersion")["versionName"], "3.2.1.45");
    }
    EXPECT_TRUE(harness->takeWarnings().isEmpty());
}

} // namespace

namespace {

// The system views inside the drawer: the list leads to the permission view and the documents,
// the permission and usage views lead back to the list, and the list back to the main view.
TEST_F(UserInfoDrawerFlowTest, theSystemViewsLeadToEachOtherAndToTheDocuments)
{
    StandInPermissionPlatform platform;
    platform.statuses[Permission::camera] = PermissionStatus::granted;
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        openDrawer(language, country);
        UserInfoDrawerLogic *logic = UserInfoDrawerLogic::to();
        ASSERT_NE(logic, nullptr);
        logic->setShow(QStringLiteral("1"));
        ASSERT_TRUE(shown("sysSafetyDrawer"));
        snapshotIn("module/user_info", "system_list", language, country);
        // The connectivity poller's last answer: no network.
        ConnectManager::instance().isConnected = false;
        tap("safetyRow:auth_manage");
        ASSERT_TRUE(shown("authorityView"));
        ASSERT_TRUE(harness->waitFor([&] { return textOf("cameraRowStatus") == Messages::text(QStringLiteral("allowed_auth")); }));
        EXPECT_EQ(textOf("microphoneRowStatus"), Messages::text(QStringLiteral("go_auth")));
        EXPECT_EQ(textOf("localNetworkRowStatus"), Messages::text(QStringLiteral("local_network_not_allowed")));
        snapshotIn("module/user_info", "permission_view", language, country);
        tap("authorityBack");
        ASSERT_TRUE(shown("sysSafetyDrawer"));
        EXPECT_EQ(logic->showSys(), QStringLiteral("1"));
        logic->setShow(QStringLiteral("3"));
        ASSERT_TRUE(shown("personInfoView"));
        snapshotIn("module/user_info", "permission_usage", language, country);
        tap("personInfoBack");
        ASSERT_TRUE(shown("sysSafetyDrawer"));
        tap("sysSafetyBack");
        ASSERT_TRUE(shown("drawerHeader"));
        EXPECT_EQ(logic->showSys(), QStringLiteral("0"));
        EXPECT_TRUE(harness->takeWarnings().isEmpty());
    }
    // A document row opens the in-app web page with the edition's address.
    UserInfoDrawerLogic::to()->setShow(QStringLiteral("1"));
    ASSERT_TRUE(shown("sysSafetyDrawer"));
    tap("safetyRow:privacyPolicy1");
    ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/web"); }));
    const QVariantMap arguments = AppNavigator::instance().arguments();
    EXPECT_EQ(arguments.value(QStringLiteral("webUrl")).toString(), ShopManager::instance().getPolicyUrl());
    EXPECT_EQ(arguments.value(QStringLiteral("showAgree")).toString(), QStringLiteral("1"));
    EXPECT_FALSE(ShopManager::instance().getPolicyUrl().isEmpty());
}

// The permission view's taps: an undecided permission is asked once; any other status opens the
// system settings and asks nothing.
TEST_F(UserInfoDrawerFlowTest, aPermissionIsAskedOnlyWhileUndecided)
{
    struct Case {
        const char *name;
        PermissionStatus status;
        int requests;
        int settings;
        bool grantedAfter;
    };
    const std::vector<Case> cases{
        {"denied", PermissionStatus::denied, 1, 0, true},
        {"granted", PermissionStatus::granted, 0, 1, true},
        {"permanently denied", PermissionStatus::permanentlyDenied, 0, 1, false},
        {"restricted", PermissionStatus::restricted, 0, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StandInPermissionPlatform platform;
        platform.statuses[Permission::microphone] = c.status;
        AuthorityViewLogic view;
        QCoro::waitFor(view.readStatuses());
        EXPECT_EQ(view.microphoneGranted(), c.status == PermissionStatus::granted);
        auto tap = view.check(false);
        if (c.requests == 1) {
            // The platform's question, answered "granted".
            ASSERT_TRUE(waitForEvents([&] { return platform.questions.size() == 1u; }));
            platform.answer(0, PermissionStatusMap{{Permission::microphone, PermissionStatus::granted}});
        }
        QCoro::waitFor(tap);
        EXPECT_EQ(int(platform.questions.size()), c.requests);
        EXPECT_EQ(platform.settingsOpened, c.settings);
        EXPECT_EQ(view.microphoneGranted(), c.grantedAfter);
    }
    // The local-network row only opens the settings.
    StandInPermissionPlatform platform;
    AuthorityViewLogic view;
    view.openSettings();
    ASSERT_TRUE(waitForEvents([&] { return platform.settingsOpened == 1; }));
    EXPECT_TRUE(platform.questions.empty());
}

// "/personInfoView" as a page: its header sets the drawer's view and stays; Esc goes back.
TEST_F(UserInfoDrawerFlowTest, thePermissionUsagePageKeepsItsPlace)
{
    openDrawer("zh", "CN");
    AppNavigator::instance().push(QStringLiteral("/personInfoView"));
    QmlHarness page;
    MessagesController::instance().addEngine(&page.engine());
    page.setWindowSize({1920, 1080});
    ASSERT_TRUE(page.load(Routers::viewUrl(QStringLiteral("PersonInfoView")))) << page.lastErrors().join('\n').toStdString();
    ASSERT_TRUE(page.click(QStringLiteral("personInfoBack")));
    EXPECT_EQ(UserInfoDrawerLogic::to()->showSys(), QStringLiteral("1"));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/personInfoView"));
    page.pressKey(Qt::Key_Escape);
    EXPECT_NE(AppNavigator::instance().currentRoute(), QStringLiteral("/personInfoView"));
    EXPECT_TRUE(page.takeWarnings().isEmpty());
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(UserInfoDrawerFlowTest);
