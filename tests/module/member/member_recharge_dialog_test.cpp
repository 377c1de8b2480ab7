// The member recharge dialog opened through its dialog entry on a plain stage at 1920 x 1080,
// against the fake merchant server: the rule labels, the cash road with its request, the scan
// road with its polling on the fake clock, and the pictures of both tabs.

#include "member_stage_fixture.h"
#include "net/network_repository_fixture.h"

#include "fake_clock.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/member/member_details_state.h"
#include "module/member/member_dialogs.h"
#include "module/member/member_rechange_logic.h"
#include "module/member/member_recharge_state.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/staff_permission/manager/staff_permission_manager.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/common_data_manager.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/dialog/request_loading.h"
#include "pub/widget/navigation/app_navigator.h"
#include "qml/qml_harness.h"
#include "screenshot.h"
#include "utils/app_toast.h"

using repotest::json;

namespace {

// The stage file is found through CASHIER_TEST_DATA_DIR, a macro the build has to define as a
// string literal, because it is joined to the path at compile time. The constants after it are
// request paths. The same constant sets the fake reply and later counts the requests, so a changed
// path has to be changed here in one place.
const QUrl rechargeDialogStage = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"));
const QString kDialogQueryPath = QStringLiteral("vip/memberMgt/v1/queryMember");
const QString kDialogRulesPath = QStringLiteral("vip/memberMgt/v1/getMemberRecharge");
const QString kDialogTemplatesPath = QStringLiteral("marketing/market-coupon/v1/listCouponTemplate");
const QString kDialogRechargePath = QStringLiteral("shop/tessaryBusi/v1/vipRecharge");
const QString kDialogOrderPath = QStringLiteral("shop/tessaryBusi/v1/orderDetail");
const QString kDialogClosePayPath = QStringLiteral("shop/tessaryBusi/v1/closePay");

// Looks the text up at the moment of the call, so the expected word follows the locale that
// applies then. Keep the call after applyLocale, not in a constant built before it.
QString rechargeDialogWord(const char *key) { return Messages::text(QString::fromLatin1(key)); }

// Builds one rule as the server sends it, with money in hundredths: an actual of 20000 reads as
// ￥200.00 in the label test. The 200 points and 20 growth are fixed, and the expected labels
// contain them. Status "0" is a rule that can be chosen; "1" is refused with the stopped-activity
// toast.
json rechargeRule(const char *id, qint64 actual, qint64 present, const char *status = "0", json coupons = json::array())
{
    return json{{"rechargeRuleId", id}, {"rechargeActual", actual}, {"rechargePresent", present}, {"scoreAttain", 200},
                {"growthAttain", 20},   {"status", status},         {"coupons", coupons}};
}

// Each test starts with a normal member, no rules, two coupon templates and one cash method, and
// then overrides what it needs. The replies have to be set before open(), since the dialog asks
// for the member and the rules while opening.
class MemberRechargeDialogTest : public MemberStageTest {
protected:
    void SetUp() override
    {
        MemberStageTest::SetUp();
        Messages::install();
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        // A page is put on the navigation stack first, so the dialog opens above a page as it does
        // in the app.
        AppNavigator::instance().start(QStringLiteral("/"));
        AppNavigator::instance().push(QStringLiteral("/debugPage"));
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        // The window and ScreenScale get the same width of 1920, and both are set before the stage
        // loads, so the layout and the reference pictures rest on one size.
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        // A fatal failure here leaves SetUp at once; googletest then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(harness->load(rechargeDialogStage)) << harness->lastErrors().join('\n').toStdString();
        AppToast::setPresenter(&ownToasts);
        member(json{{"memberId", "VM8"}, {"tel", "13800138000"}, {"countryDialCode", "86"}, {"cardType", "0"},
                    {"name", "王小明"}, {"balanceSum", 12000}, {"score", 300}, {"cardNo", "C8"}});
        // With an empty rule list the dialog has to come up on the custom tab, index 2. open()
        // counts on that: without rules it accepts no other tab.
        rules(json::array());
        // Templates T1 and T2 are what the tests mean when they wait for couponTemplates() to
        // reach a size of 2. Index 0 is T1 and index 1 is T2.
        json items = json::array();
        for (const char *id : {"T1", "T2"})
            items.push_back({{"couponTemplateId", id}, {"couponName", std::string("满50减") + id}});
        server.setReply(kDialogTemplatesPath,
                        FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", {{"items", items}}}}));
        // Type "1" alone gives the cash road: the confirm sends the recharge without asking for a
        // code. The scan tests replace this list with one that has type "2".
        methods({"1"});
    }
    void TearDown() override
    {
        // Dialogs are closed while the QML engine still lives, then the harness goes, and the base
        // fixture is torn down last, the reverse of the order in SetUp.
        OverlayManager::instance().closeAll();
        harness.reset();
        MemberStageTest::TearDown();
    }
    void member(const json &data)
    {
        server.setReply(kDialogQueryPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", data}}));
    }
    void rules(const json &list)
    {
        server.setReply(kDialogRulesPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                        json{{"data", {{"rechargeRuleDTOList", list}}}}));
    }
    // Replaces the shop's recharge methods, numbering their ids by position: methods({"1", "2"})
    // gives P0 for cash and P1 for scan. Call it before open().
    void methods(std::initializer_list<const char *> types)
    {
        CommonDataManager::PayTypeList list;
        int n = 0;
        for (const char *type : types) {
            auto method = std::make_shared<PayTypeInfo>();
            method->paymentType = QString::fromLatin1(type);
            method->id = QStringLiteral("P%1").arg(n);
            // The QByteArray makes this a comparison of the characters; two bare const char
            // pointers would compare addresses. Anything other than "2" gets the cash name, so
            // type "12" in the picture test shows it too.
            method->paymentName = QString::fromUtf8(QByteArray(type) == "2" ? "扫码 Scan" : "现金 Cash");
            list.append(method);
            ++n;
        }
        CommonDataManager::instance().updateShopRechargeList(list);
    }
    // Qt does not run deferred deletes in a plain processEvents call at the same loop level, so
    // they are flushed by hand. Without that, a closed dialog or a removed row could still be
    // found by name. The flush comes first, so the events processed after it see the scene without
    // the deleted items.
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        harness->processEvents();
    }
    // The dialog counts as open as long as its item can be found in the scene, so after a close
    // this turns false once the item is really deleted. Tests therefore wait for it or call
    // settle() first.
    bool isOpen() const { return harness->find(QStringLiteral("memberRechargeDialog")) != nullptr; }
    // Opens the dialog and waits until the member and the rules have answered.
    MemberRechargeState *open(bool backOffice = false)
    {
        // Counted before opening, because a test may open the dialog several times against the
        // same server. A rules request left from an earlier round must not pass for the one of
        // this opening.
        const qsizetype asked = server.requestsTo(kDialogRulesPath).size();
        MemberDialogs::RechargeInputs inputs;
        inputs.memberId = QStringLiteral("VM8");
        inputs.tableId = QString();
        inputs.isBackOffice = backOffice;
        DialogUtils::present(MemberDialogs::memberRecharge, inputs);
        settle();
        QQuickItem *dialog = harness->find(QStringLiteral("memberRechargeDialog"));
        // The gtest ASSERT macros need a void function, so a failure is reported as nullptr here
        // and the callers check it with ASSERT_NE.
        if (!dialog)
            return nullptr;
        auto *state = qobject_cast<MemberRechargeState *>(dialog->property("rechargeState").value<QObject *>());
        // Three things have to hold: the member is in, a new rules request was made, and either
        // rules arrived or the dialog stands on the custom tab. The last part covers the empty
        // rule list, where hasRules() stays false.
        if (!state || !harness->waitFor([&] {
                return state->hasMember() && server.requestsTo(kDialogRulesPath).size() > asked
                       && (state->hasRules() || state->tabIndex() == 2);
            }))
            return nullptr;
        settle();
        return state;
    }
    // Taps the item as the cashier does, scrolled into the dialog's view first.
    bool tap(const char *name)
    {
        // A click goes to the item's place in the window, so an item scrolled out of the body has
        // to be brought into view first. The settle() after the click lets its effects, including
        // deleted items, take hold before the caller looks.
        QmlHarness::scrollIntoView(harness->find(QString::fromLatin1(name)));
        const bool done = harness->click(QString::fromLatin1(name));
        settle();
        return done;
    }
    // Returns the body of the newest request to the path, or of the one at the given index. At
    // least one such request must exist, since back() on an empty list is undefined, so callers
    // first wait for the request or for its effect. A body that is not JSON makes parse throw.
    json sent(const QString &path, int index = -1)
    {
        const QList<CapturedRequest> requests = server.requestsTo(path);
        const CapturedRequest &request = index < 0 ? requests.back() : requests.at(index);
        return json::parse(request.bodyText().toStdString());
    }
    // Turns each QML warning the harness has gathered into a test failure of its own. ADD_FAILURE
    // does not stop the test, so several warnings are reported together.
    void noWarnings()
    {
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << w.toStdString();
    }

    std::unique_ptr<QmlHarness> harness;
};

TEST_F(MemberRechargeDialogTest, aRuleCellNamesWhatTheRechargeGives)
{
    using Rule = MemberRechargeState::RechargeRule;
    // The shop's money with two decimals.
    MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
    // The rule is the same in the five cases, 20000 charged and 3000 given, so just the locale and
    // the coupons change the label. Without coupons the gift money follows the charge directly;
    // with them the coupon part comes between the two, its entries joined by a plus as in A*2+B*1.
    struct Case {
        const char *locale;
        json coupons;
        const char *label;
    } const cases[] = {
        {"zh_CN", json::array(), "充￥200.00送￥30.00，送200积分，送20成长值"},
        {"zh_CN", json::array({json{{"couponName", "C"}, {"count", 3}}}), "充￥200.00，送C*3，送￥30.00，送200积分，送20成长值"},
        {"zh_CN", json::array({json{{"couponName", "A"}, {"count", 2}}, json{{"couponName", "B"}, {"count", 1}}}),
         "充￥200.00，送A*2+B*1，送￥30.00，送200积分，送20成长值"},
        {"en_US", json::array({json{{"couponName", "C"}, {"count", 3}}}),
         "Charge￥200.00, GiftC*3, Gift￥30.00, Gift200Points, Gift20Growth value"},
        {"fr_FR", json::array(), "Recharge￥200.00Bonus￥30.00, Bonus200Points fidélité, Bonus20Points d'évolution"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QString locale = QString::fromLatin1(c.locale);
        // Splits the locale around its underscore: "fr_FR" gives "fr" from left(2) and "FR" from
        // mid(3). SetUp applies zh and CN again for the next test.
        MessagesController::instance().applyLocale(locale.left(2), locale.mid(3));
        const std::expected<Rule, entity::ReadError> read = Rule::fromJson(rechargeRule("R1", 20000, 3000, "0", c.coupons));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(MemberRechargeState::getGiveStr(*read), QString::fromUtf8(c.label));
    }
    // The provider is set globally, so it is cleared here to keep the two-decimal choice from
    // reaching later tests.
    MoneyUnit::setAutoMoneyUnitProvider({});
}

TEST_F(MemberRechargeDialogTest, theCashRoadSendsTheChargeAndOnlyACustomAmountCarriesTheGifts)
{
    // Pay status "2" in the recharge answer means paid, so the dialog closes with the success
    // toast and no order query is needed.
    server.setReply(kDialogRechargePath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                       json{{"detail", {{"payStatus", "2"}}}}));
    // The first case takes the custom form: 36.8 is sent as the number 3680, a gift of 5 as the
    // string "500", and one coupon goes along. The second takes rule R1: its 10000 is charged, and
    // the gift fields go out as empty strings with no coupons although the form was filled in.
    struct Case {
        bool custom;
        const char *ruleId;
        qint64 chargeAmt;
        const char *rechargeType;
        const char *presentAmount;
        const char *score;
        size_t coupons;
    } const cases[] = {
        {true, "", 3680, "2", "500", "88", 1},
        {false, "R1", 10000, "1", "", "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rechargeType);
        rules(c.custom ? json::array() : json::array({rechargeRule("R1", 10000, 1000)}));
        MemberRechargeState *state = open();
        ASSERT_NE(state, nullptr);
        if (!c.custom) {
            // Without a rule the confirm asks for one; the custom form's entries stay behind.
            ASSERT_TRUE(tap("memberRechargeConfirm"));
            ASSERT_TRUE(harness->waitFor([&] { return !ownToasts.messages().isEmpty(); }));
            EXPECT_EQ(ownToasts.messages().back(), rechargeDialogWord("tips_select_recharge_activity"));
            ASSERT_TRUE(tap("memberRechargeRule0"));
        }
        // The custom form is filled in both cases. For the rule case the test then goes back to
        // tab 1, which proves that entries left on the other tab do not slip into the request.
        state->setTabIndex(2);
        settle();
        // The templates come by a request of their own, so tapTemplate(0) has to wait until they
        // are there.
        ASSERT_TRUE(harness->waitFor([&] { return state->couponTemplates().size() == 2; }));
        state->amount = QStringLiteral("36.8");
        state->giftAmount = QStringLiteral("5");
        state->points = QStringLiteral("88");
        state->tapTemplate(0);
        if (!c.custom)
            state->setTabIndex(1);
        settle();
        // Removes the "select an activity" toast of the rule case, since the check after the close
        // compares the whole list of toasts.
        ownToasts.toasts.clear();
        ASSERT_TRUE(tap("memberRechargeConfirm"));
        ASSERT_TRUE(harness->waitFor([&] { return !isOpen(); }));
        EXPECT_EQ(ownToasts.messages(), QStringList{rechargeDialogWord("vip_rechargedSuccessfullyToast")});
        // The keys are compared in the order in which they were sent. The expected list is not
        // alphabetical, so this check needs a JSON type that keeps insertion order.
        const json body = sent(kDialogRechargePath);
        std::vector<std::string> keys;
        for (auto it = body.begin(); it != body.end(); ++it)
            keys.push_back(it.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"tel", "ruleId", "chargeAmt", "authCode", "payType", "cashierType",
                                                  "rechargeType", "presentAmount", "score", "growth", "paymentNameId",
                                                  "paymentName", "countryDialCode", "deviceId", "couponList"}));
        EXPECT_EQ(body["tel"], "13800138000");
        EXPECT_EQ(body["ruleId"], c.ruleId);
        EXPECT_EQ(body["chargeAmt"], c.chargeAmt);
        EXPECT_TRUE(body["authCode"].is_null());
        EXPECT_EQ(body["payType"], "1");
        EXPECT_EQ(body["cashierType"], 1);
        EXPECT_EQ(body["rechargeType"], c.rechargeType);
        EXPECT_EQ(body["presentAmount"], c.presentAmount);
        EXPECT_EQ(body["score"], c.score);
        // No method paid by scan code: none is chosen until the cashier taps one.
        EXPECT_TRUE(body["paymentNameId"].is_null() && body["paymentName"].is_null());
        EXPECT_EQ(body["countryDialCode"], "86");
        // A fatal check, because the next lines read element 0, which exists just when the size is
        // right.
        ASSERT_EQ(body["couponList"].size(), c.coupons);
        if (c.coupons) {
            EXPECT_EQ(body["couponList"][0]["couponTemplateId"], "T1");
        }
        // The next round opens a fresh dialog against the same server and toast list, so both are
        // emptied here.
        server.clearRequests();
        ownToasts.toasts.clear();
    }
    noWarnings();
}

TEST_F(MemberRechargeDialogTest, aDeactivatedRuleOrACouponRuleForAnAnonymousCardIsNotChosen)
{
    // Card type "1" with an empty phone number makes the member anonymous. The card number is A1,
    // while the account checked below is VM8, the id that open() passed in.
    member(json{{"memberId", "VM8"}, {"tel", ""}, {"cardType", "1"}, {"cardNo", "A1"}});
    // The three rules give three outcomes: R1 is stopped by its status, R2 is active but gives a
    // coupon, which an anonymous card cannot take, and R3 has neither obstacle and is chosen.
    rules(json::array({rechargeRule("R1", 10000, 0, "1"), rechargeRule("R2", 20000, 0, "0", json::array({json{{"couponName", "C"}, {"count", 1}}})),
                       rechargeRule("R3", 30000, 0)}));
    MemberRechargeState *state = open();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->opening().account, QStringLiteral("VM8"));
    EXPECT_TRUE(state->anonymous());
    const struct {
        const char *cell;
        const char *toast; // nullptr: chosen
    } taps[] = {{"memberRechargeRule0", "tips_activity_stop"}, {"memberRechargeRule1", "tips_anonymous_card_no_coupon"},
                {"memberRechargeRule2", nullptr}};
    for (const auto &t : taps) {
        SCOPED_TRACE(t.cell);
        ownToasts.toasts.clear();
        ASSERT_TRUE(tap(t.cell));
        // Compares the whole list, so a chosen rule has to stay silent and a refused one has to
        // show exactly one toast.
        EXPECT_EQ(ownToasts.messages(), t.toast ? QStringList{rechargeDialogWord(t.toast)} : QStringList{});
    }
    EXPECT_EQ(state->ruleIndex(), 2);
    // The custom form of an anonymous card has no coupons.
    state->setTabIndex(2);
    settle();
    EXPECT_FALSE(harness->find(QStringLiteral("rechargeCouponBox"))->isVisible());
    noWarnings();
}

// The scan road on the fake clock: the answers of the recharge and of each order query, and what
// the cashier is told at the end.
TEST_F(MemberRechargeDialogTest, aScanRechargeIsPolledUntilPaidFailedOrGivenUp)
{
    // Time stands still unless the test advances it, so no order query can fall due on its own
    // between two steps.
    FakeClock clock;
    AppClock::setSource(&clock);
    // Statuses "1" and "0" both keep the polling going, "2" ends it as paid and "3" as failed. A
    // failure or reaching maxQueries also sends one closePay; a paid order sends none. "paid at
    // once" needs no query, so its list of polls is empty.
    struct Case {
        const char *name;
        const char *firstStatus;
        std::vector<const char *> polls; // the order's status on each query; the last one repeats
        int queries;
        int closePays;
        const char *toast;
    } const cases[] = {
        {"paid on the fourth", "1", {"1", "0", "1", "2"}, 4, 0, "vip_rechargedSuccessfullyToast"},
        {"failed on the second", "0", {"1", "3"}, 2, 1, "vip_paymentFailedToast"},
        {"never settled", "1", {"1"}, MemberRechargeState::maxQueries, 1, "vip_paymentFailedToast"},
        {"paid at once", "2", {}, 0, 0, "vip_rechargedSuccessfullyToast"},
    };
    // With both methods on offer the scan method at index 1 is the one already chosen when the
    // dialog opens, as the payIndex() check below shows, so the test does not tap it.
    methods({"1", "2"});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        ownToasts.toasts.clear();
        server.setReply(kDialogRechargePath,
                        FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                            json{{"detail", {{"busiOrderId", "BO1"}, {"payId", "PY1"}, {"payStatus", c.firstStatus}}}}));
        // Queues the answers except the last, which becomes the standing reply below: for "1",
        // "0", "1", "2" three are queued and "2" stays. Writing i + 1 < size() matters, because
        // size() - 1 would wrap around to a huge number for the empty list.
        for (size_t i = 0; i + 1 < c.polls.size(); ++i)
            server.enqueueReply(kDialogOrderPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                                json{{"detail", {{"payStatus", c.polls[i]}}}}));
        // back() is undefined on an empty vector, so the case without polls sets no order reply.
        if (!c.polls.empty())
            server.setReply(kDialogOrderPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                            json{{"detail", {{"payStatus", c.polls.back()}}}}));
        server.setReply(kDialogClosePayPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
        MemberRechargeState *state = open();
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->payIndex(), 1);
        state->amount = QStringLiteral("12.5");
        ASSERT_TRUE(tap("memberRechargeConfirm"));
        QQuickItem *field = nullptr;
        // The code field belongs to a dialog that appears after the confirm, so the predicate
        // looks it up again on each try and keeps the pointer once it is there.
        ASSERT_TRUE(harness->waitFor([&] { return (field = harness->find(QStringLiteral("scanPayCodeField"))) != nullptr; }));
        ASSERT_TRUE(harness->typeAndSubmit(field, QStringLiteral("281234567890123456")));
        // Two outcomes end this wait: paid at once closes the dialog, and otherwise a first query
        // is scheduled. isOpen() is tested first so that the state is read just while its dialog
        // exists.
        ASSERT_TRUE(harness->waitFor([&] { return !isOpen() || state->nextQueryDue(); }));
        const json body = sent(kDialogRechargePath);
        // In the scan road the scanned code travels as authCode, cashierType is 2 rather than 1,
        // and payType is empty. The amount 12.5 is sent as 1250.
        EXPECT_EQ(body["authCode"], "281234567890123456");
        EXPECT_EQ(body["cashierType"], 2);
        EXPECT_EQ(body["payType"], "");
        EXPECT_EQ(body["chargeAmt"], 1250);
        EXPECT_EQ(body["paymentName"], "扫码 Scan");
        // While the answer is asked for, the cashier sees the wait and cannot send it again.
        if (c.queries) {
            QQuickItem *confirm = harness->find(QStringLiteral("memberRechargeConfirm"));
            ASSERT_NE(confirm, nullptr);
            EXPECT_EQ(confirm->property("text").toString(), rechargeDialogWord("paymentInProgress"));
            EXPECT_FALSE(confirm->isEnabled());
            EXPECT_TRUE(state->polling());
            // Wrapped in std::string to compare characters, not pointers. One case is enough for
            // the picture, as the waiting dialog looks the same in the others.
            if (std::string(c.name) == "paid on the fourth") {
                ASSERT_TRUE(harness->settleScene());
                EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/member/recharge_scan_waiting_zh_CN.png"), 0.02));
            }
        }
        // One query a second, each after the previous answer.
        while (isOpen() && state->nextQueryDue()) {
            const qsizetype asked = server.requestsTo(kDialogOrderPath).size();
            clock.advance(MemberRechargeState::queryGapMs);
            ASSERT_TRUE(harness->waitFor([&] {
                return !isOpen() || (state->nextQueryDue() && server.requestsTo(kDialogOrderPath).size() == asked + 1);
            }));
            // Ends the test if the polling runs past its limit; with an order that stays at "1"
            // the loop would otherwise have no end.
            ASSERT_LE(server.requestsTo(kDialogOrderPath).size(), MemberRechargeState::maxQueries);
        }
        ASSERT_TRUE(harness->waitFor([&] { return !isOpen() && !ownToasts.messages().isEmpty(); }));
        EXPECT_EQ(server.requestsTo(kDialogOrderPath).size(), c.queries);
        EXPECT_EQ(server.requestsTo(kDialogClosePayPath).size(), c.closePays);
        EXPECT_EQ(ownToasts.messages(), QStringList{rechargeDialogWord(c.toast)});
        // The close has to name the same order and payment that the recharge answer gave, BO1 and
        // PY1.
        if (c.closePays) {
            EXPECT_EQ(sent(kDialogClosePayPath)["busiOrderId"], "BO1");
            EXPECT_EQ(sent(kDialogClosePayPath)["payId"], "PY1");
        }
        if (!c.queries) {
            EXPECT_EQ(sent(kDialogRechargePath)["tel"], "13800138000");
        }
    }
    // The clock is a local of this test, so AppClock is detached from it before the test body
    // ends.
    AppClock::setSource(nullptr);
    noWarnings();
}

TEST_F(MemberRechargeDialogTest, aRefusedScanClosesOnDismissAndClosingStopsThePolling)
{
    FakeClock clock;
    AppClock::setSource(&clock);
    methods({"2"});
    server.setReply(kDialogOrderPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"detail", {{"payStatus", "1"}}}}));
    // With "3" in the recharge answer itself the payment is refused before any polling: the toast
    // shows while the dialog stays, and dismissing the toast closes it. With "1" the polling is
    // scheduled, and the cashier closes the dialog before the first query.
    struct Case {
        const char *status;
        const char *toast; // nullptr: polling, closed by the cashier
    } const cases[] = {{"3", "dialog_payFail"}, {"1", nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        server.clearRequests();
        ownToasts.toasts.clear();
        server.setReply(kDialogRechargePath, FakeReply::json(json{{"retCode", "00"}, {"detail", {{"busiOrderId", "BO2"}, {"payId", "PY2"}, {"payStatus", c.status}}}}));
        MemberRechargeState *state = open();
        ASSERT_NE(state, nullptr);
        state->amount = QStringLiteral("10");
        ASSERT_TRUE(tap("memberRechargeConfirm"));
        QQuickItem *field = nullptr;
        ASSERT_TRUE(harness->waitFor([&] { return (field = harness->find(QStringLiteral("scanPayCodeField"))) != nullptr; }));
        ASSERT_TRUE(harness->typeAndSubmit(field, QStringLiteral("289999")));
        if (c.toast) {
            ASSERT_TRUE(harness->waitFor([&] { return !ownToasts.messages().isEmpty(); }));
            EXPECT_EQ(ownToasts.messages(), QStringList{rechargeDialogWord(c.toast)});
            EXPECT_TRUE(isOpen());
            ownToasts.dismissAll();
            settle();
            EXPECT_FALSE(isOpen());
        } else {
            ASSERT_TRUE(harness->waitFor([&] { return state->nextQueryDue(); }));
            ASSERT_TRUE(tap("memberRechargeClose"));
            EXPECT_TRUE(harness->waitFor([&] { return !isOpen(); }));
            // Five gaps pass after the close. A timer still running would send queries in that
            // time, and the count of 0 below would fail.
            clock.advance(5 * MemberRechargeState::queryGapMs);
            settle();
        }
        // Zero holds in both cases: the refused one does not poll, and in the other the clock did
        // not move until the dialog was closed. Closing by hand sends no closePay either.
        EXPECT_EQ(server.requestsTo(kDialogOrderPath).size(), 0);
        EXPECT_EQ(server.requestsTo(kDialogClosePayPath).size(), 0);
    }
    AppClock::setSource(nullptr);
    noWarnings();
}

// A scan recharge the server does not take (an error answer, a broken body, no answer at all)
// leaves the dialog open, and the cashier can scan and send it again. A broken body or no answer
// may hide a charge: the member is looked up at once and the cashier told to check it first.
TEST_F(MemberRechargeDialogTest, aScanRechargeTheServerDidNotTakeCanBeSentAgain)
{
    methods({"2"});
    // The error answer is a clear refusal, so no check of the member is expected. The cut-off body
    // and the dropped connection leave open whether money was taken, which is what lookedUp stands
    // for.
    struct Case {
        const char *name;
        FakeReply reply;
        bool lookedUp;
    } const cases[] = {
        {"error answer", FakeReply::envelope(QStringLiteral("99"), QStringLiteral("系统繁忙")), false},
        {"broken body", FakeReply::json(QByteArray("{\"retCode\":\"00\",\"detail\":")), true},
        {"no answer", FakeReply::drop(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        ownToasts.toasts.clear();
        server.setReply(kDialogRechargePath, c.reply);
        MemberRechargeState *state = open();
        ASSERT_NE(state, nullptr);
        state->amount = QStringLiteral("10");
        // The first attempt meets the bad reply, the second a reply that is paid at once. Both run
        // in the same open dialog, with the amount typed once.
        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE(attempt);
            if (attempt == 1)
                server.setReply(kDialogRechargePath,
                                FakeReply::json(json{{"retCode", "00"}, {"detail", {{"busiOrderId", "BO3"}, {"payId", "PY3"}, {"payStatus", "2"}}}}));
            ASSERT_TRUE(tap("memberRechargeConfirm"));
            QQuickItem *field = nullptr;
            ASSERT_TRUE(harness->waitFor([&] { return (field = harness->find(QStringLiteral("scanPayCodeField"))) != nullptr; }));
            ASSERT_TRUE(harness->typeAndSubmit(field, QStringLiteral("281111")));
            // Waits for the request and for its end: after the first attempt the loading spinner
            // is gone, after the second the dialog is closed. The request count alone would be
            // reached before the answer was handled.
            ASSERT_TRUE(harness->waitFor([&] {
                return server.requestsTo(kDialogRechargePath).size() == attempt + 1
                       && (attempt == 0 ? !RequestLoading::isShown() : !isOpen());
            }));
            settle();
            if (attempt == 0) {
                EXPECT_TRUE(isOpen());
                // Unlike after a refused payment, dismissing the toasts must not close the dialog
                // here, or the cashier could not send again.
                ownToasts.dismissAll();
                settle();
                EXPECT_TRUE(isOpen());
                // The notices are alert dialogs on the navigation stack, not toasts, so their
                // texts are read from the actions object in each entry's arguments.
                QStringList notices;
                QList<int> shown;
                for (const NavEntry &e : AppNavigator::instance().stack())
                    if (e.dialog && e.source.toString().contains(QLatin1String("AlertControllerDialog"))) {
                        if (auto *alert = qobject_cast<DialogActions *>(
                                e.arguments.value(QStringLiteral("actions")).value<QObject *>()))
                            notices << alert->texts().value(QStringLiteral("message")).toString();
                        shown << e.id;
                    }
                // Closed in a second loop, because closing an entry changes the stack that the
                // first loop walks. The alerts have to go before the next attempt, which taps the
                // recharge dialog beneath them.
                for (int id : shown)
                    AppNavigator::instance().closeDialog(id);
                EXPECT_EQ(notices, c.lookedUp ? QStringList{Messages::text("money_action_unclear_checked")} : QStringList());
                settle();
            }
        }
        EXPECT_TRUE(ownToasts.messages().contains(rechargeDialogWord("vip_rechargedSuccessfullyToast")));
        EXPECT_EQ(server.requestsTo(kDialogOrderPath).size(), 0);
    }
    noWarnings();
}

TEST_F(MemberRechargeDialogTest, bothTabsAsTheCashierSeesThem)
{
    methods({"1", "2", "12"});
    // The activity picture shows three kinds of rule together: an ordinary one, a stopped one and
    // one with two coupons. The last is tapped once before the loop and remains chosen for both
    // languages.
    rules(json::array({rechargeRule("R1", 10000, 1000), rechargeRule("R2", 50000, 8000, "1"),
                       rechargeRule("R3", 100000, 20000, "0", json::array({json{{"couponName", "满100减20"}, {"count", 2}},
                                                                   json{{"couponName", "饮品券"}, {"count", 1}}}))}));
    MemberRechargeState *state = open();
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(tap("memberRechargeRule2"));
    for (const char *locale : {"zh_CN", "en_US"}) {
        const QString name = QString::fromLatin1(locale);
        MessagesController::instance().applyLocale(name.left(2), name.mid(3));
        state->setTabIndex(1);
        settle();
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/member/recharge_activity_%1.png").arg(name), 0.02));
        state->setTabIndex(2);
        settle();
        ASSERT_TRUE(harness->waitFor([&] { return state->couponTemplates().size() == 2; }));
        state->tapTemplate(0);
        state->tapTemplate(1);
        state->amount = QStringLiteral("200");
        state->giftAmount = QStringLiteral("20.5");
        // The fields are assigned directly, which sends no signal, so textsChanged is emitted by
        // hand to make the form show the new values.
        Q_EMIT state->textsChanged();
        settle();
        // The form scrolled to its end: the coupons and the gift points and growth.
        QQuickItem *body = harness->find(QStringLiteral("memberRechargeBody"));
        ASSERT_NE(body, nullptr);
        // The largest scroll offset is the content height less the visible height: content of 1400
        // in a body of 900 would give 500.
        body->setProperty("contentY", body->property("contentHeight").toReal() - body->height());
        // The second row's count emptied: its hint shows whole.
        QmlHarness::findIn(harness->find(QStringLiteral("rechargeCouponRow1")), QStringLiteral("couponColumnCount"))
            ->setProperty("text", QString());
        settle();
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/member/recharge_custom_%1.png").arg(name), 0.02));
    }
    noWarnings();
}

// The back office's member details open the recharge of the member they show, flagged as the back
// office's, and a recharge there reloads the back-office list instead of the bill's member.
TEST_F(MemberRechargeDialogTest, theMemberDetailsOpenTheRechargeOfTheirMember)
{
    StaffPermissionHelper::setGate(nullptr);
    // Opening the recharge from the details needs the vipRecharge right. Old rights are cleared
    // first and this one is added after, so the order of these calls matters.
    ResourceList right;
    right.resourceCode = QStringLiteral("vipRecharge");
    StaffPermissionManager::instance().clearData();
    StaffPermissionMenuManager::instance().updateStaffPermissionMenu({right});
    MemberDetailsState details;
    details.setMemberId(QStringLiteral("VM8"));
    // An arbitrary row number, set so that the test can see it arrive unchanged in the dialog
    // further down.
    details.setProperty("rowIndex", 3);
    details.loadMember();
    ASSERT_TRUE(harness->waitFor([&] { return details.loaded(); }));
    // Taken before the recharge is opened, so that the wait below can tell the dialog's own
    // template request from earlier ones.
    const qsizetype templatesAsked = server.requestsTo(kDialogTemplatesPath).size();
    details.recharge();
    // The dialog's own requests (the recharge rules, the coupon templates) have come in: a tap
    // while their spinner is up lands on its barrier, which dismisses it, instead of the dialog.
    ASSERT_TRUE(harness->waitFor([&] {
        // settle() runs inside the predicate so that queued events and deferred deletes move on
        // with each try.
        settle();
        return isOpen() && !RequestLoading::isShown() && server.requestsTo(kDialogRulesPath).size() == 1
               && server.requestsTo(kDialogTemplatesPath).size() > templatesAsked;
    }));
    QQuickItem *dialog = harness->find(QStringLiteral("memberRechargeDialog"));
    EXPECT_EQ(dialog->property("memberId").toString(), QStringLiteral("VM8"));
    EXPECT_TRUE(dialog->property("isBackOffice").toBool());
    EXPECT_EQ(dialog->property("rowIndex").toInt(), 3);
    EXPECT_EQ(dialog->property("tableId").toString(), QString());
    ASSERT_TRUE(tap("memberRechargeCancel"));
    EXPECT_TRUE(harness->waitFor([&] { return !isOpen(); }));
    noWarnings();
}

// The choice of gift coupons as the picker's face and the count rows change it: a typed count is
// the template's own, "0" drops the template without redrawing the rows (so the row being typed in
// keeps its text), and a template dropped so is not brought back by typing in its stale row.
TEST(MemberRechangeLogicChoice, deleteAndEditChangeTheChosenTemplates)
{
    // Builds a coupon with an id and a name but no count; the count is left to the logic, which
    // starts a chosen template at one.
    const auto coupon = [](const char *id) {
        CouponList c;
        c.couponTemplateId = QString::fromLatin1(id);
        c.couponName = QStringLiteral("券") + QString::fromLatin1(id);
        return c;
    };
    // The steps build on each other, and ids and counts are the whole choice after each one. From
    // T1 and T2 at 1 each, typing 12 gives "12" and "1", emptying T2 gives "12" and "", and a zero
    // leaves just T2. Emptying a field keeps its template; a delete announces a change even if the
    // template was not chosen.
    struct Step {
        const char *what;
        const char *id;
        const char *count; // nullptr: a delete
        QStringList ids;
        QStringList counts;
        bool redrawn;
    } const steps[] = {
        {"a typed count", "T1", "12", {"T1", "T2"}, {"12", "1"}, false},
        {"an emptied field", "T2", "", {"T1", "T2"}, {"12", ""}, false},
        {"a zero drops it", "T1", "0", {"T2"}, {""}, false},
        {"typing in the dropped one's row", "T1", "5", {"T2"}, {""}, false},
        {"a delete", "T2", nullptr, {}, {}, true},
        {"a delete of one not chosen", "T9", nullptr, {}, {}, true},
    };
    MemberRechangeLogic logic;
    logic.click(coupon("T1"));
    logic.click(coupon("T2"));
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        int redraws = 0;
        // The slot refers to the local redraws counter, so it is disconnected before the round
        // ends; a later signal would otherwise write to a counter that no longer exists.
        const QMetaObject::Connection counted = QObject::connect(&logic, &MemberRechangeLogic::changed, [&] { ++redraws; });
        if (s.count)
            logic.edit(coupon(s.id), QString::fromLatin1(s.count));
        else
            logic.deleteCoupon(coupon(s.id));
        QObject::disconnect(counted);
        EXPECT_EQ(logic.selectIdList(), s.ids);
        QStringList ids, counts;
        for (const CouponList &c : logic.selectCouponList()) {
            ids << c.couponTemplateId.value_or(QString());
            counts << c.count.value_or(QString());
        }
        EXPECT_EQ(ids, s.ids);
        EXPECT_EQ(counts, s.counts);
        EXPECT_EQ(redraws, s.redrawn ? 1 : 0);
    }
    // Chosen again after its removal, a template starts again at one.
    logic.click(coupon("T1"));
    ASSERT_EQ(logic.selectCouponList().size(), 1);
    EXPECT_EQ(logic.selectCouponList().front().count, QStringLiteral("1"));
}

// The gift coupons as the cashier handles them on the custom form: chosen from the list, shown as
// chips on the picker's face and as count rows, counted, taken out by a chip, by a row's delete
// mark and by submitting an empty count; the recharge sends the typed count.
TEST_F(MemberRechargeDialogTest, theGiftCouponChipsAndCountRowsChangeWhatTheRechargeGives)
{
    server.setReply(kDialogRechargePath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                       json{{"detail", {{"payStatus", "2"}}}}));
    MemberRechargeState *state = open();
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(harness->waitFor([&] { return state->couponTemplates().size() == 2; }));
    settle();
    // The choice is read from the logic object behind the form, so the checks do not depend on
    // what the rows happen to show.
    MemberRechangeLogic *logic = MemberRechangeLogic::to();
    // Items are looked up by name on each use and not kept, because chips and rows come and go as
    // the choice changes and a stored pointer could outlive its item. The count fields share one
    // object name, so they are searched within their row.
    const auto item = [&](const QString &name) { return harness->find(name); };
    const auto row = [&](int i) { return item(QStringLiteral("rechargeCouponRow%1").arg(i)); };
    const auto countField = [&](int i) { return QmlHarness::findIn(row(i), QStringLiteral("couponColumnCount")); };
    // Empties a row's count with one backspace a digit, then types `text`.
    const auto retype = [&](int i, const QString &text) {
        QQuickItem *field = countField(i);
        ASSERT_NE(field, nullptr);
        field->forceActiveFocus();
        field->setProperty("cursorPosition", field->property("text").toString().size());
        // The length is read once before the loop, since the text shrinks with each backspace. For
        // "12" that makes two key presses, starting from the end where the cursor was put. Real
        // key presses are used so that the field's own editing handlers run.
        for (qsizetype n = field->property("text").toString().size(); n > 0; --n)
            harness->pressKey(Qt::Key_Backspace);
        if (!text.isEmpty()) {
            ASSERT_TRUE(harness->typeText(field, text));
        }
        settle();
    };
    const auto chosen = [&] { return logic->selectIdList(); };

    ASSERT_TRUE(item(QStringLiteral("rechargeCouponHint"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("rechargeCouponRows"))->isVisible());
    ASSERT_TRUE(tap("rechargeCouponBox"));
    ASSERT_TRUE(tap("rechargeCouponTemplate0"));
    ASSERT_TRUE(tap("rechargeCouponTemplate1"));
    EXPECT_EQ(chosen(), (QStringList{"T1", "T2"}));
    EXPECT_FALSE(item(QStringLiteral("rechargeCouponHint"))->isVisible());
    ASSERT_NE(item(QStringLiteral("rechargeCouponChip1")), nullptr);
    // The divider belongs to the chips after the first, so chip 0 has none. The rows work the
    // other way round: each but the last draws a line beneath it.
    EXPECT_FALSE(item(QStringLiteral("rechargeCouponChip0"))->property("divided").toBool());
    EXPECT_TRUE(item(QStringLiteral("rechargeCouponChip1"))->property("divided").toBool());
    EXPECT_TRUE(row(0)->property("line").toBool());
    EXPECT_FALSE(row(1)->property("line").toBool());
    EXPECT_EQ(countField(0)->property("text").toString(), QStringLiteral("1"));

    // A tap on the first chip takes it out and leaves the list as it was.
    ASSERT_TRUE(tap("rechargeCouponChip0"));
    // T2 moves up to become row 0, which is why row 1 is gone and the next step deletes through
    // row 0.
    EXPECT_EQ(chosen(), QStringList{"T2"});
    EXPECT_TRUE(item(QStringLiteral("rechargeCouponList"))->isVisible());
    EXPECT_EQ(item(QStringLiteral("rechargeCouponRow1")), nullptr);
    // The row's delete mark, then the last one gone brings the hint back.
    QmlHarness::scrollIntoView(row(0));
    ASSERT_TRUE(harness->click(QmlHarness::findIn(row(0), QStringLiteral("couponColumnDelete"))));
    settle();
    EXPECT_TRUE(chosen().isEmpty());
    EXPECT_TRUE(item(QStringLiteral("rechargeCouponHint"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("rechargeCouponRows"))->isVisible());

    // Submitting an emptied count takes the coupon out; a "0" drops it without redrawing its row.
    ASSERT_TRUE(tap("rechargeCouponTemplate0"));
    // Emptying the field by itself keeps the coupon, as an empty count may just be the middle of
    // typing; the Return after it is what takes the coupon out.
    retype(0, QString());
    harness->pressKey(Qt::Key_Return);
    settle();
    EXPECT_TRUE(chosen().isEmpty());
    // The templates are chosen in reverse, so row 0 is T2 and row 1 is T1. The "0" drops T2 but
    // leaves its row on screen, so T1 stays at row 1. The 7 typed into the leftover row 0 changes
    // nothing, and the 3 typed into row 1 becomes T1's count.
    ASSERT_TRUE(tap("rechargeCouponTemplate1"));
    ASSERT_TRUE(tap("rechargeCouponTemplate0"));
    retype(0, QStringLiteral("0"));
    EXPECT_EQ(chosen(), QStringList{"T1"});
    EXPECT_EQ(countField(0)->property("text").toString(), QStringLiteral("0"));
    retype(0, QStringLiteral("7"));
    retype(1, QStringLiteral("3"));
    EXPECT_EQ(chosen(), QStringList{"T1"});

    state->amount = QStringLiteral("100");
    Q_EMIT state->textsChanged();
    settle();
    ASSERT_TRUE(tap("memberRechargeConfirm"));
    ASSERT_TRUE(harness->waitFor([&] { return !isOpen(); }));
    const json body = sent(kDialogRechargePath);
    // One entry proves that the dropped T2 is not sent although its row was still visible. The
    // count goes out as the typed string "3", not as a number.
    ASSERT_EQ(body["couponList"].size(), 1u);
    EXPECT_EQ(body["couponList"][0]["couponTemplateId"], "T1");
    EXPECT_EQ(body["couponList"][0]["count"], "3");
    noWarnings();
}

} // namespace
