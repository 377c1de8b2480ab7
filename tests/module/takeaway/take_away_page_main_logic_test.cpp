// The takeaway page's controller against the fake merchant server: the chain of the four binding
// queries and the view it decides, the device binding, the browser hand-over's refresh and the
// binding page addresses.
#include "feature_stage.h"
#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "intl/messages.h"
#include "module/takeaway/take_away_binding_util.h"
#include "module/takeaway/take_away_dialog_on_window_state.h"
#include "module/takeaway/take_away_page_main_logic.h"
#include "net/local/sp_manager.h"
#include "net/token_manager.h"
#include "pub/manager/add_device_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_toast.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QUrl>
#include <QUrlQuery>

namespace take_away_page_main_logic_test {

using Json = nlohmann::ordered_json;
const QString kMeituan = QStringLiteral("shop/shopManage/v1/queryThirdTakeOut");
const QString kEleme = QStringLiteral("shop/shopManage/v1/queryElemeTakeOut");
const QString kDouyin = QStringLiteral("shop/shopManage/v1/queryDouyinTakeOut");
const QString kJd = QStringLiteral("shop/shopManage/v1/queryJDTakeOut");
const QString kUpdateDevice = QStringLiteral("shop/busiConfig/v1/updateDevice");
// Owner id under which open() registers the page's controller. TearDown releases the same id, so
// the two must stay equal or the controller outlives its test.
constexpr int kOwner = 9135;

// A binding reply: "isThirdShop" set, a detail without it ("-"), no detail (""), or a failure ("!").
FakeReply binding(const char *flag)
{
    // Copied into a std::string so that the comparisons below test the characters and not the
    // pointers.
    const std::string f = flag;
    if (f == "!")
        return FakeReply::envelope(QStringLiteral("99"), QStringLiteral("down"));
    // A successful answer whose data has no "detail" at all, as distinct from "-", where the
    // detail is there but lacks the flag.
    if (f.empty())
        return FakeReply::envelope(QStringLiteral("00"), QString(), Json::object());
    if (f == "-")
        return FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", Json::object()}});
    return FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", {{"isThirdShop", f}, {"thirdUrl", "https://jd.example/auth"}}}});
}

// Fixture with the settings store, feature stage and toast presenter in place and every platform
// answering "2". Each test overrides only the replies it cares about, then either calls open() for
// a registered controller or builds one itself.
struct TakeAwayPageMainLogicTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;

    void SetUp() override
    {
        PipelineTest::SetUp();
        Messages::install();
        // Blocks until the store's coroutine has finished. If the assertion fails, googletest
        // skips the test body but still runs TearDown, which therefore has to cope with a
        // half-finished set-up.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        FeatureStage::install("takeaway");
        AppToast::setPresenter(&toasts);
        // Answers any path without a reply of its own, such as the device update in the hand-over
        // test.
        server.setDefaultReply(FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
        // With all four at "2" the chain ends in view "2", the baseline that tests using open()
        // start from.
        for (const QString &path : {kMeituan, kEleme, kDouyin, kJd})
            server.setReply(path, binding("2"));
    }
    void TearDown() override
    {
        // The controllers go first, while the toast presenter and the base fixture they were
        // created under are still there.
        ControllerRegistry::instance().releaseOwner(kOwner);
        ControllerRegistry::instance().releaseOwner(ControllerRegistry::appOwner);
        // The presenter is a member of this fixture, so the global pointer is cleared before the
        // member is destroyed.
        AppToast::setPresenter(nullptr);
        PipelineTest::TearDown();
    }
    // The page's controller as its route puts it: registering it starts the chain.
    static TakeAwayPageMainLogic &open()
    {
        // The registry holds the controller for kOwner, so callers must not delete the returned
        // reference; it is valid until that owner is released.
        ControllerRegistry::instance().put(QString::fromLatin1(TakeAwayPageMainLogic::typeName), QString(), kOwner);
        return *TakeAwayPageMainLogic::to();
    }
    bool chainEnded(int jdReplies = 1)
    {
        // A request seen by the server does not yet mean its answer was handled, so the view must
        // also have left its initial "0". The count runs from the last clearRequests().
        return until([&] { return server.requestsTo(kJd).size() == jdReplies && TakeAwayPageMainLogic::to()->platformBindStatus() != QLatin1String("0"); });
    }
    Json lastBody(const QString &path) const
    {
        // Takes the newest request, so a loop that does not clear the requests still reads the
        // body of its current case. Without a request the result is a null Json.
        const auto sent = server.requestsTo(path);
        return sent.isEmpty() ? Json() : Json::parse(sent.last().bodyText().toStdString());
    }
};

// The four replies decide the view; only a bound Meituan, Eleme or JD store (not Douyin alone)
// asks the store settings and the goods to load; a failed query keeps its platform's status.
TEST_F(TakeAwayPageMainLogicTest, TheChainDecidesTheView)
{
    // The first four fields are flags for binding(); the rest are the expected view, whether
    // storesToLoad fires at least once, and the expected JD status.
    struct Case {
        const char *meituan, *eleme, *douyin, *jd;
        const char *view;
        bool loadsStores;
        const char *jdStatus;
    };
    // Two rows to compare: 2/2/1/2 reaches view "1" through Douyin alone and loads nothing, while
    // 1/2/2/2 reaches the same view through Meituan and does load. In the last row Meituan fails
    // and JD is bound, which gives view "1" without a load.
    const Case cases[] = {
        {"2", "2", "2", "2", "2", false, "2"},
        {"", "-", "", "", "2", false, ""},
        {"2", "2", "1", "2", "1", false, "2"},
        {"1", "2", "2", "2", "1", true, "2"},
        {"2", "2", "2", "!", "2", false, "2"},
        {"!", "2", "2", "1", "1", false, "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.meituan) + "/" + c.eleme + "/" + c.douyin + "/" + c.jd);
        // Makes the request counts below belong to this case alone.
        server.clearRequests();
        server.setReply(kMeituan, binding(c.meituan));
        server.setReply(kEleme, binding(c.eleme));
        server.setReply(kDouyin, binding(c.douyin));
        server.setReply(kJd, binding(c.jd));
        // Built directly and not through the registry, so each case starts from fresh statuses and
        // decides itself when the chain begins.
        auto *logic = new TakeAwayPageMainLogic();
        // Attached before onInit(), since a signal emitted earlier than the spy would go
        // uncounted.
        QSignalSpy loads(logic, &TakeAwayPageMainLogic::storesToLoad);
        logic->onInit();
        // A failed Meituan shows "9999" in the meantime, so leaving "0" is not enough here. The
        // row !/2/2/1 goes through "9999" before it settles on "1", and stopping early would
        // compare the wrong view.
        ASSERT_TRUE(until([&] { return server.requestsTo(kJd).size() == 1 && logic->platformBindStatus() != QLatin1String("0")
                                    && logic->platformBindStatus() != QLatin1String("9999"); }));
        EXPECT_EQ(logic->platformBindStatus(), QString::fromLatin1(c.view));
        EXPECT_EQ(loads.size() > 0, c.loadsStores);
        // A failed JD query leaves the status a new controller already has, which is "2".
        EXPECT_EQ(logic->jdStatusText(), QString::fromLatin1(c.jd == std::string("!") ? "2" : c.jdStatus));
        // Any successful answer fills the info, even one without a detail: the second row sends JD
        // no detail and still expects a value.
        EXPECT_EQ(logic->jdTakeoutInfo().has_value(), std::string(c.jd) != "!");
        EXPECT_EQ(server.requestsTo(kMeituan).size(), 1);
        EXPECT_EQ(lastBody(kMeituan)["urlType"], "1");
        delete logic;
    }
}

// Meituan fails: the binding view shows at once and stays until the JD reply makes it the
// administration; the first step asked nothing to load.
TEST_F(TakeAwayPageMainLogicTest, AFailedMeituanShowsTheBindingViewUntilJdAnswers)
{
    server.setReply(kMeituan, binding("!"));
    // The server keeps the JD answer back until releaseHeld(), which freezes the chain at its last
    // step so the intermediate view can be checked without a race.
    server.setReply(kJd, FakeReply::held(binding("1")));
    auto *logic = new TakeAwayPageMainLogic();
    QSignalSpy loads(logic, &TakeAwayPageMainLogic::storesToLoad);
    logic->onInit();
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    EXPECT_EQ(logic->platformBindStatus(), QStringLiteral("9999"));
    server.releaseHeld();
    ASSERT_TRUE(until([&] { return logic->platformBindStatus() == QLatin1String("1"); }));
    EXPECT_EQ(logic->jdStatusText(), QStringLiteral("1"));
    // The spy has listened since before onInit(), so this covers the whole chain, including the JD
    // answer that changed the view.
    EXPECT_TRUE(loads.isEmpty());
    delete logic;
}

TEST_F(TakeAwayPageMainLogicTest, DouyinBoundShowsTheAdministrationWithoutAsking)
{
    TakeAwayPageMainLogic &logic = open();
    // The chain has to end first; otherwise its own queries could still be counted below, and the
    // starting view "2" would not be settled.
    ASSERT_TRUE(chainEnded());
    EXPECT_EQ(logic.platformBindStatus(), QStringLiteral("2"));
    server.clearRequests();
    logic.setDouYinBound();
    EXPECT_EQ(logic.platformBindStatus(), QStringLiteral("1"));
    EXPECT_EQ(logic.douyinStatusText(), QStringLiteral("1"));
    EXPECT_EQ(server.requestCount(), 0);
}

// Binding sends "1" "1", unbinding "0" "0", with the caller's platform; a refused answer leaves
// this device recorded as no print device.
TEST_F(TakeAwayPageMainLogicTest, TheDeviceBindingSendsItsCodes)
{
    struct Case {
        bool bind;
        const char *platform;
        bool refused;
        const char *printType, *takeoutType;
    };
    const Case cases[] = {
        {true, "1", false, "1", "1"},
        {false, "9", false, "0", "0"},
        {false, "9", true, "0", "0"},
        {true, "2", true, "1", "1"},
    };
    // onInit() is not called, so this controller runs no binding chain and the test only drives
    // updateDevice().
    TakeAwayPageMainLogic logic;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.platform) + (c.bind ? " bind" : " unbind") + (c.refused ? " refused" : ""));
        server.setReply(kUpdateDevice, c.refused ? FakeReply::envelope(QStringLiteral("99"), QStringLiteral("no"))
                                                 : FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
        // Reset for every case, so that a "0" after a refusal must come from this call. Without it
        // the "0" left by the third case would let the fourth pass on its own.
        AddDeviceManager::instance().bindPrintType = QStringLiteral("1");
        QCoro::waitFor(logic.updateDevice(c.bind, QString::fromLatin1(c.platform)));
        const Json body = lastBody(kUpdateDevice);
        EXPECT_EQ(body["bindPrintType"], c.printType);
        EXPECT_EQ(body["takeoutType"], c.takeoutType);
        EXPECT_EQ(body["thirdShopType"], c.platform);
        // The record drops to "0" even when the refused request was a binding: the last case sends
        // "1" "1" and still ends at "0".
        if (c.refused) {
            EXPECT_EQ(AddDeviceManager::instance().bindPrintType, QStringLiteral("0"));
        }
    }
}

// Unbinding Eleme, the close icon asks Eleme alone and on its answer releases this cashier as the
// print device of "2", then closes; a failed query leaves the dialog open; another operation
// only closes.
TEST_F(TakeAwayPageMainLogicTest, TheHandOverRefreshesItsOwnPlatform)
{
    TakeAwayPageMainLogic &page = open();
    // Opening the page queries all four platforms; waiting before the clear keeps those requests
    // out of the counts below.
    ASSERT_TRUE(chainEnded());
    server.clearRequests();
    TakeAwayDialogOnWindowState state;
    // Type "4" is the unbinding operation, in contrast to type "2" further down, and platform "2"
    // makes the refresh query Eleme. The properties are set by name, so the strings must match the
    // declared ones exactly.
    state.setProperty("takeAwayType", QStringLiteral("4"));
    state.setProperty("platformType", QStringLiteral("2"));
    QSignalSpy finished(&state, &TakeAwayDialogOnWindowState::finished);

    server.setReply(kEleme, binding("!"));
    QCoro::waitFor(state.refresh(true));
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(server.requestsTo(kUpdateDevice).isEmpty());

    server.setReply(kEleme, binding("2"));
    QCoro::waitFor(state.refresh(true));
    EXPECT_EQ(finished.size(), 1);
    EXPECT_TRUE(server.requestsTo(kMeituan).isEmpty());
    // Two in total: the failed attempt above and this successful one.
    EXPECT_EQ(server.requestsTo(kEleme).size(), 2);
    const Json body = lastBody(kUpdateDevice);
    EXPECT_EQ(body["takeoutType"], "0");
    EXPECT_EQ(body["bindPrintType"], "0");
    EXPECT_EQ(body["thirdShopType"], "2");
    EXPECT_EQ(page.elemeStatusText(), QStringLiteral("2"));

    // "Refresh after the operation" asks Meituan whatever the platform.
    QCoro::waitFor(state.refresh(false));
    EXPECT_EQ(server.requestsTo(kMeituan).size(), 1);
    // The spy accumulates, so the second finish comes from the refresh after the operation.
    EXPECT_EQ(finished.size(), 2);

    server.clearRequests();
    TakeAwayDialogOnWindowState other;
    other.setProperty("takeAwayType", QStringLiteral("2"));
    QSignalSpy otherFinished(&other, &TakeAwayDialogOnWindowState::finished);
    QCoro::waitFor(other.refresh(true));
    EXPECT_EQ(otherFinished.size(), 1);
    EXPECT_EQ(server.requestCount(), 0);
}

// The binding pages: every value percent-encoded, a missing one sent empty, keys in their order.
TEST_F(TakeAwayPageMainLogicTest, TheBindingAddressesCarryTheShopsIdentity)
{
    // The values are picked for characters that have a meaning in a query: "+", "/" and "=" must
    // appear as %2B, %2F and %3D, the space in the shop id as %20, and a bare "&" in the user id
    // would split the item in two.
    TokenManager::instance().accessToken = QStringLiteral("k+1/=");
    // No merchant id is set, which is why the expected Meituan address has an empty merchId.
    ShopDetail shop;
    shop.shopId = QStringLiteral("S 7");
    UserInfoManager::instance().setShopDetail(shop);
    LoginResponseEntity login;
    login.userId = QStringLiteral("U&1");
    UserInfoManager::instance().saveLoginInfo(login);

    EXPECT_EQ(TakeAwayBindingUtil::meituanBindUrl(),
              server.baseUrl() + QStringLiteral("h5/meiTuan?merchId=&shopId=S%207&type=1&token=k%2B1%2F%3D"));
    const QUrl eleme(TakeAwayBindingUtil::elemeBindUrl());
    EXPECT_EQ(eleme.path(), QStringLiteral("/h5/eleMe/bind"));
    QStringList keys;
    // Items are read back decoded and in the order of the address, so the list comparison checks
    // values and key order together.
    for (const auto &[key, value] : QUrlQuery(eleme).queryItems(QUrl::FullyDecoded))
        keys << key + u'=' + value;
    EXPECT_EQ(keys, (QStringList{"shopId=S 7", "token=k+1/=", "userId=U&1"}));
    // Token and shop live in process-wide singletons and would otherwise carry over into later
    // tests.
    TokenManager::instance().accessToken.clear();
    UserInfoManager::instance().setShopDetail(std::nullopt);
}

// mayOpen() is static and judges the address text alone, so no dialog is needed. The https row is
// accepted; plain http to the same host, a script, a local file and an empty address are turned
// down.
TEST_F(TakeAwayPageMainLogicTest, OnlySecureAddressesGoToTheBrowser)
{
    const std::pair<const char *, bool> cases[] = {
        {"https://shop.example/h5/meiTuan?token=x", true},
        {"http://shop.example/h5/meiTuan", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto &[url, opens] : cases)
        EXPECT_EQ(TakeAwayDialogOnWindowState::mayOpen(QString::fromLatin1(url)), opens) << url;
}

} // namespace take_away_page_main_logic_test
