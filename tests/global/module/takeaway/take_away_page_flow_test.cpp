// A shop manager opening the takeaway page through the program's wiring and the real views, with
// only the merchant server and the browser faked: nothing bound shows the binding view; binding
// Meituan hands over to the browser and, back in the program, refreshes the binding, makes this
// cashier the takeaway device and shows the administration; Douyin binds in the program and opens
// its settings; JD asks for the merchant ID and binds a store of the list. Drawn in zh_CN and en_US.
#include "dialog_stage_fixture.h"

#include "merchant_replies.h"
#include "intl/messages.h"

#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/staff_permission/manager/staff_permission_manager.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "module/takeaway/take_away_administration_settings_logic.h"
#include "module/takeaway/take_away_page_main_logic.h"
#include "module/takeaway/take_away_product_manager_logic.h"
#include "net/token_manager.h"
#include "pub/manager/add_device_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/routers.h"
#include "stand_in_browser.h"

#include <QDesktopServices>
#include <QQuickItem>

namespace take_away_page_flow {

// These four answer whether a platform is bound. Besides setting their replies, the tests count
// the requests to them to see when the page asks again.
const QString kMeituan = QStringLiteral("shop/shopManage/v1/queryThirdTakeOut");
const QString kEleme = QStringLiteral("shop/shopManage/v1/queryElemeTakeOut");
const QString kDouyin = QStringLiteral("shop/shopManage/v1/queryDouyinTakeOut");
const QString kJd = QStringLiteral("shop/shopManage/v1/queryJDTakeOut");
const QString kUpdateDevice = QStringLiteral("shop/busiConfig/v1/updateDevice");

struct TakeAwayPageFlowTest : DialogStageTest {
    // Collects the links the program opens. It is registered by address in SetUp, so TearDown has
    // to unregister it before the fixture is destroyed.
    StandInBrowser browser;

    void SetUp() override
    {
        DialogStageTest::SetUp();
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        // Each test starts with "2" for all four platforms, which the page takes as not bound; "1"
        // means bound.
        for (const QString &path : {kMeituan, kEleme, kDouyin, kJd})
            bindingIs(path, "2");
        // Empty orders and counts, for the orders list that the administration view can show.
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/listDeliveryOrder"),
                        FakeReply::envelope("00", QString(), Json{{"rows", Json::array()}, {"total", 0}}));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/sumDeliveryStatus"),
                        FakeReply::envelope("00", QString(), Json{{"rows", Json::array()}}));
        // The plus sign is deliberate: the Meituan test checks that it reaches the link as %2B,
        // since a bare plus in a query is often read as a blank.
        TokenManager::instance().accessToken = QStringLiteral("tok+1");
        ShopDetail shop;
        shop.merchId = QStringLiteral("M1");
        shop.shopId = QStringLiteral("S1");
        shop.shopName = QStringLiteral("南山店");
        UserInfoManager::instance().setShopDetail(shop);
    }
    void TearDown() override
    {
        // The handler, token, shop, permissions and takeout type live in process-wide objects that
        // outlast the fixture. Left as they are, they would leak into the next test.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        TokenManager::instance().accessToken.clear();
        UserInfoManager::instance().setShopDetail(std::nullopt);
        StaffPermissionManager::instance().clearData();
        AddDeviceManager::instance().takeoutType.clear();
        DialogStageTest::TearDown();
    }
    // Changes what later queries are answered, not what the page already knows. The page has to
    // ask again before a new flag has an effect.
    void bindingIs(const QString &path, const char *flag)
    {
        server.setReply(path, FakeReply::envelope("00", QString(), Json{{"detail", {{"isThirdShop", flag}}}}));
    }
    // A failed ASSERT in here returns from this helper but not from the test that called it, so
    // the tests check for the login view themselves right afterwards.
    void openPage(const char *language, const char *country)
    {
        load(language, country);
        AppNavigator::instance().push(QStringLiteral("/takeAwayPageMain"));
        harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("TakeAwayPageMain")));
        ASSERT_TRUE(shown("takeAwayPageMain"));
    }
    // Adds one non-fatal failure per warning, so a single run lists them all. It belongs at the
    // end of a flow, as it sees what was gathered up to the call.
    void expectNoWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
};

// The dialog's second button has two roles: it reads as cancel until the link was opened, then as
// refresh. The test follows it through both, changing the server's answer in between as a finished
// binding would.
TEST_F(TakeAwayPageFlowTest, BindingMeituanGoesThroughTheBrowserAndShowsTheAdministration)
{
    openPage("zh", "CN");
    ASSERT_TRUE(shown("takeAwayLogin"));
    EXPECT_EQ(textOf("takeAwayLoginTitle"), QStringLiteral("绑定外卖账号，收银机快速接单"));

    tap("takeAwayBindMeituan");
    ASSERT_TRUE(shown("takeAwayDialogOnWindow"));
    EXPECT_EQ(textOf("takeAwayDialogOnWindowSecond"), QStringLiteral("取消"));
    tap("takeAwayDialogOnWindowOpen");
    // Opening is awaited, and the count must be exactly one, so a link opened twice at once would
    // not pass unnoticed.
    ASSERT_TRUE(harness->waitFor([&] { return browser.opened.size() == 1; }));
    // Compared fully encoded, as the default string form of a URL may decode some characters. With
    // M1, S1 and tok+1 from SetUp the query ends in token=tok%2B1.
    EXPECT_EQ(browser.opened.first().toString(QUrl::FullyEncoded),
              server.baseUrl() + QStringLiteral("h5/meiTuan?merchId=M1&shopId=S1&type=1&token=tok%2B1"));
    EXPECT_EQ(textOf("takeAwayDialogOnWindowSecond"), QStringLiteral("操作完成后刷新页面"));

    // Back from the browser: the store is bound now.
    bindingIs(kMeituan, "1");
    tap("takeAwayDialogOnWindowSecond");
    ASSERT_TRUE(gone("takeAwayDialogOnWindow"));
    // The refresh also registers the device. The body is read once the dialog is gone, and all
    // three of its fields are strings, not numbers.
    const Json device = lastBody("shop/busiConfig/v1/updateDevice");
    EXPECT_EQ(device["bindPrintType"], "1");
    EXPECT_EQ(device["takeoutType"], "1");
    EXPECT_EQ(device["thirdShopType"], "1");
    ASSERT_TRUE(shown("takeAwayAdministration"));
    expectNoWarnings();
}

// Douyin binds in the program: the guide, then the store ID (digits only) sent to the server, and
// the page shows its administration at once, without making this cashier the print device.
TEST_F(TakeAwayPageFlowTest, BindingDouyinThroughBothDialogsShowsTheAdministration)
{
    openPage("zh", "CN");
    ASSERT_TRUE(shown("takeAwayLogin"));
    // Waits until the page's own first JD query has reached the server, so that the tap does not
    // run into the opening load.
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kJd).size() == 1; }));
    tap("takeAwayBindDouyin");
    // On failure the message adds the warnings, the title of a pending dialog and the number of
    // dialog contents, to tell a dialog that never opened from one still waiting.
    ASSERT_TRUE(shown("bindDouYinDialog")) << harness->warnings().join('\n').toStdString() << " pending:" << (harness->find("pendingDialogTitle") ? textOf("pendingDialogTitle").toStdString() : "none") << " content:" << harness->findAll("dialogContent").size();
    tap("bindDouYinContinue");
    ASSERT_TRUE(shown("bindDouYinEmpowerDialog"));
    EXPECT_EQ(harness->findAll(QStringLiteral("bindDouYinDialog")).size(), 0) << "the guide closes first";
    EXPECT_EQ(textOf("bindDouYinShopName"), QStringLiteral("南山店"));

    // Confirming with an empty field is stopped in the program: a toast appears, the dialog stays
    // open for the typing below, and no bind request leaves.
    tap("bindDouYinConfirm");
    EXPECT_EQ(toastTexts(), QStringList{QStringLiteral("请输入抖音门店ID")});
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/shopManage/v1/douYinTakeoutAuthBind")).isEmpty());

    // The keys go in one by one; the letter, the blank and the dash are dropped, so "7a 8-9"
    // leaves "789", which is also what the server gets.
    typeKeys("bindDouYinStoreId", QStringLiteral("7a 8-9"));
    EXPECT_EQ(textOf("bindDouYinStoreId"), QStringLiteral("789"));
    tap("bindDouYinConfirm");
    ASSERT_TRUE(gone("bindDouYinEmpowerDialog"));
    EXPECT_EQ(lastBody("shop/shopManage/v1/douYinTakeoutAuthBind")["thirdShopId"], "789");
    ASSERT_TRUE(shown("takeAwayAdministration"));
    EXPECT_TRUE(server.requestsTo(kUpdateDevice).isEmpty());
    // The Douyin query is still answered with "2" in this test, so the "1" must come from the
    // binding itself and not from a fresh query.
    EXPECT_EQ(TakeAwayPageMainLogic::to()->douyinStatusText(), QStringLiteral("1"));
    expectNoWarnings();
}

// From nothing bound to a Douyin store that takes its orders by hand: both Douyin dialogs, the
// settings tab opening on Douyin's store, the accept mode changed there (the staff member holds
// that right, asked by the program's own gate), and the goods tab inviting to bind Meituan.
TEST_F(TakeAwayPageFlowTest, DouyinBoundThenAcceptedByHandAndTheGoodsTabInvitesMeituan)
{
    LoginResponseEntity login;
    login.merchId = QStringLiteral("M1");
    login.shopId = QStringLiteral("S1");
    UserInfoManager::instance().saveLoginInfo(login);
    StaffPermissionHelper::setGate(nullptr);
    ResourceList accept;
    accept.resourceCode = QStringLiteral("deliverySettingAcceptOptUpdate");
    // Cleared first, so that the one right handed over next is all the staff member holds. Rights
    // left from elsewhere could otherwise let the change of accept mode through.
    StaffPermissionManager::instance().clearData();
    StaffPermissionMenuManager::instance().updateStaffPermissionMenu({accept});
    const QString detail = QStringLiteral("shop/shopManage/v1/queryTakeoutShopDetail");
    const QString acceptType = QStringLiteral("shop/shopManage/v1/modifyAcceptOrderType");
    // acceptOrderType "1" is the automatic mode and "2" the one by hand. The shop starts with "1",
    // so the tap further down really changes something.
    server.setReply(detail, FakeReply::envelope("00", QString(), Json{{"detail", {{"name", "抖音南山店"}, {"acceptOrderType", "1"}}}}));
    // This cashier is the shop's takeaway device (as the start read it): the accept modes show.
    AddDeviceManager::instance().takeoutType = QStringLiteral("1");
    // The server repeats the takeoutType set above, so reading the device again does not
    // contradict it.
    server.setReply(QStringLiteral("shop/busiConfig/v1/deviceInfo"),
                    FakeReply::envelope("00", QString(), Json{{"detail", {{"takeoutType", "1"}, {"deviceName", "前台"}}}}));

    openPage("zh", "CN");
    ASSERT_TRUE(shown("takeAwayLogin"));
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kJd).size() == 1; }));
    tap("takeAwayBindDouyin");
    ASSERT_TRUE(shown("bindDouYinDialog"));
    tap("bindDouYinContinue");
    ASSERT_TRUE(shown("bindDouYinEmpowerDialog"));
    typeKeys("bindDouYinStoreId", QStringLiteral("789"));
    // Set before the confirm, so any query the binding sets off already finds the store bound.
    bindingIs(kDouyin, "1");
    tap("bindDouYinConfirm");
    ASSERT_TRUE(gone("bindDouYinEmpowerDialog"));

    ASSERT_TRUE(shown("takeAwayAdministrationSettings"));
    TakeAwayAdministrationSettingsLogic &settings = *TakeAwayAdministrationSettingsLogic::to();
    EXPECT_EQ(settings.selectPos(), int(TakeAwayAdministrationSettingsLogic::douyin));
    ASSERT_TRUE(shown("takeAwaySettingsName"));
    EXPECT_EQ(textOf("takeAwaySettingsName"), QStringLiteral("抖音南山店"));
    EXPECT_EQ(lastBody("shop/shopManage/v1/queryTakeoutShopDetail")["thirdShopType"], 7);
    // The first detail answer, with mode "1", has to be delivered before the reply is exchanged
    // below. Otherwise the settings could load "2" straight away and the automatic mode would
    // never be ticked.
    ASSERT_TRUE(harness->waitFor([] { return merchantRepliesPending() == 0; }));

    // From here on the server reports the mode by hand, so a detail read after the change agrees
    // with it.
    server.setReply(detail, FakeReply::envelope("00", QString(), Json{{"detail", {{"name", "抖音南山店"}, {"acceptOrderType", "2"}}}}));
    ASSERT_TRUE(shown("takeAwaySettingsByHand"));
    EXPECT_TRUE(harness->find(QStringLiteral("takeAwaySettingsAutomatic"))->property("ticked").toBool());
    tap("takeAwaySettingsByHand");
    ASSERT_TRUE(harness->waitFor([&] { return settings.acceptsByHand(); }));
    const Json sent = lastBody("shop/shopManage/v1/modifyAcceptOrderType");
    // The mode goes out as the number 2, though the server's detail carries it as the string "2".
    // The platform is sent as the number 7, the same as in the detail query.
    EXPECT_EQ(sent["acceptOrderType"], 2);
    EXPECT_EQ(sent["thirdShopType"], 7);
    // One tap sends one change; a second request would mean the mode was submitted twice.
    EXPECT_EQ(server.requestsTo(acceptType).size(), 1);

    tap("takeAwayAdministrationTab_2");
    ASSERT_TRUE(shown("takeAwayProductManager"));
    ASSERT_TRUE(shown("goBingTakeAwayWidget"));
    EXPECT_EQ(TakeAwayProductManagerLogic::to()->selectPos(), 0) << "the goods tab opens on Meituan";
    // The controller's position and the property of the drawn widget are checked separately, since
    // the binding between them could break while the controller stays right.
    EXPECT_EQ(harness->find(QStringLiteral("goBingTakeAwayWidget"))->property("selectedPlatform").toInt(), 0);
    expectNoWarnings();
}

// JD: the merchant ID is sent without its blanks; a JD store bound to another shop asks before
// the rebinding, which is sent and refreshes the binding states.
TEST_F(TakeAwayPageFlowTest, JdAsksBeforeRebindingAStoreBoundElsewhere)
{
    openPage("zh", "CN");
    ASSERT_TRUE(shown("takeAwayLogin"));
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kJd).size() == 1; }));
    // Status "2" leads to the rebinding question, and the shopName given here is the name that
    // appears in its text.
    server.setReply(QStringLiteral("shop/shopManage/v1/queryAuthInfoByJDMerchId"),
                    FakeReply::envelope("00", QString(), Json{{"detail", {{"status", "2"}, {"statusDesc", "已绑定"}, {"shopName", "南山店"}}}}));
    tap("takeAwayBindJd");
    ASSERT_TRUE(shown("jdSqDialog"));
    typeKeys("jdSqMerchantId", QStringLiteral("  JD88 "));
    tap("jdSqConfirm");
    ASSERT_TRUE(shown("alertDialog")) << harness->warnings().join(QLatin1Char(10)).toStdString() << toastTexts().join(QLatin1Char(10)).toStdString();
    EXPECT_EQ(lastBody("shop/shopManage/v1/queryAuthInfoByJDMerchId")["jdMerchId"], "JD88");
    EXPECT_EQ(textOf("alertContent"), QStringLiteral("当前京东门店已被南山店绑定，是否确定换绑？"));
    // Counted just before the confirm, so that exactly one more Meituan query proves the refresh,
    // whatever the page asked while opening.
    const qsizetype meituanAsked = server.requestsTo(kMeituan).size();
    tap("alertConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kMeituan).size() == meituanAsked + 1; }));
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/goodsManage/v1/replaceJDShop")).size(), 1);
    expectNoWarnings();
}

// JD's answer "3": the merchant's JD stores to choose from; a store another shop has bound asks
// first; the chosen store is bound and the binding states are read again, even when the binding
// failed (its own toast told why).
TEST_F(TakeAwayPageFlowTest, AJdStoreChosenFromTheListIsBoundAndTheStatesRefreshed)
{
    // Both passes share one fixture and one server: "00" lets the binding succeed, "99" makes it
    // fail, and the same refresh is expected after each.
    for (const char *bindCode : {"00", "99"}) {
        SCOPED_TRACE(bindCode);
        openPage("zh", "CN");
        ASSERT_TRUE(shown("takeAwayLogin"));
        // In the second pass the JD count is already at least one from the first, so the loading
        // flag is what really holds the wait there.
        ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kJd).size() >= 1 && !TakeAwayPageMainLogic::to()->showsLoading(); }));
        server.setReply(QStringLiteral("shop/shopManage/v1/queryAuthInfoByJDMerchId"),
                        FakeReply::envelope("00", QString(), Json{{"detail", {{"status", "3"}, {"statusDesc", "选择门店"}}}}));
        // J2 carries a shopName and J1 does not, which marks J2 as taken by another shop. Rows
        // count from 0, so listContentRow_1 is J2.
        server.setReply(QStringLiteral("shop/shopManage/v1/queryJDShopList"),
                        FakeReply::envelope("00", QString(), Json{{"detail", "0"}, {"rows", {{{"thirdShopId", "J1"}, {"thirdShopName", "Nanshan"}},
                                                                                             {{"thirdShopId", "J2"}, {"thirdShopName", "Futian"}, {"shopName", "福田店"}}}}}));
        server.setReply(QStringLiteral("shop/shopManage/v1/bindJDShop"), FakeReply::envelope(bindCode, "no"));
        tap("takeAwayBindJd");
        ASSERT_TRUE(shown("jdSqDialog"));
        typeKeys("jdSqMerchantId", QStringLiteral("JD88"));
        tap("jdSqConfirm");
        ASSERT_TRUE(shown("shopListDialog"));
        EXPECT_EQ(textOf("listContentBoundBy_1"), QStringLiteral("已被福田店绑定"));
        tap("listContentRow_1");
        ASSERT_TRUE(shown("alertDialog"));
        tap("alertConfirm");
        ASSERT_TRUE(gone("alertDialog"));
        // Taken after the question is answered and before the list is confirmed, so the one extra
        // query belongs to the binding.
        const qsizetype meituanAsked = server.requestsTo(kMeituan).size();
        tap("shopListConfirm");
        ASSERT_TRUE(gone("shopListDialog"));
        ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kMeituan).size() == meituanAsked + 1; }));
        EXPECT_EQ(lastBody("shop/shopManage/v1/bindJDShop")["thirdShopId"], "J2");
        expectNoWarnings();
        // Dialogs, route and outstanding events are cleared before the next pass, which opens the
        // same page again and looks items up by the same names.
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
    }
}

// Before the browser was opened the second button only closes: nothing is asked again.
TEST_F(TakeAwayPageFlowTest, CancelBeforeTheBrowserOnlyCloses)
{
    openPage("zh", "CN");
    ASSERT_TRUE(shown("takeAwayLogin"));
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kJd).size() == 1; }));
    tap("takeAwayBindEleme");
    ASSERT_TRUE(shown("takeAwayDialogOnWindow"));
    // Counts requests to every path, not just the binding queries, so a refresh of any kind would
    // show. It is taken after the opening load's JD query arrived, to keep that one out of the
    // difference.
    const qsizetype asked = server.requestCount();
    tap("takeAwayDialogOnWindowSecond");
    ASSERT_TRUE(gone("takeAwayDialogOnWindow"));
    EXPECT_EQ(server.requestCount(), asked);
    EXPECT_TRUE(browser.opened.isEmpty());
    expectNoWarnings();
}

// Walks through the views once per language, taking a snapshot at each stop. The dialogs are
// closed without binding; the administration is reached by changing the server's JD answer
// instead.
TEST_F(TakeAwayPageFlowTest, ThePagesAsTheShopManagerSeesThem)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        // Repeated per pass although SetUp did it, because the end of the first pass leaves JD
        // bound and the second would then not open on the login view.
        for (const QString &path : {kMeituan, kEleme, kDouyin, kJd})
            bindingIs(path, "2");
        openPage(language, country);
        ASSERT_TRUE(shown("takeAwayLogin"));
        // The poster beside the rows is painted: the feature's name and the platforms it joins lie on it.
        QQuickItem *poster = harness->find(QStringLiteral("takeAwayLoginPoster"));
        ASSERT_NE(poster, nullptr);
        // Poster and parts are mapped to scene coordinates, as their own positions are relative to
        // different parents and could not be compared directly.
        const QRectF posterArea = poster->mapRectToScene(QRectF(0, 0, poster->width(), poster->height()));
        for (const char *part : {"takeAwayLoginPosterTitle", "takeAwayLoginPosterPlatforms", "takeAwayLoginPosterPromise"}) {
            QQuickItem *item = harness->find(QString::fromLatin1(part));
            ASSERT_NE(item, nullptr) << part;
            EXPECT_TRUE(item->isVisible()) << part;
            EXPECT_TRUE(posterArea.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())))) << part;
        }
        // The expected title comes from the message table in the current language, so the same
        // line holds for both passes.
        EXPECT_EQ(textOf("takeAwayLoginPosterTitle"), Messages::text("aggregatedTakeout"));
        snapshotIn("module/takeaway", "take_away_binding", language, country);
        tap("takeAwayBindEleme");
        ASSERT_TRUE(shown("takeAwayDialogOnWindow"));
        // Opening the link leaves the dialog on screen, so this snapshot shows it in its state
        // after the hand-over.
        tap("takeAwayDialogOnWindowOpen");
        snapshotIn("module/takeaway", "take_away_browser_hand_over", language, country);
        tap("takeAwayDialogOnWindowClose");
        ASSERT_TRUE(gone("takeAwayDialogOnWindow"));
        tap("takeAwayBindDouyin");
        ASSERT_TRUE(shown("bindDouYinDialog"));
        snapshotIn("module/takeaway", "bind_dou_yin_guide", language, country);
        tap("bindDouYinContinue");
        ASSERT_TRUE(shown("bindDouYinEmpowerDialog"));
        snapshotIn("module/takeaway", "bind_dou_yin_empower", language, country);
        tap("bindDouYinEmpowerClose");
        ASSERT_TRUE(gone("bindDouYinEmpowerDialog"));
        bindingIs(kJd, "1");
        // Called directly, as nothing in the page has a reason to ask again here. The answer "1"
        // for JD alone is enough to replace the login view with the administration.
        TakeAwayPageMainLogic::to()->queryJDShopDetail();
        ASSERT_TRUE(shown("takeAwayAdministration"));
        tap("takeAwayAdministrationTab_1");
        ASSERT_TRUE(shown("takeAwayDetailMain"));
        snapshotIn("module/takeaway", "take_away_administration_orders", language, country);
        expectNoWarnings();
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
    }
}

} // namespace take_away_page_flow

