#include "event_wait.h"
#include "global/app_service_hooks.h"
#include "global/app_start.h"
#include "global/global.h"

#include "fake_print_flow_api.h"
#include "print_job_builder.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "pub/widget/navigation/app_navigator.h"
#include "net/local/sp_manager.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/mqtt_link_hooks.h"
#include "net/mqtt/topic_apis.h"
#include "net/net_ui_hooks.h"
#include "net/repository/member_api.h"
#include "net/repository_hooks.h"
#include "net/token_invalid_manager.h"
#include "pub/entity/cart/request_goods_calculate.h"
#include "pub/entity/request/request_coupon_prepare_entity.h"
#include "pub/entity/request/request_first_pay.h"
#include "pub/manager/session_hooks.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/printer/printer_manager.h"
#include "pub/provider/member_config_notifier.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_registry.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/dialog/ui_net_hooks.h"
#include "pub/widget/navigation/routers.h"
#include "utils/app_clock.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A print push as the broker delivers it on the print topic: the job's JSON with "msgType" "1",
// for a printer this cashier does not know, so the engine reports it failed at once.
QByteArray printPush(const QString &id)
{
    PrintContent job = PrintJobBuilder::job({{PrintJobBuilder::text(QStringLiteral("Kung Pao chicken"))}});
    job.printId = QStringLiteral("p-") + id;
    job.flowId = QStringLiteral("f-") + id;
    job.deviceId = QStringLiteral("printer-not-configured");
    job.printTime = AppClock::currentMSecsSinceEpoch();
    nlohmann::ordered_json wire = job.toJson();
    wire["msgType"] = "1";
    return QByteArray::fromStdString(wire.dump());
}

void pushOnPrintTopic(const QByteArray &payload)
{
    // The broker's topic carries one extra last character.
    MqttEngine::routeMessage(TopicApis::printTopic() + QLatin1Char('/'), payload);
}

// Members whose configuration has the full-payment rule.
class RuleTwoMembers : public MemberApi {
public:
    QCoro::Task<std::optional<MemberConfigEntity>> getMemberConfig() override
    {
        MemberConfigEntity config;
        config.data = MemberConfigData();
        config.data->memberDiscountRule = QStringLiteral("2");
        co_return config;
    }
};

class AppServiceHooksTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr); }
    void TearDown() override
    {
        UiNetHooks::uninstall();
        OverlayManager::instance().closeAll();
    }

    TempHome home;
    FakePrintFlowApi printServer;
};

// Before the start's installation a push only reaches the log; after it, the printing engine takes
// the job (and, with no such printer configured, reports it failed).
TEST_F(AppServiceHooksTest, startingTheAppHandsPrintPushesToThePrintingEngine)
{
    pushOnPrintTopic(printPush(QStringLiteral("before")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(printServer.reports.isEmpty());

    AppStart::installServices();
    pushOnPrintTopic(printPush(QStringLiteral("after")));
    ASSERT_TRUE(waitForEvents([&] { return !printServer.reports.isEmpty(); }, 5000));
    EXPECT_EQ(printServer.statusesOf(QStringLiteral("f-after")), QStringList{QStringLiteral("3")});
    EXPECT_TRUE(printServer.statusesOf(QStringLiteral("f-before")).isEmpty());
}

// The session services reach the printing engine and the MQTT link shows its toasts.
TEST_F(AppServiceHooksTest, theSessionAndMqttSeamsReachTheRealServices)
{
    AppStart::installServices();
    // The device registration's printer reload asks the server for this device's printers.
    PrintInfo usbPrinter;
    usbPrinter.deviceId = QStringLiteral("usb-1");
    usbPrinter.connectType = QStringLiteral("2");
    ListPrintDevice list;
    list.rows = QList<PrintInfo>{usbPrinter};
    printServer.listReplies.push_back(list);
    QCoro::waitFor(SessionHooks::instance().reloadPrinterList());
    EXPECT_EQ(printServer.listCalls, 1);
    ASSERT_EQ(PrinterManager::instance().printInfoList().size(), 1);
    EXPECT_EQ(PrinterManager::instance().printInfoList().front().deviceId, QStringLiteral("usb-1"));

    RecordingToastPresenter toasts;
    MqttLinkHooks::instance().showToastCenter(QStringLiteral("disconnected"));
    EXPECT_EQ(toasts.messages(), QStringList{QStringLiteral("disconnected")});

    // The repository's questions about the login are answered by the logged-in user manager.
    RepositoryHooks &repository = RepositoryHooks::instance();
    ASSERT_TRUE(repository.loginResponse && repository.saveLoginInfo && repository.addUserInfo);
    LoginResponseEntity record;
    record.shopId = QStringLiteral("S7");
    repository.saveLoginInfo(record);
    ASSERT_TRUE(repository.loginResponse().has_value());
    EXPECT_EQ(repository.loginResponse()->shopId, QStringLiteral("S7"));
    ASSERT_TRUE(repository.isNewMqttInstance);

    // The business mode and the language come from the shop configuration, read at call time.
    ASSERT_TRUE(repository.isDinnerMode && repository.language);
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
    EXPECT_TRUE(repository.isDinnerMode());
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::fastFood;
    EXPECT_FALSE(repository.isDinnerMode());
    EXPECT_EQ(repository.language(), ShopManager::instance().getLanguage());
    EXPECT_FALSE(repository.language().isEmpty());
}

// A login-expiry answer, once the root view has put the screens' hooks in place, runs the logged-in
// user's clean-up: the goods cache forgets the table vouchers and the member configuration is reset.
TEST_F(AppServiceHooksTest, aTokenExpiryClearsTheSession)
{
    AppStart::installServices();
    AppNavigator::instance().start(QStringLiteral("/"));
    AppNavigator::instance().push(QStringLiteral("/table"));
    UiNetHooks::install(); // what the root view does when it comes up

    CouponInfoWithTable voucher;
    voucher.tableId = QStringLiteral("T1");
    voucher.verificationRecordId = QStringLiteral("VR1");
    CacheService::instance().setCouponListWithTable({voucher});
    ASSERT_EQ(CacheService::instance().couponListWithTable().size(), 1);
    MemberConfigNotifier &memberConfig = MemberConfigNotifier::memberConfigProvider();
    RuleTwoMembers members;
    MemberApi::install(&members);
    QCoro::waitFor(memberConfig.fetchMemberConfig());
    MemberApi::install(nullptr);
    ASSERT_EQ(memberConfig.memberDiscountRule(), "2");

    TokenInvalidManager::instance().tokenInvalid(QStringLiteral("JWT_TO"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(CacheService::instance().couponListWithTable().isEmpty());
    EXPECT_FALSE(memberConfig.state().has_value());
    EXPECT_EQ(memberConfig.memberDiscountRule(), "1");
    EXPECT_TRUE(TokenInvalidManager::instance().isShowing()) << "the expiry dialog is up";
}

// The cart records take the shop of the logged-in user and ask the goods cache about missing
// choices; before the start's installation they act as if nobody were logged in and nothing cached.
TEST_F(AppServiceHooksTest, cartRecordsReachTheLoggedInUserAndTheGoodsCache)
{
    GoodsSpuEntityDetail detail;
    goods_spu::MethodList spicy;
    spicy.methodId = QStringLiteral("M1");
    SpuMethod group;
    group.isRequired = QStringLiteral("1");
    group.methodLists = QList{spicy};
    detail.spuMethodList = QList{group};
    CacheService::instance().addGoodsDetailByMap(QStringLiteral("P1"), detail);
    GoodsInfo line;
    line.skuId = QStringLiteral("K1");
    line.spuId = QStringLiteral("P1");
    const RequestCouponPrepareEntity prepare(QStringLiteral("CODE"), QStringList{"K1"}, QStringLiteral("1"));
    EXPECT_FALSE(line.isShowMethodTag());
    EXPECT_TRUE(prepare.toJson().at("shopId").is_null());

    AppStart::installServices();
    LoginResponseEntity record;
    record.shopId = QStringLiteral("S7");
    record.merchId = QStringLiteral("M7");
    UserInfoManager::instance().saveLoginInfo(record);
    EXPECT_TRUE(line.isShowMethodTag());
    line.methodList = QList{MethodInfo(QStringLiteral("M1"), QStringLiteral("辣"), 0)};
    EXPECT_FALSE(line.isShowMethodTag());
    const RequestGoodsCalculate calculation({.goodsInfo = QList{line}});
    EXPECT_EQ(calculation.shopId, QStringLiteral("S7"));
    EXPECT_EQ(calculation.merchId, QStringLiteral("M7"));
    const RequestFirstPay payment({.amount = 100, .busiOrderId = QStringLiteral("BO1")});
    EXPECT_EQ(payment.shopId, QStringLiteral("S7"));
    EXPECT_EQ(prepare.toJson().at("merchId"), "M7");
}

} // namespace

namespace {
// A feature's kind under a name another feature's kind has: the program's wiring claims it too.
const DialogKind<NoDialogInputs, void> kClaimedTwice{QStringLiteral("showChangePswDialog"),
                                                     QStringLiteral("CustomTextDialog")};
} // namespace

// A dialog or route name two features both add is a failed start step, which the self-test
// reports; the name keeps its first kind.
TEST(AppServiceHooksNames, aNameTwoFeaturesAddFailsTheStartAndTheSelfTest)
{
    ASSERT_TRUE(DialogRegistry::add(kClaimedTwice));
    ASSERT_TRUE(Routers::add(Routes::route("/table", "MoreView")));
    AppServiceHooks::install();
    const QStringList failures = Global::instance().startFailures();
    EXPECT_TRUE(failures.contains(
        QStringLiteral("dialog showChangePswDialog is added twice (views CustomTextDialog and ChangePswDialog)")))
        << failures.join(u'\n').toStdString();
    EXPECT_TRUE(failures.contains(QStringLiteral("route /table is added twice (pages MoreView and AfterPaymentHome)")))
        << failures.join(u'\n').toStdString();
    EXPECT_EQ(DialogRegistry::find(QStringLiteral("showChangePswDialog")), &kClaimedTwice);
    const QStringList problems = AppStart::selfTestProblems(failures, {}, {});
    EXPECT_TRUE(problems.contains(
        QStringLiteral("start step failed: dialog showChangePswDialog is added twice (views CustomTextDialog and ChangePswDialog)")));
}
