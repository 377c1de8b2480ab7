// The member road on a dine-in table through the program's own wiring (AppStart::installServices,
// the app controllers made at start, the staff rights of the login): look-up, attaching the member
// to the checkout's table, the balance-payment dialog and its payment through the checkout port,
// against the fake merchant server. Also the payment dialog and the anonymous card on screen.

#include "net/network_repository_fixture.h"
#include "fake_scan_routing.h"

#include "module/member/member_dialogs.h"
#include "module/member/member_sale_fake.h"

#include "pub/widget/navigation/app_navigator.h"
#include "global/app_start.h"
#include "pub/widget/navigation/controller_registry.h"
#include "global/get_controller_util.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/config/order_meal_hooks.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_details_state.h"
#include "module/member/member_information_logic.h"
#include "module/member/member_inquiry_dialog_logic.h"
#include "module/scanner/global_scan_manager.h"
#include "module/scanner/scan_event_bus.h"
#include "module/staff_permission/manager/staff_permission_manager.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/dialog/request_loading.h"
#include "qml/qml_harness.h"
#include "screenshot.h"
#include "utils/app_toast.h"

#include <QCryptographicHash>
#include <QFileInfo>

using repotest::json;

namespace {

// The directory is a macro that must expand to a string literal, because it is pasted to the rest
// of the path at compile time.
const QUrl payStage = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"));
// These paths serve twice: to set the fake server's replies and to pick out the requests it
// received, so a reply and the check on its request name the same endpoint.
const QString kListPath = QStringLiteral("vip/memberMgt/v1/listSimpleMember");
const QString kQueryPath = QStringLiteral("vip/memberMgt/v1/queryMember");
const QString kCouponsPath = QStringLiteral("marketing/market-coupon/v1/listCouponEntityByMember");
const QString kScoreAmtPath = QStringLiteral("vip/memberMgt/v1/calculateMemberScoreAmt");

// Looks the text up when called, so an expectation built from it follows a language() switch made
// just before. Checks against Chinese literals instead need language("zh", "CN") first.
QString flowText(const char *key) { return Messages::text(QString::fromLatin1(key)); }

// One entry of the look-up's list reply, holding just enough to tell matches apart. The balance,
// level and card come from the queryMember reply, which the tests set separately.
json flowMatch(const char *id, const char *tel) { return json{{"memberId", id}, {"name", "Li Lei"}, {"tel", tel}}; }

// The member record that queryMember answers. Money is in hundredths, so the 12000 here is read as
// ￥120 in the payment dialog. The caller gets its own json value and may add fields such as the
// level or the score before handing it to a reply.
json flowMember(const char *cardType)
{
    return json{{"memberId", "VM1"}, {"name", "李雷"}, {"tel", "13800000001"}, {"countryDialCode", "86"},
                {"levelName", "金卡会员"}, {"balanceSum", 12000}, {"cardType", cardType}, {"cardNo", "NO.8866"}};
}

// Three coupons, CE0 to CE2. The first takes 500 off from 5000 and the others 2000 off from 10000,
// all in hundredths. Only the last has type 0002. Its card, memberCoupon_2, is what the tests wait
// for as the sign that the list is drawn, so dropping an item here breaks those waits.
FakeReply flowCoupons()
{
    json items = json::array();
    const char *names[] = {"满50减5", "满100减20", "拿铁兑换券"};
    for (int i = 0; i < 3; ++i)
        items.push_back(json{{"couponEntityId", "CE" + std::to_string(i)}, {"couponName", names[i]},
                             {"couponType", i == 2 ? "0002" : "0001"}, {"couponAmount", i == 0 ? 500 : 2000},
                             {"couponBindSkuName", "拿铁"}, {"isThreshold", "1"}, {"lowerThreshold", i == 0 ? 5000 : 10000},
                             {"effectiveTimeEnd", "2026-12-31 23:59:59"}, {"used", "1"}});
    // "total" must agree with the number of items: the member details show the coupon count as
    // "3".
    return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                               json{{"data", {{"items", items}, {"total", 3}}}});
}

// The services, controllers, rights, payment source and navigation stack are reached through
// process-wide instances, so SetUp sets again what the member flow depends on. A test that needs
// another shop mode, payment source or set of rights overrides it in its own body, after SetUp has
// run.
class MemberPayFlowTest : public repotest::NetworkRepositoryTest {
protected:
    // Builds the program in the order it starts: services, login data, controllers, texts, shop
    // settings, staff rights, the open sale, navigation, and last the QML scene that shows them.
    // The scene comes at the end because the dialogs it displays read everything set before it.
    void SetUp() override
    {
        NetworkRepositoryTest::SetUp();
        orgNo = QStringLiteral("2002");
        // Has to come before answerAsFixture(), which then replaces the login record and language
        // source. The other way round, requests would carry the user manager's organisation number
        // instead of the 2002 set above, and the body checks would fail.
        AppStart::installServices();
        answerAsFixture(); // the fixture's login record and language, not the logged-in user manager's
        GetControllerUtil::initGetController();
        Messages::install();
        // Dine-in mode is the default for the tests, so a look-up attaches the member to the
        // sale's table. The test of the other sales switches to fast food after SetUp.
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
        // The shop's only payment method, of the type a member balance payment looks for. Its id
        // PM3 comes back in the recorded payment call, and a shop without it gets the set_vip_pay
        // toast on confirm.
        PayTypeInfo member;
        member.id = QStringLiteral("PM3");
        member.paymentType = QStringLiteral("3");
        // The lambda captures the method by value because the local ends with SetUp while the
        // source is asked later, when the payment is confirmed. TearDown takes the source away
        // again.
        ShopManager::setPaymentsSource([member] { return QList<PayTypeInfo>{member}; });
        ResourceList right;
        right.resourceCode = QStringLiteral("finishOrderVipPay");
        // Old permission data is cleared before the new list is given. A test that needs another
        // right calls updateStaffPermissionMenu() with a whole new list, and repeats
        // finishOrderVipPay in it where the member payment is still part of the flow.
        StaffPermissionManager::instance().clearData();
        StaffPermissionMenuManager::instance().updateStaffPermissionMenu({right});
        // The open dine-in sale that the checkout port leads to. It records calls as
        // colon-separated text, which the tests compare. Table T7 and the due of 5000, that is
        // ￥50, reappear in the checks on the attached member and on the payment.
        sale = FakeDineInSale::open();
        sale->tableId = QStringLiteral("T7");
        sale->due = 5000;
        // The points calculation is requested as part of the payment dialog, so it needs an answer
        // even in tests that do not care for points. The empty object gives no points to use; the
        // recharge link test replaces it with real figures.
        server.setReply(kScoreAmtPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", json::object()}}));

        AppNavigator::instance().start(QStringLiteral("/"));
        AppNavigator::instance().push(QStringLiteral("/debugPage"));
        harness = std::make_unique<QmlHarness>();
        // A new engine has to be registered before its scene loads, so that the texts are there
        // when the bindings are first worked out. showCard() repeats this step for the engine it
        // makes.
        MessagesController::instance().addEngine(&harness->engine());
        // The window and the scale are given the same width of 1920. The screenshots compare
        // pixels, so a mismatch between the two would move or resize what is drawn.
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        // A fatal failure here ends SetUp, and the test framework then skips the test body but
        // still runs TearDown. The tests can therefore use the harness without checking it for
        // null.
        ASSERT_TRUE(harness->load(payStage)) << harness->lastErrors().join('\n').toStdString();
        AppToast::setPresenter(&ownToasts);
    }
    void TearDown() override
    {
        // Dialogs are closed while the QML engine is still alive, then the engine goes, and only
        // after that the payment source and the base fixture. Items destroyed later would outlive
        // what their bindings read.
        OverlayManager::instance().closeAll();
        harness.reset();
        ShopManager::setPaymentsSource({});
        NetworkRepositoryTest::TearDown();
    }
    void settle()
    {
        // Deferred deletes are sent explicitly because pumping events outside a running event loop
        // may leave them queued, and find() would still see the items of a closed dialog. Deletes
        // queued during processEvents() may wait for the next call, so checks that a dialog is
        // gone repeat settle() inside until().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        harness->processEvents();
    }
    // A coupon card is on screen and no request of the dialog still loads: the coupons and the
    // points come in their own replies, in either order, and a tap while the spinner is up lands
    // on its barrier, which dismisses it, instead of on the dialog.
    bool couponsLoaded(const char *card)
    {
        // Settling inside the check means it can be passed to until() on its own: each poll first
        // takes in replies and redraws, then looks. Both conditions are read after the same
        // settle, so they describe one state of the screen.
        settle();
        return harness->find(QString::fromLatin1(card)) != nullptr && !RequestLoading::isShown();
    }
    bool tap(const char *name)
    {
        // The result is taken before settling and tells only whether the click was delivered. A
        // tap that closes its own dialog therefore still returns true, and its effect has to be
        // checked separately.
        const bool done = harness->click(QString::fromLatin1(name));
        settle();
        return done;
    }
    void search(const char *text, bool showDialog = true)
    {
        // Enters at the look-up port, the same one the screens use, instead of typing into the
        // dialog. waitFor() keeps the event loop turning until the coroutine ends, so the request
        // and its reply are finished on return, though a dialog it opened may need more settling.
        MemberInquiryPort &lookup = MemberInquiryPort::current();
        lookup.setMemberId(QString::fromLatin1(text));
        MemberInquiryPort::SearchArgs args;
        args.showDialog = showDialog;
        QCoro::waitFor(lookup.listSimpleMember(std::move(args)));
        settle();
    }
    void language(const char *lang, const char *country)
    {
        // The switch reaches the running scene through the engine registered with the controller.
        // The settle afterwards gives the bindings time to take the new texts before a screenshot
        // or a property check reads them.
        MessagesController::instance().applyLocale(QString::fromLatin1(lang), QString::fromLatin1(country));
        settle();
    }
    void shot(const QString &name)
    {
        // Settles first so the picture shows the finished scene. The comparison is an EXPECT, not
        // an ASSERT, so one run reports all pictures of a test that differ. Callers put the
        // language in the name because the texts are part of the image.
        settle();
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/member/") + name + QStringLiteral(".png"), 0.02))
            << name.toStdString();
    }
    void noWarnings()
    {
        // Each QML warning becomes its own non-fatal failure, so a broken binding fails the test
        // even when the value it affects is not checked. Longer tests call this more than once to
        // narrow down the step that raised the warning.
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << w.toStdString();
    }
    // A member card view (`view`, given `cells`) alone, as wide as the member details show it.
    void showCard(const char *view, const QVariantMap &cells)
    {
        // The view's type name is spliced into the host source, so it must be a type of one of the
        // imported modules. The card is inset by 40 on all sides: 1520 less 80 gives its width of
        // 1440, and the panel is 80 taller than the card. parent.parent climbs from the card over
        // the panel to the root, where cells is declared.
        const QByteArray host = QByteArrayLiteral(R"(import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
import Cashier.Member
Rectangle {
    width: 1920; height: 1080; color: "#F5F6F7"
    property var cells
    Rectangle {
        x: 200; y: 400; width: 1520; height: card.height + 80; radius: 12; color: "#FFFFFF"
        )") + QByteArray(view) + QByteArrayLiteral(R"( { id: card; x: 40; y: 40; width: 1440; cells: parent.parent.cells }
    }
})");
        // Replaces the stage that SetUp loaded with a scene holding only the card. The old harness
        // and its items are destroyed by this assignment, so pointers found earlier must not be
        // used afterwards.
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        // Initial properties take effect when the root object is created, so they must be set
        // before the load. Set later, the card's bindings would first run against an undefined
        // cells map and raise warnings.
        harness->setInitialProperties({{QStringLiteral("cells"), cells}});
        // A fatal failure inside a helper leaves only the helper. Callers wrap showCard() in
        // ASSERT_NO_FATAL_FAILURE so that the test itself stops as well and does not search an
        // unloaded scene.
        ASSERT_TRUE(harness->loadData(host)) << harness->lastErrors().join('\n').toStdString();
        settle();
    }

    LogCapture logs;
    // Set by FakeDineInSale::open() for each test; the fixture does not delete it.
    FakeDineInSale *sale = nullptr;
    std::unique_ptr<QmlHarness> harness;
};

// Everything below depends on the start having made these controllers. find() is checked as well
// as contains(), so a type whose name is known but whose lookup gives null still fails.
TEST_F(MemberPayFlowTest, theStartMakesTheThreeMemberControllers)
{
    auto &registry = ControllerRegistry::instance();
    for (const char *type : {"MemberInformationLogic", "MemberBenefitsLogic", "MemberInquiryDialogLogic"}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(registry.contains(QString::fromLatin1(type)));
        EXPECT_NE(registry.find(QString::fromLatin1(type)), nullptr);
    }
    // Compares addresses: the port the tests search through must be the very controller that the
    // start registered. With a second instance, the text set through one would be missing in the
    // other.
    EXPECT_EQ(&MemberInquiryPort::current(), MemberInquiryDialogLogic::to());
}

TEST_F(MemberPayFlowTest, shortTextsSendNothingAndTheSearchCarriesTheLoginsOrgNumber)
{
    // Two characters are below the minimum of four, so the look-up ends with a toast. The request
    // count covers all paths, so it also proves that neither SetUp nor the failed look-up sent
    // anything.
    search("98");
    EXPECT_EQ(ownToasts.messages(), QStringList{flowText("inputVipCodeOrPhoneMin4")});
    EXPECT_EQ(server.requestCount(), 0);

    // A success reply with an empty list, which is a different case from the MEMBER_NOT_EXIST code
    // used further down. Both count as "nobody found" for a typed search, but here the user is
    // told by a toast.
    server.setReply(kListPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", json::array()}}));
    search("98765");
    const auto sent = server.requestsTo(kListPath);
    ASSERT_EQ(sent.size(), 1);
    const json body = json::parse(sent[0].bodyText().toStdString());
    EXPECT_EQ(body["orgNo"], "2002");
    EXPECT_EQ(body["searchParam"], "98765");
    EXPECT_EQ(ownToasts.messages().last(), flowText("notSearchMember"));
}

TEST_F(MemberPayFlowTest, oneMatchAttachesToTheCheckoutsTableAndQueRenPaysThroughTheCheckout)
{
    // With exactly one match no list is shown: the look-up goes straight on to queryMember for
    // VM1, attaches the result to the table and opens the payment dialog.
    server.setReply(kListPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                   json{{"data", json::array({flowMatch("VM1", "13800000001")})}}));
    server.setReply(kQueryPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", flowMember("0")}}));
    server.setReply(kCouponsPath, flowCoupons());
    // The sale already carries coupon CE1 before the member is looked up. The call
    // setCouponEntity:CE1:none:VM1 checked below shows that attaching the member hands this same
    // coupon back to the sale together with the member's id.
    sale->coupon = CouponEntity(QStringLiteral("CE1"), QStringLiteral("满100减20"), QStringLiteral("1"));
    search("13800000001");
    // The dialog opens before its coupons and points are in, so there are two waits. Tapping or
    // taking pictures after the first one alone would catch the loading state.
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("memberDetailPayDialog")) != nullptr; }));
    ASSERT_TRUE(until([&] { return couponsLoaded("memberCoupon_2"); }));

    MemberInformationLogic *members = MemberInformationLogic::to();
    ASSERT_TRUE(members->contains(QStringLiteral("T7")));
    EXPECT_EQ(members->getMemberEntityByTableId(std::optional<QString>(QStringLiteral("T7")))->info()->memberId, QStringLiteral("VM1"));
    EXPECT_TRUE(sale->calls.contains(QStringLiteral("setCouponEntity:CE1:none:VM1"))) << sale->calls.join(',').toStdString();
    // The benefits controller must have taken the table and the due from the open sale: T7 and
    // 5000, as set in SetUp. These are the figures the payment is built from.
    EXPECT_EQ(MemberBenefitsLogic::to()->tableId, QStringLiteral("T7"));
    EXPECT_EQ(MemberBenefitsLogic::to()->payAmount, 5000);
    // The member is queried once for the whole flow; opening the dialog reuses the record fetched
    // by the look-up.
    EXPECT_EQ(server.requestsTo(kQueryPath).size(), 1);

    language("zh", "CN");
    shot(QStringLiteral("pay_with_coupons_zh_CN"));
    language("en", "US");
    shot(QStringLiteral("pay_with_coupons_en_US"));
    noWarnings();

    ASSERT_TRUE(tap("memberPayConfirm"));
    // Waits for exactly one payment call, so a confirm that pays twice within one poll never
    // satisfies it. The recorded text then shows the full due of 5000 paid with method PM3, the
    // one SetUp put into the shop.
    ASSERT_TRUE(until([&] { settle(); return sale->calls.filter(QStringLiteral("memberPayRequest")).size() == 1; }));
    EXPECT_EQ(sale->calls.filter(QStringLiteral("memberPayRequest")).first(), QStringLiteral("memberPayRequest:5000:PM3:0"));
    EXPECT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("memberDetailPayDialog")) == nullptr; }))
        << "the payment runs on the checkout";
}

TEST_F(MemberPayFlowTest, withoutAMemberPaymentMethodQueRenKeepsTheDialog)
{
    // Takes away the method that SetUp supplied, after the controllers were made. The confirm is
    // expected to notice this, so the methods must be read when paying and not remembered from the
    // start.
    ShopManager::setPaymentsSource([] { return QList<PayTypeInfo>{}; });
    server.setReply(kListPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                   json{{"data", json::array({flowMatch("VM1", "13800000001")})}}));
    server.setReply(kQueryPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", flowMember("0")}}));
    server.setReply(kCouponsPath, flowCoupons());
    search("13800000001");
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("memberDetailPayDialog")) != nullptr; }));
    // The coupons and the points are loaded (their loading spinner is gone) before the tap.
    ASSERT_TRUE(until([&] { return couponsLoaded("memberCoupon_2"); }));
    // Cleared just before the tap so that the wait below ends on the toast the tap raises and not
    // on one left from opening the dialog.
    ownToasts.toasts.clear();
    ASSERT_TRUE(tap("memberPayConfirm"));
    ASSERT_TRUE(until([&] { settle(); return !ownToasts.toasts.empty(); }));
    EXPECT_EQ(ownToasts.messages().last(), flowText("set_vip_pay"));
    EXPECT_NE(harness->find(QStringLiteral("memberDetailPayDialog")), nullptr);
    // filter() matches any part of a call, so the short text covers memberPayRequest and any other
    // call containing PayRequest: nothing was sent to the checkout.
    EXPECT_TRUE(sale->calls.filter(QStringLiteral("PayRequest")).isEmpty());
}

TEST_F(MemberPayFlowTest, theBlindScanOpensTheListForTwoMatchesAndStaysQuietWhenNoneExists)
{
    // Two matches need a choice by the cashier, so the look-up stops at the list. No queryMember
    // request may go out before one of them is picked, even though showDialog is false.
    server.setReply(kListPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                   json{{"data", json::array({flowMatch("VM1", "13800000001"),
                                                                              flowMatch("VM2", "13800000002")})}}));
    search("13800000", false);
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("selectMemberDialog")) != nullptr; }));
    EXPECT_EQ(server.requestsTo(kQueryPath).size(), 0);
    // Returns to a bare page between the two halves. Otherwise the list left from the first half
    // would make the check that no list opens fail at the end.
    OverlayManager::instance().closeAll();
    AppNavigator::instance().replaceAll(QStringLiteral("/debugPage"));
    settle();

    ownToasts.toasts.clear();
    // The same error code leads a typed search to an alert that offers registration. With
    // showDialog false the look-up has to swallow it without toast, alert or list.
    server.setReply(kListPath, FakeReply::envelope(QStringLiteral("MEMBER_NOT_EXIST"), QStringLiteral("会员不存在")));
    search("13900000", false);
    // That something does not appear cannot be waited for with until(), so a fixed number of
    // rounds gives a late dialog or toast the chance to show up before the checks.
    for (int i = 0; i < 5; ++i)
        settle();
    EXPECT_TRUE(ownToasts.toasts.empty());
    EXPECT_EQ(harness->find(QStringLiteral("customAlertDialog")), nullptr);
    EXPECT_EQ(harness->find(QStringLiteral("selectMemberDialog")), nullptr);
}

// The look-up on the sales other than the dine-in table: the member becomes the current member,
// an unpaid order's payment dialog opens only while that order's payment is open, and its confirm
// pays through that payment; the fast-food screen's sale without its checkout still shows the
// dialog with nothing due.
TEST_F(MemberPayFlowTest, theLookUpOnTheOtherSalesMakesTheMemberCurrentAndOpensItsPayment)
{
    server.setReply(kListPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                   json{{"data", json::array({flowMatch("VM1", "13800000001")})}}));
    server.setReply(kQueryPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", flowMember("0")}}));
    server.setReply(kCouponsPath, flowCoupons());
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::fastFood;
    // An arbitrary number under which the payment's sale is registered. The loop releases it by
    // the same number, so the next case does not find the previous payment still open.
    constexpr int orderPayOwner = 7171;
    // An empty optional means the argument is left unset, which the look-up may treat differently
    // from false. Only the second case opens a payment, and it is the only one that can be
    // confirmed; the third expects the dialog although no sale stands behind it.
    struct Case {
        const char *name;
        bool openOrderPay;
        std::optional<bool> isFromQuickMeal;
        std::optional<bool> orderFastFoodPay;
        bool dialog;
    } cases[] = {
        {"unpaid order, payment closed", false, std::nullopt, true, false},
        {"unpaid order, payment open", true, std::nullopt, true, true},
        {"fast food without its checkout", false, true, std::nullopt, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeOrderPaySale *orderPay = nullptr;
        if (c.openOrderPay) {
            orderPay = FakeOrderPaySale::open(orderPayOwner);
            // Differs from the dine-in sale's 5000, which is still open in the background. A
            // payAmount of 4000 therefore proves that the dialog took its due from the order's
            // payment and not from the table.
            orderPay->due = 4000;
        }
        // Called without a member, this empties the current member, so the VM1 found after the
        // look-up comes from this case and not from the one before.
        MemberInformationLogic::to()->setDetailMemberEntity();
        // The server keeps its requests over all cases of the loop, so the count is taken before
        // the look-up and must grow by exactly one.
        const int queried = server.requestsTo(kQueryPath).size();
        MemberInquiryPort &lookup = MemberInquiryPort::current();
        lookup.setMemberId(QStringLiteral("13800000001"));
        MemberInquiryPort::SearchArgs args;
        args.isFromQuickMeal = c.isFromQuickMeal;
        args.orderFastFoodPay = c.orderFastFoodPay;
        QCoro::waitFor(lookup.listSimpleMember(std::move(args)));
        settle();
        EXPECT_EQ(server.requestsTo(kQueryPath).size(), queried + 1);
        const MemberInfo *current = MemberInformationLogic::to()->currentMember().info();
        ASSERT_TRUE(current);
        EXPECT_EQ(current->memberId, QStringLiteral("VM1"));
        EXPECT_TRUE(MemberInformationLogic::to()->tableMembers().isEmpty()) << "no table takes the member";
        if (c.dialog) {
            EXPECT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("memberDetailPayDialog")) != nullptr; }));
        } else {
            for (int i = 0; i < 5; ++i)
                settle();
            EXPECT_EQ(harness->find(QStringLiteral("memberDetailPayDialog")), nullptr);
        }
        // The third case has a dialog but no order payment to record a call, so paying is checked
        // only where both exist. The whole call list is compared, which also rules out any call
        // other than the single payment.
        if (c.dialog && orderPay) {
            EXPECT_EQ(MemberBenefitsLogic::to()->payAmount, 4000);
            ASSERT_TRUE(until([&] { return couponsLoaded("memberCoupon_2"); }));
            ASSERT_TRUE(tap("memberPayConfirm"));
            ASSERT_TRUE(until([&] { settle(); return !orderPay->calls.isEmpty(); }));
            EXPECT_EQ(orderPay->calls, QStringList{QStringLiteral("memberPayRequest:4000:PM3")});
        }
        // Run after each case, with or without a dialog: overlays, page and the order's
        // registration all go, since the first and third case are only meaningful with no order
        // payment open.
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/debugPage"));
        settle();
        ControllerRegistry::instance().releaseOwner(orderPayOwner);
    }
}

// A member code scanned on the dine-in checkout, through the scan dispatcher and the checkout's
// page callback as the start wires them; only the code's classification is given here.
TEST_F(MemberPayFlowTest, aMemberCodeScannedOnTheCheckoutIsLookedUpWithoutTheDialog)
{
    // A made-up member code, far longer than a phone number. It is compared by the routing below
    // and again in the request body, which shows that it travels from the scanner to the server
    // unchanged.
    const QString code = QStringLiteral("880000000000000000000001");
    // The scan manager has to be up before a code is emitted, since it is the dispatcher between
    // the event bus and the page callback.
    QCoro::waitFor(GlobalScanManager::instance().initialize());
    const FakeScanRouting scanRouting([code](const QString &scanned, const std::optional<BlindScanContext> &context) {
        BlindScanResult result;
        result.code = scanned;
        // The code counts as a member login only when the scan arrives with the checkout as its
        // page. If the page name were lost on the way, the result would keep its default type, no
        // look-up would follow and the wait for table T7 would fail.
        if (scanned == code && context && context->pageName == QLatin1String("AfterAccountCashier")) {
            result.type = BlindScanType::memberLogin;
            result.memberCode = scanned;
        }
        return result;
    });
    AfterAccountCashierLogic checkout;
    QObject page;
    // The callback holds the checkout by reference, and the registration belongs to the page
    // object. Both are locals, which is why the last line of the test unregisters before they go
    // out of scope.
    order_meal_out::registerBlindScan(&page, QStringLiteral("AfterAccountCashier"), false,
                                      [&checkout](const QString &scanned, const QString &kind, const QString &platform) {
                                          checkout.handleBlindScanResult(scanned, kind, platform);
                                      });
    // The checkout has to be the current page before the scan, because the dispatcher passes the
    // page's name along as the context that the routing above looks at.
    AppNavigator::instance().replaceAll(QStringLiteral("/afterAccountCashier"));
    settle();

    server.setReply(kListPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                   json{{"data", json::array({flowMatch("VM1", "13800000001")})}}));
    server.setReply(kQueryPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", flowMember("0")}}));
    server.setReply(kCouponsPath, flowCoupons());
    // Emitted on the bus, where a scanned code enters the program, so the dispatcher, the
    // registered callback and handleBlindScanResult() all take part. Waiting for the member on T7
    // comes first; only then do the checks that no dialog opened mean anything.
    ScanEventBus::instance().emitScanResult(code);
    ASSERT_TRUE(until([&] { settle(); return MemberInformationLogic::to()->contains(QStringLiteral("T7")); }));
    const auto sent = server.requestsTo(kListPath);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(json::parse(sent[0].bodyText().toStdString())["searchParam"], code.toStdString());
    EXPECT_EQ(harness->find(QStringLiteral("memberDetailPayDialog")), nullptr) << "a scan opens no dialog";
    EXPECT_EQ(harness->find(QStringLiteral("memberInquiryDialog")), nullptr);
    EXPECT_FALSE(MemberInquiryPort::current().searchText().has_value()) << "the scanned text is not kept";

    order_meal_out::unregisterBlindScan(&page);
}

TEST_F(MemberPayFlowTest, theAnonymousCardShowsItsRegistrationRowsOnRequest)
{
    MemberInfo info;
    info.cardNo = QStringLiteral("NO.8866");
    info.remark = QStringLiteral("前台发卡");
    info.levelName = QStringLiteral("银卡");
    info.registerResource = QStringLiteral("3");
    info.registerType = QStringLiteral("2");
    info.inviter = QStringLiteral("王芳");
    info.shopName = QStringLiteral("一号店");
    info.inviterTel = QStringLiteral("13800000009");
    // The time is built from local date and clock, and the card is expected to show the same clock
    // reading, so the check does not depend on the time zone of the machine.
    info.createTime = QDateTime(QDate(2026, 3, 5), QTime(9, 30, 0)).toMSecsSinceEpoch();
    ASSERT_NO_FATAL_FAILURE(showCard("MemberAnonymousView", memberAnonymousCells(info)));
    ASSERT_NE(harness->find(QStringLiteral("anonymousShowMore")), nullptr);
    ASSERT_NE(harness->find(QStringLiteral("anonymousSource")), nullptr);
    // The hidden rows are part of the scene from the beginning, so the check is on isVisible() and
    // not on whether find() returns something.
    EXPECT_FALSE(harness->find(QStringLiteral("anonymousSource"))->isVisible()) << "the registration rows start hidden";
    ASSERT_TRUE(tap("anonymousShowMore"));
    ASSERT_NE(harness->find(QStringLiteral("anonymousTimeValue")), nullptr);
    EXPECT_TRUE(harness->find(QStringLiteral("anonymousSource"))->isVisible());
    // Both ways of putting the link away are accepted: removed from the scene, where find() gives
    // null, or kept but hidden.
    QQuickItem *more = harness->find(QStringLiteral("anonymousShowMore"));
    EXPECT_TRUE(!more || !more->isVisible()) << "the link gives way to the rows";
    EXPECT_EQ(harness->find(QStringLiteral("anonymousTimeValue"))->property("text").toString(),
              QStringLiteral("2026-03-05 09:30:00"));
    // registerResource "3" reads as the merchant's cashier. The expectation goes through
    // flowText(), so it holds in whichever language is current at this point.
    EXPECT_EQ(harness->find(QStringLiteral("anonymousSourceValue"))->property("text").toString(), flowText("merchant_cashier"));
    language("zh", "CN");
    shot(QStringLiteral("anonymous_expanded_zh_CN"));
    language("en", "US");
    shot(QStringLiteral("anonymous_expanded_en_US"));
    ASSERT_TRUE(tap("anonymousShowLess"));
    EXPECT_NE(harness->find(QStringLiteral("anonymousShowMore")), nullptr);
    noWarnings();

    // Unknown codes and a missing time give empty texts.
    MemberInfo unknown;
    // The two codes have separate tables: "4" is unknown as a registration type, yet as a source
    // it means the merchant manager, as the real-name test shows. For the source it is "5" that
    // has no text.
    unknown.registerType = QStringLiteral("4");
    unknown.registerResource = QStringLiteral("5");
    const QVariantMap cells = memberAnonymousCells(unknown);
    for (const char *key : {"registerMethod", "registerSource", "createTime", "cardNo"})
        EXPECT_EQ(cells.value(QString::fromLatin1(key)).toString(), QString()) << key;
}

// The real-name card's two lines, its registration rows on "zhanKai" and back on "shouQi"; the
// texts of the codes it shows.
TEST_F(MemberPayFlowTest, theRealNameCardShowsItsRegistrationRowsOnRequest)
{
    MemberInfo info;
    info.name = QStringLiteral("韩梅梅");
    info.tel = QStringLiteral("13900000005");
    info.cardNo = QStringLiteral("NO.1024");
    info.sex = QStringLiteral("2");
    info.levelName = QStringLiteral("金卡会员");
    info.registerResource = QStringLiteral("4");
    info.registerType = QStringLiteral("3");
    info.inviter = QStringLiteral("王芳");
    info.shopName = QStringLiteral("一号店");
    info.inviterTel = QStringLiteral("13800000009");
    // Seven seconds here, so the time row's check also shows that seconds are kept and padded to
    // two digits: 09:30:07.
    info.createTime = QDateTime(QDate(2026, 3, 5), QTime(9, 30, 7)).toMSecsSinceEpoch();
    info.birthday = QStringLiteral("1996-08-01");
    info.address = QStringLiteral("上海市徐汇区漕溪北路88号");
    info.remark = QStringLiteral("老顾客，喜欢靠窗座位");
    ASSERT_NO_FATAL_FAILURE(showCard("MemberRealNameView", memberRealNameCells(info)));
    const auto text = [&](const char *name) {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    };
    ASSERT_NE(harness->find(QStringLiteral("realNameSource")), nullptr);
    EXPECT_FALSE(harness->find(QStringLiteral("realNameSource"))->isVisible()) << "the registration rows start hidden";
    EXPECT_EQ(text("realNameGenderValue"), flowText("vip_female"));
    EXPECT_EQ(text("realNameCardTypeValue"), flowText("vip_real_name_card"));
    ASSERT_TRUE(tap("realNameShowMore"));
    // The rows were in the scene already and only change their visibility. The folding back
    // checked at the end is the same change the other way round.
    EXPECT_TRUE(harness->find(QStringLiteral("realNameSource"))->isVisible());
    QQuickItem *more = harness->find(QStringLiteral("realNameShowMore"));
    EXPECT_TRUE(!more || !more->isVisible()) << "the link gives way to the rows";
    EXPECT_EQ(text("realNameSourceValue"), flowText("merchant_manager"));
    EXPECT_EQ(text("realNameMethodValue"), flowText("vip_merchant_import_register"));
    EXPECT_EQ(text("realNameOwnStoreValue"), flowText("vip_yes"));
    EXPECT_EQ(text("realNameTimeValue"), QStringLiteral("2026-03-05 09:30:07"));
    language("zh", "CN");
    shot(QStringLiteral("real_name_expanded_zh_CN"));
    language("en", "US");
    shot(QStringLiteral("real_name_expanded_en_US"));
    ASSERT_TRUE(tap("realNameShowLess"));
    EXPECT_FALSE(harness->find(QStringLiteral("realNameSource"))->isVisible());
    EXPECT_TRUE(harness->find(QStringLiteral("realNameShowMore"))->isVisible());
    noWarnings();

    // The gender by its code, and the codes no text is known for.
    struct Case {
        // The fields may be absent. The last case also tells two kinds of missing apart: sex and
        // resource are not set at all, while method is present but a null string. Both must give
        // an empty text.
        std::optional<QString> sex, resource, method;
        const char *gender, *source, *way;
    } const cases[] = {
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), "vip_male", "wechat_demo", "vip_self_register"},
        {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("4"), nullptr, nullptr, nullptr},
        {std::nullopt, std::nullopt, QString(), nullptr, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        MemberInfo member;
        member.sex = c.sex;
        member.registerResource = c.resource;
        member.registerType = c.method;
        const QVariantMap cells = memberRealNameCells(member);
        SCOPED_TRACE(c.sex.value_or(QStringLiteral("none")).toStdString());
        // A null key in the table stands for "no text known" and is compared with an empty string,
        // so unknown codes must not show the raw code.
        const auto word = [](const char *key) { return key ? flowText(key) : QString(); };
        EXPECT_EQ(cells.value(QStringLiteral("gender")).toString(), word(c.gender));
        EXPECT_EQ(cells.value(QStringLiteral("registerSource")).toString(), word(c.source));
        EXPECT_EQ(cells.value(QStringLiteral("registerMethod")).toString(), word(c.way));
        EXPECT_EQ(cells.value(QStringLiteral("createTime")).toString(), QString()) << "no time recorded";
    }
}

// ---- the member details, the level benefits and the coupon rules ----------------------------------

CouponEntity rulesCoupon(const char *range, QList<ApplicableGoodsLinkId> links = {})
{
    // Every coupon gets a bound product name, 拿铁, whatever its range. It may only appear for a
    // range that does not use the links, so the cases below would reveal it leaking into the
    // others.
    CouponEntity c;
    c.couponType = QStringLiteral("0001");
    c.couponName = QStringLiteral("满100减20");
    c.couponBindSkuName = QStringLiteral("拿铁");
    c.applicableGoodsRange = QString::fromLatin1(range);
    c.applicableGoodsLinkId = links;
    return c;
}

ApplicableGoodsLinkId rulesLink(const char *sku, const char *group)
{
    ApplicableGoodsLinkId link;
    // Without a product name the link stands for a whole group, and skuName stays unset. That
    // difference decides below whether the rules speak of goods or of categories.
    if (sku)
        link.skuName = QString::fromUtf8(sku);
    link.groupName = QString::fromUtf8(group);
    return link;
}

TEST_F(MemberPayFlowTest, theCouponRulesTextsFollowTheCoupon)
{
    language("zh", "CN");
    // Weekdays come out in the order given, joined by 、. In the next line "8" and "01" are
    // dropped: codes are compared as text, so "01" is not taken for Monday, and no separator is
    // left behind for them.
    EXPECT_EQ(coupon_rules::getWeekStr(QStringList{"1", "3", "5"}), QStringLiteral("星期一、星期三、星期五"));
    EXPECT_EQ(coupon_rules::getWeekStr(QStringList{"7", "1", "8", "01"}), QStringLiteral("星期日、星期一"));
    EXPECT_EQ(coupon_rules::getWeekStr(std::nullopt), QString());
    // The unknown "9" disappears in the same way and leaves no trailing separator.
    EXPECT_EQ(coupon_rules::getApplicableChannelStr(QStringList{"2", "1", "9"}), QStringLiteral("收银台点单、扫码点单"));
    ApplicableTime morning{QStringLiteral("09:00"), QStringLiteral("11:00")};
    ApplicableTime evening{QStringLiteral("17:00"), QStringLiteral("21:00")};
    EXPECT_EQ(coupon_rules::getApplicableTimeStr(QList<ApplicableTime>{morning, evening}), QStringLiteral("09:00-11:00,17:00-21:00"));
    // Only the date part is shown. A value that has no time part passes unchanged, and a missing
    // one gives an empty text.
    EXPECT_EQ(coupon_rules::getTimeStr(QStringLiteral("2024-01-01 00:00:00")), QStringLiteral("2024-01-01"));
    EXPECT_EQ(coupon_rules::getTimeStr(QStringLiteral("2024-01-01")), QStringLiteral("2024-01-01"));
    EXPECT_EQ(coupon_rules::getTimeStr(std::nullopt), QString());

    CouponEntity free = rulesCoupon("0");
    free.isThreshold = QStringLiteral("0");
    EXPECT_EQ(coupon_rules::getLimitStr(free), QStringLiteral("无门槛"));
    CouponEntity spend = rulesCoupon("0");
    spend.isThreshold = QStringLiteral("1");
    spend.lowerThreshold = 10050;
    // The threshold is money as the shop shows it: trimmed by default, two decimals when asked.
    EXPECT_EQ(coupon_rules::getLimitStr(spend), QStringLiteral("满100.5使用"));
    // From here on the shop shows two decimals. The threshold of 10050 hundredths is a value where
    // it matters: 100.5 when trimmed, 100.50 when not.
    ShopManager::instance().decimalPoint = QStringLiteral("0");
    EXPECT_EQ(coupon_rules::getLimitStr(spend), QStringLiteral("满100.50使用"));

    // The range picks the wording and the links pick goods or categories. For example, range "1"
    // with the products 拿铁 and 美式 gives 适用商品: and both names, while links with only a group give
    // 适用分类: and the groups. An empty link list counts as categories with nothing to name. Range
    // "0" has a label without a colon, and "9" has no label and falls back to the bound product.
    struct Case {
        const char *name;
        CouponEntity coupon;
        QString label;
        QString goods;
    } cases[] = {
        {"all goods", rulesCoupon("0"), QStringLiteral("适用商品"), QStringLiteral("全部商品参与")},
        {"linked goods", rulesCoupon("1", {rulesLink("拿铁", "饮品"), rulesLink("美式", "饮品")}), QStringLiteral("适用商品:"),
         QStringLiteral("拿铁、美式")},
        {"linked groups", rulesCoupon("1", {rulesLink(nullptr, "饮品"), rulesLink(nullptr, "甜点")}), QStringLiteral("适用分类:"),
         QStringLiteral("饮品、甜点")},
        {"no link", rulesCoupon("1"), QStringLiteral("适用分类:"), QString()},
        {"excluded goods", rulesCoupon("2", {rulesLink("拿铁", "饮品")}), QStringLiteral("不适用商品:"), QStringLiteral("拿铁")},
        {"excluded groups", rulesCoupon("2", {rulesLink(nullptr, "甜点")}), QStringLiteral("不适用分类:"), QStringLiteral("甜点")},
        {"bound product", rulesCoupon("9"), QString(), QStringLiteral("拿铁")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(coupon_rules::getApplicablelabel(c.coupon), c.label);
        EXPECT_EQ(coupon_rules::getApplicableGoodsRangeStr(c.coupon), c.goods);
    }
}

TEST_F(MemberPayFlowTest, theLevelBenefitsShowTheRulesTheLevelHas)
{
    language("zh", "CN");
    const auto level = [](const char *type, std::optional<qint64> discount) {
        MemberLevel l;
        l.discountType = QString::fromLatin1(type);
        l.discount = discount;
        return l;
    };
    // The discount is the percentage still paid, shown in tenths as is usual in Chinese: 90
    // becomes 9折 and 85 becomes 8.5折. A discount of 0 is read as no benefit, not as goods for
    // free.
    EXPECT_EQ(level_view::discountText(level("2", 90)), QStringLiteral("享受会员折扣(9折)"));
    EXPECT_EQ(level_view::discountText(level("2", 85)), QStringLiteral("享受会员折扣(8.5折)"));
    EXPECT_EQ(level_view::discountText(level("2", 0)), QStringLiteral("无会员优惠"));
    EXPECT_EQ(level_view::discountText(level("1", std::nullopt)), QStringLiteral("享受会员价"));
    EXPECT_EQ(level_view::discountText(std::nullopt), QStringLiteral("无会员优惠"));

    // Without a level two rows remain, and the second says that spending earns no points. The full
    // level further down has four: the earning rule sits at index 2 and the paying rule at index
    // 3, the positions the checks rely on.
    const QVariantList none = level_view::rows(std::nullopt);
    ASSERT_EQ(none.size(), 2) << "no earning and no paying rule";
    EXPECT_EQ(none[1].toMap().value("value").toString(), QStringLiteral("消费不可获得积分"));

    // A shop that always shows two decimals.
    ShopManager::instance().decimalPoint = QStringLiteral("0");
    MemberLevel full = level("0", std::nullopt);
    full.attainable = QStringLiteral("1");
    // Money in hundredths again: 1000 spent for 2 points reads as 每消费￥10.00可获得2积分 with two
    // decimals on.
    full.attainBalanceAmount = 1000;
    full.attainScore = 2;
    full.discountable = QStringLiteral("1");
    full.discountBalanceScore = 100;
    full.discountAmount = 100;
    // "0" switches the cap off even though a cap amount of 5000 is filled in. The cases below must
    // show ￥50 only when this is "1".
    full.upperLimit = QStringLiteral("0");
    full.upperLimitAmount = 5000;
    const QVariantList rows = level_view::rows(full);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[2].toMap().value("value").toString(), QStringLiteral("每消费￥10.00可获得2积分"));

    // The paying rule in both languages and both money units, with and without a cap: one
    // separator before the cap, none at the end, and a space between the points and a word.
    struct Case {
        // decimalPoint "0" shows two decimals and "1" trims them, so the 100 hundredths appear as
        // ￥1.00 or ￥1.
        const char *lang;
        const char *country;
        const char *decimalPoint;
        const char *upperLimit;
        QString text;
    } cases[] = {
        {"zh", "CN", "0", "0", QStringLiteral("100积分，可抵￥1.00")},
        {"zh", "CN", "0", "1", QStringLiteral("100积分，可抵￥1.00，单次消费抵现上限￥50.00")},
        {"zh", "CN", "1", "1", QStringLiteral("100积分，可抵￥1，单次消费抵现上限￥50")},
        {"en", "US", "1", "0", QStringLiteral("100 Points for ￥1")},
        {"en", "US", "1", "1", QStringLiteral("100 Points for ￥1, up to ￥50 per purchase")},
        {"en", "US", "0", "1", QStringLiteral("100 Points for ￥1.00, up to ￥50.00 per purchase")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " decimalPoint " + c.decimalPoint + " upperLimit " + c.upperLimit);
        // Language and money format are set before rows() is called, because the rows hold
        // finished texts. Rows built earlier would keep the old wording.
        language(c.lang, c.country);
        ShopManager::instance().decimalPoint = QString::fromLatin1(c.decimalPoint);
        full.upperLimit = QString::fromLatin1(c.upperLimit);
        EXPECT_EQ(level_view::rows(full)[3].toMap().value("value").toString(), c.text);
    }
    language("zh", "CN");

    DetailMemberEntity anonymous;
    anonymous.data = MemberInfo{};
    EXPECT_FALSE(memberInfoSummary(anonymous).value("realName").toBool()) << "no card type counts as anonymous";
    anonymous.data->cardType = QStringLiteral("0");
    const QVariantMap summary = memberInfoSummary(anonymous);
    EXPECT_TRUE(summary.value("realName").toBool());
    EXPECT_EQ(summary.value("balanceLabel").toString(), QStringLiteral("余额 （￥）"));
    // Another language writes its own brackets.
    language("en", "US");
    EXPECT_EQ(memberInfoSummary(anonymous).value("balanceLabel").toString(), QStringLiteral("Balance (￥)"));
    language("zh", "CN");
}

// The member for the details view, whose total balance of 12000 is made of 10000 paid in and 2000
// given. Status "1" is an active member; the recharge test changes it to "0". The discount of 85
// shows as 8.5折 on the level page.
json detailsMember()
{
    json member = flowMember("0");
    member["sex"] = "2";
    member["score"] = 2680;
    member["growth"] = 350;
    member["balanceSum"] = 12000;
    member["balanceActual"] = 10000;
    member["balancePresent"] = 2000;
    member["birthday"] = "1990-05-01";
    member["status"] = "1";
    member["memberLevel"] = {{"discountType", "2"}, {"discount", 85}, {"attainable", "1"}, {"attainBalanceAmount", 1000},
                             {"attainScore", 1}, {"discountable", "1"}, {"discountBalanceScore", 100}, {"discountAmount", 100},
                             {"upperLimit", "1"}, {"upperLimitAmount", 5000}};
    return member;
}

TEST_F(MemberPayFlowTest, theMemberDetailsShowTheMemberItsCouponsAndItsLevel)
{
    server.setReply(kQueryPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", detailsMember()}}));
    server.setReply(kCouponsPath, flowCoupons());
    MemberDialogs::DetailsInputs inputs;
    inputs.memberId = QStringLiteral("VM1");
    inputs.rowIndex = 3;
    DialogUtils::present(MemberDialogs::memberDetails, inputs);
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("memberInfoView")) != nullptr; }));
    ASSERT_TRUE(until([&] { return couponsLoaded("memberCoupon_2"); }));
    // Opening the details asks for the member once, by the id in the inputs; no list look-up comes
    // before it as it does in the payment flow.
    const auto asked = server.requestsTo(kQueryPath);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(json::parse(asked[0].bodyText().toStdString())["memberId"], "VM1");
    EXPECT_NE(harness->find(QStringLiteral("memberRealNameView")), nullptr);
    EXPECT_EQ(harness->find(QStringLiteral("memberInfoCouponsValue"))->property("text").toString(), QStringLiteral("3"));
    EXPECT_EQ(harness->find(QStringLiteral("realNameGenderValue"))->property("text").toString(), flowText("vip_female"));
    // Cards of the details are not chosen by a tap.
    ASSERT_TRUE(tap("memberCoupon_0"));
    EXPECT_FALSE(MemberBenefitsLogic::to()->selectCouponEntity.has_value());

    language("zh", "CN");
    shot(QStringLiteral("details_coupons_zh_CN"));
    language("en", "US");
    shot(QStringLiteral("details_coupons_en_US"));
    // Switching the tab hides one page and shows the other; both stay in the scene, so visibility
    // is checked and not existence.
    ASSERT_TRUE(tap("memberCouponTab_1"));
    ASSERT_TRUE(harness->find(QStringLiteral("memberLevelPage"))->isVisible());
    EXPECT_FALSE(harness->find(QStringLiteral("memberCouponPage"))->isVisible());
    shot(QStringLiteral("details_level_en_US"));
    // Also needed for the check after the picture, which compares with a Chinese literal.
    language("zh", "CN");
    shot(QStringLiteral("details_level_zh_CN"));
    EXPECT_EQ(harness->find(QStringLiteral("levelRowValue_0"))->property("text").toString(), QStringLiteral("享受会员折扣(8.5折)"));
    noWarnings();

    // Points need no open shift: the details close and the points dialog opens.
    ResourceList points;
    // Only the right to adjust points is given, in a list that replaces the one from SetUp. The
    // last check makes sure that this action does not ask the server for the shift status.
    points.resourceCode = QStringLiteral("vipAdjustPoints");
    StaffPermissionMenuManager::instance().updateStaffPermissionMenu({points});
    ASSERT_TRUE(tap("memberDetailsExchangePoints"));
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("memberDetailsDialog")) == nullptr; }));
    EXPECT_EQ(server.requestsTo(QStringLiteral("report/tessaryReport/v1/queryOpenShiftStatus")).size(), 0);
}

TEST_F(MemberPayFlowTest, aDeactivatedMemberIsNotRecharged)
{
    json member = detailsMember();
    // Everything else would allow the recharge, including the right granted below, so the toast
    // can only come from the status. The details still close, but no recharge follows.
    member["status"] = "0";
    server.setReply(kQueryPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", member}}));
    server.setReply(kCouponsPath, flowCoupons());
    ResourceList recharge;
    recharge.resourceCode = QStringLiteral("vipRecharge");
    StaffPermissionMenuManager::instance().updateStaffPermissionMenu({recharge});
    MemberDialogs::DetailsInputs inputs;
    inputs.memberId = QStringLiteral("VM1");
    DialogUtils::present(MemberDialogs::memberDetails, inputs);
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("memberInfoView")) != nullptr; }));
    // The coupons are loaded (their loading spinner, which takes the taps, is gone) before the tap.
    ASSERT_TRUE(until([&] { return couponsLoaded("memberCoupon_2"); }));
    ASSERT_TRUE(tap("memberDetailsRecharge"));
    ASSERT_TRUE(until([&] { settle(); return !ownToasts.toasts.empty(); }));
    EXPECT_EQ(ownToasts.messages().last(), flowText("vip_memberHasBeenDeactivatedToast"));
    EXPECT_EQ(harness->find(QStringLiteral("memberDetailsDialog")), nullptr);
}

TEST_F(MemberPayFlowTest, theRulesLinkOfACardOpensTheCouponsRules)
{
    server.setReply(kListPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                   json{{"data", json::array({flowMatch("VM1", "13800000001")})}}));
    server.setReply(kQueryPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", flowMember("0")}}));
    // Coupon CE9 has "used" at "0" and brings its own reason in msg, which marks it as not usable
    // on this bill. It also fills every rule the rules dialog can list: weekdays, two time spans,
    // two channels and two linked products.
    json coupon = {{"couponEntityId", "CE9"}, {"couponName", "满100减20"}, {"couponType", "0001"}, {"couponAmount", 2000},
                   {"isThreshold", "1"}, {"lowerThreshold", 10000}, {"effectiveTimeStart", "2026-12-01 00:00:00"},
                   {"effectiveTimeEnd", "2026-12-31 23:59:59"}, {"applicableWeek", {"1", "3", "5"}},
                   {"applicableTime", {{{"start", "09:00"}, {"end", "11:00"}}, {{"start", "17:00"}, {"end", "21:00"}}}},
                   {"applicableChannel", {"2", "1"}}, {"applicableGoodsRange", "1"},
                   {"applicableGoodsLinkId", {{{"skuName", "拿铁"}, {"skuId", "K1"}}, {{"skuName", "美式"}, {"skuId", "K2"}}}},
                   {"used", "0"}, {"msg", "未满使用门槛"}};
    server.setReply(kCouponsPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                      json{{"data", {{"items", json::array({coupon})}, {"total", 1}}}}));
    search("13800000001");
    ASSERT_TRUE(until([&] { return couponsLoaded("memberCoupon_0"); }));
    QQuickItem *card = harness->find(QStringLiteral("memberCoupon_0"));
    // The rules link has the same object name on every card, so it is searched inside the card and
    // not in the whole scene.
    ASSERT_TRUE(harness->click(card->findChild<QQuickItem *>(QStringLiteral("couponCardRules"))));
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("couponRulesDialog")) != nullptr; }));
    // Days "1", "3" and "5" in the current language. The expectation joins them with the same mark
    // 、 whatever the language is.
    EXPECT_EQ(harness->find(QStringLiteral("couponRulesValue_2"))->property("text").toString(), flowText("vip_monday") + QStringLiteral("、")
              + flowText("vip_wednesday") + QStringLiteral("、") + flowText("vip_friday"));
    language("zh", "CN");
    shot(QStringLiteral("coupon_rules_zh_CN"));
    language("en", "US");
    shot(QStringLiteral("coupon_rules_en_US"));
    noWarnings();
    ASSERT_TRUE(tap("couponRulesBack"));
    EXPECT_EQ(harness->find(QStringLiteral("couponRulesDialog")), nullptr);

    // A card the bill cannot use tells why and shows its rules.
    ASSERT_TRUE(tap("memberCoupon_0"));
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("couponRulesDialog")) != nullptr; }));
    // The reason is the server's own text, so it is compared as a literal and not through the
    // message table. The card also must not become the selected coupon.
    EXPECT_EQ(ownToasts.messages().last(), QStringLiteral("未满使用门槛"));
    EXPECT_FALSE(MemberBenefitsLogic::to()->selectCouponEntity.has_value());
}

} // namespace

// A phone that no member has, searched in the look-up: the alert offers to register one, and with
// the right to add members its confirm opens the add-member dialog in place of the alert.
TEST_F(MemberPayFlowTest, anUnknownPhoneOffersToRegisterAMemberOnceTheGateAllows)
{
    // The new list replaces the rights from SetUp, so the payment right is named again beside the
    // one for adding members.
    ResourceList pay;
    pay.resourceCode = QStringLiteral("finishOrderVipPay");
    ResourceList save;
    save.resourceCode = QStringLiteral("vipSave");
    StaffPermissionMenuManager::instance().updateStaffPermissionMenu({pay, save});
    server.setReply(kListPath, FakeReply::envelope(QStringLiteral("MEMBER_NOT_EXIST"), QStringLiteral("会员不存在")));
    search("13900000009");
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("customAlertConfirm")) != nullptr; }));
    EXPECT_EQ(harness->find(QStringLiteral("customAlertMessage"))->property("text").toString(), flowText("notSearchMember"));
    ASSERT_TRUE(tap("customAlertConfirm"));
    // Looks through the navigation stack, where an entry exists as soon as the dialog is pushed,
    // before its items are built. A dialog counts if its QML file is AddMemberDialog or if its
    // title argument says so.
    const auto addMemberOpen = [] {
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog && (QFileInfo(e.source.path()).baseName() == QStringLiteral("AddMemberDialog")
                             || e.arguments.value(QStringLiteral("dialogTitle")).toString() == QStringLiteral("AddMemberDialog")))
                return true;
        return false;
    };
    ASSERT_TRUE(until([&] { settle(); return addMemberOpen(); }));
    EXPECT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("customAlertConfirm")) == nullptr; }));
    // The form starts with the searched phone, for the sale.
    for (const NavEntry &e : AppNavigator::instance().stack())
        if (e.dialog && QFileInfo(e.source.path()).baseName() == QStringLiteral("AddMemberDialog")) {
            // isLogin true marks the form as opened for the sale; the back-office list opens the
            // same form with false. The phone must already be in the arguments, and further down
            // also in the field on screen.
            EXPECT_EQ(e.arguments.value(QStringLiteral("tel")).toString(), QStringLiteral("13900000009"));
            EXPECT_TRUE(e.arguments.value(QStringLiteral("isLogin")).toBool());
        }
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("addMemberTel")) != nullptr; }));
    EXPECT_EQ(harness->find(QStringLiteral("addMemberTel"))->property("value").toString(), QStringLiteral("13900000009"));
    noWarnings();
}

// A shop manager's day with one member, through the real views as a cashier taps them: the back
// office's add (a real-name member with a pay password), then from the member details the points
// adjustment, a custom recharge in cash with a gift coupon, and the cancellation.
TEST_F(MemberPayFlowTest, aShopManagerAddsAMemberAdjustsItsPointsRechargesAndCancelsIt)
{
    // The rights for the whole sequence are granted at once: adding, editing, points, recharge and
    // cancellation. Missing one would stop the test at that step.
    QList<ResourceList> rights;
    for (const char *code : {"vipSave", "vipUpdate", "vipAdjustPoints", "vipRecharge", "vipDestroy"}) {
        ResourceList right;
        right.resourceCode = QString::fromLatin1(code);
        rights.push_back(right);
    }
    StaffPermissionManager::instance().clearData();
    StaffPermissionMenuManager::instance().updateStaffPermissionMenu(rights);
    // Sets the answer to the key request that precedes sending a password. The text R7 is appended
    // to the password hash before encryption and is expected again after decryption.
    keyReply(QStringLiteral("R7"));
    // A single country whose phone numbers have 11 digits, which fits the number typed below.
    server.setReply(QStringLiteral("shop/basedataManage/v1/listAvailableCountries"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                        json{{"countryVoList", json::array({json{{"countryCode", "CN"}, {"countryName", "中国"},
                                                                                 {"countryDialCode", "86"}, {"phoneNumLength", 11}}})}}));
    // With one level in the shop the form has to send L1 by itself; the test never picks a level.
    server.setReply(QStringLiteral("vip/memberMgt/v1/listMemberLevel"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                        json{{"data", json::array({json{{"levelId", "L1"}, {"name", "普通会员"}}})}}));
    server.setReply(QStringLiteral("vip/memberMgt/v1/addMember"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", {{"memberId", "VM5"}}}}));
    // The named item is a framed box, and its inner text field is reached through the "input"
    // property. A failed ASSERT leaves only this lambda, so the steps after the call still run and
    // report their own failures.
    const auto typeInto = [&](const char *field, const QString &text) {
        QQuickItem *box = harness->find(QString::fromLatin1(field));
        ASSERT_NE(box, nullptr) << field;
        ASSERT_TRUE(harness->typeText(box->property("input").value<QQuickItem *>(), text));
        settle();
    };

    // The back-office list's add.
    MemberDialogs::AddMemberInputs add;
    add.tel = QString();
    add.isLogin = false;
    DialogUtils::open(MemberDialogs::addMember, std::move(add));
    // The level field is the sign that the form is up and ready; typing earlier would search for
    // boxes that do not exist yet.
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("addMemberLevel")) != nullptr; }));
    typeInto("addMemberTel", QStringLiteral("13900000005"));
    typeInto("addMemberName", QStringLiteral("韩梅梅"));
    // The password switch lies in the folded part of the form, so the part has to be opened before
    // the switch can be tapped, and the switch turned on before the password can be typed.
    ASSERT_TRUE(tap("addMemberMore"));
    ASSERT_TRUE(tap("addMemberPasswordSwitch"));
    typeInto("addMemberPassword", QStringLiteral("246810"));
    ASSERT_TRUE(tap("addMemberConfirm"));
    ASSERT_TRUE(until([&] { settle(); return !server.requestsTo(QStringLiteral("vip/memberMgt/v1/addMember")).empty(); }));
    EXPECT_EQ(harness->find(QStringLiteral("addMemberDialog")), nullptr);
    const json added = json::parse(server.requestsTo(QStringLiteral("vip/memberMgt/v1/addMember")).back().bodyText().toStdString());
    EXPECT_EQ(added["orgNo"], "2002");
    EXPECT_EQ(added["tel"], "13900000005");
    EXPECT_EQ(added["levelId"], "L1");
    // The password never goes out as typed. Decrypted with the fixture's key pair, it must be the
    // SHA-256 of 246810 in upper-case hex followed by R7.
    EXPECT_EQ(repotest::keyPair().decrypt(QString::fromStdString(added["payPwd"].get<std::string>())),
              QString::fromLatin1(QCryptographicHash::hash("246810", QCryptographicHash::Sha256).toHex().toUpper())
                  + QStringLiteral("R7"));
    EXPECT_TRUE(ownToasts.messages().isEmpty()) << ownToasts.messages().join(',').toStdString();

    // The member's details: add 30 points for an in-store activity.
    server.setReply(kQueryPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                    json{{"data", {{"memberId", "VM5"}, {"tel", "13900000005"}, {"name", "韩梅梅"},
                                                                   {"countryDialCode", "86"}, {"cardType", "0"}, {"score", 0}}}}));
    server.setReply(kCouponsPath, flowCoupons());
    server.setReply(QStringLiteral("vip/memberMgt/v1/updateMemberScore"), FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
    // Opens the member's details and taps one of its four action buttons, once its member and
    // coupons are in and the loading cover of their requests has gone (it takes the taps).
    const auto fromDetails = [&](const char *button) {
        MemberDialogs::DetailsInputs inputs;
        inputs.memberId = QStringLiteral("VM5");
        DialogUtils::present(MemberDialogs::memberDetails, inputs);
        QQuickItem *dialog = nullptr;
        // The coupon is searched inside the dialog, so cards elsewhere in the scene do not count.
        // The pointer set by the last poll is used at once, with no settle in between that could
        // delete the item.
        ASSERT_TRUE(until([&] {
            settle();
            dialog = harness->find(QStringLiteral("memberDetailsDialog"));
            return dialog && harness->findIn(dialog, QStringLiteral("memberCoupon_2")) != nullptr && !RequestLoading::isShown();
        }));
        ASSERT_TRUE(harness->click(harness->findIn(dialog, QString::fromLatin1(button)))) << button;
        ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("memberDetailsDialog")) == nullptr; }));
    };
    ASSERT_NO_FATAL_FAILURE(fromDetails("memberDetailsExchangePoints"));
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("editScoreDialog")) != nullptr; }));
    ASSERT_TRUE(tap("editScoreAdd"));
    ASSERT_TRUE(harness->typeText(harness->find(QStringLiteral("editScoreInput")), QStringLiteral("30")));
    settle();
    ASSERT_TRUE(tap("editScoreReason1"));
    ASSERT_TRUE(tap("editScoreConfirm"));
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("editScoreDialog")) == nullptr; }));
    // Points go out as the text "30" with optType "1" for adding, while the recharge amount
    // further down is a number. Keep the JSON types when touching these requests.
    const json score =
        json::parse(server.requestsTo(QStringLiteral("vip/memberMgt/v1/updateMemberScore")).back().bodyText().toStdString());
    EXPECT_EQ(score["memberId"], "VM5");
    EXPECT_EQ(score["optType"], "1");
    EXPECT_EQ(score["score"], "30");

    // A custom recharge of 36.8 in cash, with 5 given and a gift coupon: the shop has no rules.
    server.setReply(QStringLiteral("vip/memberMgt/v1/getMemberRecharge"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", {{"rechargeRuleDTOList", json::array()}}}}));
    server.setReply(QStringLiteral("marketing/market-coupon/v1/listCouponTemplate"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                        json{{"data", {{"items", json::array({json{{"couponTemplateId", "T1"}, {"couponName", "满50减5"}}})}}}}));
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/vipRecharge"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"detail", {{"payStatus", "2"}}}}));
    // One cash method makes up the shop's recharge list, so memberRechargeMethod0 is this one. The
    // request carries its paymentType "1" as payType, not its id P1.
    auto cash = std::make_shared<PayTypeInfo>();
    cash->id = QStringLiteral("P1");
    cash->paymentType = QStringLiteral("1");
    cash->paymentName = QStringLiteral("现金");
    CommonDataManager::instance().updateShopRechargeList(CommonDataManager::PayTypeList{cash});
    ownToasts.toasts.clear();
    ASSERT_NO_FATAL_FAILURE(fromDetails("memberDetailsRecharge"));
    // The dialog's member and rules requests cover it with the loading spinner, which takes the
    // taps, until the first of them answers.
    ASSERT_TRUE(until([&] {
        // With no rules in the reply the custom form is what shows, and visible alone is not
        // enough: the spinner over it would swallow the typing and the taps.
        settle();
        QQuickItem *form = harness->find(QStringLiteral("customRechangeView"));
        return form && form->isVisible() && !RequestLoading::isShown();
    }));
    ASSERT_TRUE(harness->typeText(harness->find(QStringLiteral("rechargeAmountInput")), QStringLiteral("36.8")));
    ASSERT_TRUE(harness->typeText(harness->find(QStringLiteral("rechargeGiftAmountInput")), QStringLiteral("5")));
    settle();
    ASSERT_TRUE(tap("rechargeCouponBox"));
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("rechargeCouponTemplate0")) != nullptr; }));
    ASSERT_TRUE(tap("rechargeCouponTemplate0"));
    ASSERT_NE(harness->find(QStringLiteral("rechargeCouponChip0")), nullptr);
    ASSERT_TRUE(tap("memberRechargeMethod0"));
    ASSERT_TRUE(tap("memberRechargeConfirm"));
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("memberRechargeDialog")) == nullptr; }));
    const auto recharges = server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/vipRecharge"));
    ASSERT_EQ(recharges.size(), 1);
    // The amounts are typed in yuan and sent in hundredths: 36.8 becomes the number 3680, and the
    // 5 given becomes the text "500". rechargeType "2" marks a custom amount without a rule.
    const json charged = json::parse(recharges[0].bodyText().toStdString());
    EXPECT_EQ(charged["tel"], "13900000005");
    EXPECT_EQ(charged["chargeAmt"], 3680);
    EXPECT_EQ(charged["presentAmount"], "500");
    EXPECT_EQ(charged["rechargeType"], "2");
    EXPECT_EQ(charged["payType"], "1");
    ASSERT_EQ(charged["couponList"].size(), 1u);
    EXPECT_EQ(charged["couponList"][0]["couponTemplateId"], "T1");
    // The toasts were cleared before the recharge, and the whole list is compared: exactly one
    // message, no error beside it.
    EXPECT_EQ(ownToasts.messages(), QStringList{flowText("vip_rechargedSuccessfullyToast")});

    // Then the member is cancelled.
    server.setReply(QStringLiteral("vip/memberMgt/v1/cancelMember"), FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
    ASSERT_NO_FATAL_FAILURE(fromDetails("memberDetailsCancelMembership"));
    // The dialog fills its rows from a member request of its own, so the test waits for the phone
    // number to appear before confirming the cancellation.
    ASSERT_TRUE(until([&] {
        settle();
        QQuickItem *row = harness->find(QStringLiteral("memberCancelRow0"));
        return row && row->property("value1").toString() == QStringLiteral("13900000005");
    }));
    ASSERT_TRUE(tap("memberCancelConfirm"));
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("memberCancelDialog")) == nullptr; }));
    EXPECT_EQ(json::parse(server.requestsTo(QStringLiteral("vip/memberMgt/v1/cancelMember")).back().bodyText().toStdString())["memberId"],
              "VM5");
    EXPECT_EQ(ownToasts.messages().last(), flowText("vip_loggedOutSuccessfullyToast"));
    noWarnings();
}

// A member attached to the table pays with all three switches on, tops up the card from the pay
// view's recharge link (the right granted) with an activity rule in cash, and the pay view shows
// the balance read again.
TEST_F(MemberPayFlowTest, thePayViewsRechargeLinkTopsUpTheTablesMemberAndShowsTheNewBalance)
{
    ResourceList pay;
    pay.resourceCode = QStringLiteral("finishOrderVipPay");
    ResourceList recharge;
    recharge.resourceCode = QStringLiteral("vipRecharge");
    StaffPermissionMenuManager::instance().updateStaffPermissionMenu({pay, recharge});
    json member = flowMember("0");
    // The level carries both benefits the switches stand for: a discount, and 100 points worth 100
    // hundredths, that is ￥1.
    member["memberLevel"] = {{"discountType", "2"}, {"discount", 85}, {"discountable", "1"},
                             {"discountBalanceScore", 100}, {"discountAmount", 100}};
    member["score"] = 5000;
    server.setReply(kListPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                   json{{"data", json::array({flowMatch("VM1", "13800000001")})}}));
    server.setReply(kQueryPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", member}}));
    server.setReply(kCouponsPath, flowCoupons());
    // Of the member's 5000 points 1000 may be used here, worth 1000 hundredths or ￥10. The dialog
    // shows these figures as the server returns them.
    server.setReply(kScoreAmtPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                       json{{"data", {{"score", 5000}, {"maxUseScore", 1000},
                                                                      {"useScore", 1000}, {"scoreToAmt", 1000}}}}));
    // The saving the checkout has worked out for the member price: 750 hundredths, shown as -￥7.5
    // once the benefits are on.
    DiscountInfo memberPrice;
    memberPrice.discountType = QStringLiteral("1");
    memberPrice.discountPrice = 750;
    sale->discounts = {memberPrice};
    search("13800000001");
    ASSERT_TRUE(until([&] { return couponsLoaded("memberCoupon_2"); }));
    EXPECT_EQ(harness->find(QStringLiteral("memberPayBalance"))->property("text").toString(),
              Messages::text("label_value").arg(flowText("vip_balance"), QStringLiteral("￥120")));

    // Each switch is tapped once the points worked out for the one before have come back.
    ASSERT_TRUE(tap("memberPayUseBenefits"));
    ASSERT_TRUE(until([&] {
        settle();
        // Two requests are expected by now: one from opening the dialog and one from this switch.
        // Going on before the second answers would let its reply arrive after the points switch
        // was tapped.
        return MemberBenefitsLogic::to()->useVipBenefitsOn() && server.requestsTo(kScoreAmtPath).size() == 2;
    }));
    settle();
    ASSERT_TRUE(tap("memberPayUsePoints"));
    ASSERT_TRUE(until([&] { settle(); return MemberBenefitsLogic::to()->useDiscountable() && MemberBenefitsLogic::to()->scoreToAmt() == 1000; }));
    EXPECT_TRUE(MemberBenefitsLogic::to()->useVipBenefitsOn());
    // The third switch, paying from the balance, is on without a tap, so all three are on for the
    // figures below.
    EXPECT_TRUE(MemberBenefitsLogic::to()->usePay());
    EXPECT_EQ(harness->find(QStringLiteral("memberPayPoints"))->property("text").toString(), QStringLiteral("1000"));
    // The due of 5000 less 1000 for the points gives 4000. The 750 is not taken off again.
    EXPECT_EQ(MemberBenefitsLogic::to()->getPayAmt(), 4000);
    EXPECT_EQ(harness->find(QStringLiteral("memberPayAmount"))->property("text").toString(), MemberBenefitsLogic::to()->getPayAmtStr())
        << "the due less the points";
    EXPECT_EQ(harness->find(QStringLiteral("memberPayBenefitValue"))->property("text").toString(), QStringLiteral("-￥7.5"));
    language("zh", "CN");
    shot(QStringLiteral("pay_view_all_on_zh_CN"));
    language("en", "US");
    shot(QStringLiteral("pay_view_all_on_en_US"));
    noWarnings();

    // The recharge: one activity rule, cash.
    server.setReply(QStringLiteral("vip/memberMgt/v1/getMemberRecharge"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                        json{{"data", {{"rechargeRuleDTOList", json::array({json{{"rechargeRuleId", "R1"},
                                                                                                 {"rechargeActual", 10000},
                                                                                                 {"rechargePresent", 1000},
                                                                                                 {"status", "0"}}})}}}}));
    server.setReply(QStringLiteral("marketing/market-coupon/v1/listCouponTemplate"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", {{"items", json::array()}}}}));
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/vipRecharge"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"detail", {{"payStatus", "2"}}}}));
    // Again a single cash method, the only entry the recharge dialog can offer.
    auto cash = std::make_shared<PayTypeInfo>();
    cash->id = QStringLiteral("P1");
    cash->paymentType = QStringLiteral("1");
    cash->paymentName = QStringLiteral("现金");
    CommonDataManager::instance().updateShopRechargeList(CommonDataManager::PayTypeList{cash});
    ASSERT_TRUE(tap("memberPayRecharge"));
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("memberRechargeRule0")) != nullptr; }));
    QQuickItem *dialog = harness->find(QStringLiteral("memberRechargeDialog"));
    // Opened from the payment dialog, the recharge knows both the member and the table. Those let
    // the new balance find its way back to the member attached to T7.
    EXPECT_EQ(dialog->property("memberId").toString(), QStringLiteral("VM1"));
    EXPECT_EQ(dialog->property("tableId").toString(), QStringLiteral("T7"));
    EXPECT_FALSE(dialog->property("isBackOffice").toBool());
    // The old 12000 plus 10000 paid in and 1000 given makes 23000. The earlier reply holds its own
    // copy of the json, so the changed member has to be set as a new reply, and before the
    // confirm, after which the balance is read again.
    member["balanceSum"] = 23000;
    server.setReply(kQueryPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", member}}));
    ASSERT_TRUE(tap("memberRechargeRule0"));
    ASSERT_TRUE(tap("memberRechargeMethod0"));
    ASSERT_TRUE(tap("memberRechargeConfirm"));
    ASSERT_TRUE(until([&] { settle(); return harness->find(QStringLiteral("memberRechargeDialog")) == nullptr; }));
    const json charged =
        json::parse(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/vipRecharge")).back().bodyText().toStdString());
    // With a rule chosen its id goes along, and chargeAmt is the paid part of 10000 only, without
    // the 1000 given.
    EXPECT_EQ(charged["ruleId"], "R1");
    EXPECT_EQ(charged["chargeAmt"], 10000);
    // The balance text changes only when the member has been queried again after the recharge, so
    // this needs a wait. The 23000 then reads ￥230, and the payment dialog is still open to use
    // it.
    EXPECT_TRUE(until([&] {
        settle();
        QQuickItem *balance = harness->find(QStringLiteral("memberPayBalance"));
        return balance && balance->property("text").toString() == Messages::text("label_value").arg(flowText("vip_balance"), QStringLiteral("￥230"));
    })) << harness->find(QStringLiteral("memberPayBalance"))->property("text").toString().toStdString();
    EXPECT_NE(harness->find(QStringLiteral("memberDetailPayDialog")), nullptr);
    noWarnings();
}
