// Esc on the real window over the members' pages and dialogs, reached as a cashier reaches them:
// the members page with a member, its transactions and its points records (their dates, drop-downs
// and a transaction's drawer, the member's details with the level benefits and the cancellation);
// and a dine-in checkout, where the member look-up finds several members and asks to choose one,
// and the member's balance payment shows its coupons, their rules and, for a member with a pay
// password, asks it. Each closes by one Esc and nothing else happens.
#include "esc_walk_fixture.h"

#include "module/member/member_benefits_logic.h"

namespace esc_on_the_members_test {

using esc_on_the_window_test::EscOnTheDineInCheckoutTest;
using esc_on_the_window_test::EscOnTheWindowTest;
using Json = nlohmann::ordered_json;

// A real-name member of the gold level, whose points can pay part of a bill.
Json goldMember(const char *id, const char *tel, const char *name)
{
    return {{"memberId", id}, {"tel", tel}, {"countryDialCode", "86"}, {"cardNo", std::string("NO.") + id},
            {"name", name}, {"cardType", "0"}, {"levelName", "金卡"}, {"deleteStatus", 0}, {"status", "1"},
            {"balanceSum", 50000}, {"balanceActual", 40000}, {"balancePresent", 10000}, {"score", 2000},
            {"createTime", 1766908800000LL},
            {"memberLevel", {{"levelId", "L1"}, {"name", "金卡"}, {"discountType", "0"}, {"attainable", "1"},
                             {"attainBalanceAmount", 100}, {"attainScore", 1}, {"discountable", "1"},
                             {"discountBalanceScore", 100}, {"discountAmount", 100}}}};
}

// The member's coupons, both usable.
Json memberCoupons()
{
    Json items = Json::array();
    const char *names[] = {"满30减5", "满100减20"};
    for (int i = 0; i < 2; ++i)
        items.push_back({{"couponEntityId", "CE" + std::to_string(i)}, {"couponName", names[i]}, {"couponType", "0001"},
                         {"couponAmount", i == 0 ? 500 : 2000}, {"isThreshold", "1"}, {"lowerThreshold", i == 0 ? 3000 : 10000},
                         {"effectiveTimeStart", "2026-12-01 00:00:00"}, {"effectiveTimeEnd", "2027-12-31 23:59:59"},
                         {"applicableWeek", Json::array({"1", "2", "3", "4", "5", "6", "7"})},
                         {"applicableChannel", Json::array({"2"})}, {"applicableGoodsRange", "0"}, {"used", "1"}});
    return items;
}

// The members page: one member in the list, with its details; a recharge among the transactions;
// a points record.
class EscOnTheMembersPageTest : public EscOnTheWindowTest {
protected:
    void serveLogin() override
    {
        WindowStageTest::serveLogin();
        const Json member = goldMember("M1", "13812345678", "王小明");
        server.setReply("vip/memberMgt/v1/searchMemberPage",
                        FakeReply::envelope("00", "ok",
                                            {{"data", {{"chargeMember", 1}, {"consumeMember", 1}, {"newMember", 1},
                                                       {"page", {{"items", Json::array({member})}, {"pageNum", 1},
                                                                 {"pageSize", 20}, {"total", 1}}}}}}));
        server.setReply("vip/memberMgt/v1/queryMember", FakeReply::envelope("00", "ok", {{"data", member}}));
        server.setReply("marketing/market-coupon/v1/listCouponEntityByMember",
                        FakeReply::envelope("00", "ok", {{"data", {{"items", memberCoupons()}, {"total", 2}}}}));
        const Json trade = {{"orderId", "VO1"}, {"memberTel", "13812345678"}, {"countryDialCode", "86"},
                            {"memberName", "王小明"}, {"type", "1"}, {"paymentName", "微信"}, {"sum", 10000},
                            {"actual", 8000}, {"present", 2000}, {"shopName", "一号店"}, {"createTime", 1766908800000LL}};
        server.setReply("vip/memberMgt/v1/pageAllOrder",
                        FakeReply::envelope("00", "ok", {{"data", {{"items", Json::array({trade})}, {"total", 1}}}}));
        server.setReply("vip/memberMgt/v1/getMemberOrder",
                        FakeReply::envelope("00", "ok", {{"data", {{"orderId", "VO1"}, {"someoneOrderId", "B-1"}, {"type", "1"},
                                                                   {"status", "1"}, {"memberTel", "13812345678"},
                                                                   {"countryDialCode", "86"}, {"cardNo", "NO.M1"},
                                                                   {"operatorName", "张店长"}, {"rechargeActual", 8000},
                                                                   {"rechargePresent", 2000}}}}));
        const Json score = {{"tel", "13812345678"}, {"name", "王小明"}, {"eventType", "1"}, {"changeScore", 10},
                            {"afterScore", 2000}, {"orderAmount", 1000}, {"operatorName", "张店长"},
                            {"createTime", 1766908800000LL}};
        server.setReply("vip/memberMgt/v1/pageMemberScore",
                        FakeReply::envelope("00", "ok", {{"data", {{"records", Json::array({score})}, {"total", 1}}}}));
        // The recharge's pay methods and its one activity.
        server.setReply("shop/shopManage/v1/shopPaymentList",
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({payMethod("c1", "1", "现金"), payMethod("s1", "2", "扫码支付")})}}));
        server.setReply("vip/memberMgt/v1/getMemberRecharge",
                        FakeReply::envelope("00", "ok",
                                            {{"data", {{"rechargeRuleDTOList",
                                                        Json::array({{{"rechargeRuleId", "R1"}, {"rechargeActual", 10000},
                                                                      {"rechargePresent", 1000}, {"status", "0"}}})}}}}));
        // New member's countries and levels.
        server.setReply("shop/basedataManage/v1/listAvailableCountries",
                        FakeReply::envelope("00", "ok",
                                            {{"countryVoList", Json::array({{{"countryCode", "CN"}, {"countryName", "中国"},
                                                                             {"countryDialCode", "86"}, {"phoneNumLength", 11}},
                                                                            {{"countryCode", "SG"}, {"countryName", "新加坡"},
                                                                             {"countryDialCode", "65"}, {"phoneNumLength", 8}}})}}));
        server.setReply("vip/memberMgt/v1/listMemberLevel",
                        FakeReply::envelope("00", "ok",
                                            {{"data", Json::array({{{"levelId", "L1"}, {"name", "金卡"}},
                                                                   {{"levelId", "L2"}, {"name", "银卡"}}})}}));
    }

    // The list a tap on `button` opens beside it within a dialog (a drop-down, the countries):
    // one Esc closes the list alone, and the dialog keeps the keys.
    void listWalk(const char *label, const char *button, const char *list, const std::function<bool()> &holderHasKeys)
    {
        SCOPED_TRACE(label);
        QQuickItem *at = nullptr;
        ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && holderHasKeys() && (at = onScreen(button)) != nullptr; }, 1000))
            << "no " << button << ", the focus in " << focusName().toStdString();
        QPointer<QObject> popup;
        for (QQuickItem *item = at; item && !popup; item = item->parentItem())
            popup = item->findChild<QObject *>(QString::fromLatin1(list));
        ASSERT_NE(popup, nullptr) << "no " << list;
        const QStringList pages = routes();
        const int dialogs = openDialogs();
        tapInTurn({QString::fromLatin1(button)});
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] { return popup && popup->property("opened").toBool(); }, 1000)) << "the list did not open";
        ASSERT_TRUE(atRest());
        const qsizetype toastsBefore = toastsSeen.size();
        ASSERT_TRUE(escape());
        ASSERT_TRUE(passTime([&] { return !popup || !popup->property("visible").toBool(); }, 500)) << "still open after one Esc";
        EXPECT_EQ(routes(), pages) << "the pages stay";
        EXPECT_EQ(openDialogs(), dialogs) << "the dialog went with the list: " << openNames().join(u' ').toStdString();
        ASSERT_TRUE(until(holderHasKeys, 5000)) << focusName().toStdString();
        ASSERT_TRUE(settled());
        EXPECT_TRUE(toastsSeen.mid(toastsBefore).isEmpty()) << "a toast after Esc: " << toastsSeen.mid(toastsBefore).join(u'|').toStdString();
        ++walks;
    }

    // The page's own drawer (a transaction's details), opened by a tap: one Esc closes it, and the
    // page stays with the keys.
    void pageDrawerWalk(const char *label, const QStringList &taps, const QString &page)
    {
        SCOPED_TRACE(label);
        const auto opened = [this] {
            QQuickItem *drawer = onScreen("vipManagerEndDrawer");
            return drawer && drawer->property("opened").toBool();
        };
        ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && focusIn(page); }, 500)) << focusName().toStdString();
        const QStringList pages = routes();
        tapInTurn(taps);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] { return opened() && onScreen("vipTransactionsEndDrawer") && !RequestLoading::isShown(); }, 1000))
            << "no drawer";
        ASSERT_TRUE(atRest());
        ASSERT_TRUE(focusIn(page)) << focusName().toStdString();
        const qsizetype toastsBefore = toastsSeen.size();
        ASSERT_TRUE(escape());
        ASSERT_TRUE(passTime([&] { return !opened(); }, 500)) << "the drawer stays open";
        EXPECT_EQ(routes(), pages) << "the page stays";
        ASSERT_TRUE(until([&] { return focusIn(page); }, 5000)) << focusName().toStdString();
        ASSERT_TRUE(settled());
        EXPECT_EQ(openDialogs(), 0) << "nothing else opens";
        EXPECT_TRUE(toastsSeen.mid(toastsBefore).isEmpty()) << "a toast after Esc: " << toastsSeen.mid(toastsBefore).join(u'|').toStdString();
        ++walks;
    }
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheMembersPageTest);

// The member list's dates and drop-downs, the member's details on their level-benefits tab and
// the cancellation the details lead to; the transactions' dates, drop-downs and a transaction's
// drawer; the points records' dates and drop-downs.
TEST_F(EscOnTheMembersPageTest, itsTabsDatesMenusDrawerAndTheCancellationCloseByOneEscEach)
{
    const QString page = QStringLiteral("/vipManagerMain");
    ASSERT_TRUE(open("titleBarButton_members", "/vipManagerMain"));
    ASSERT_TRUE(passTime([&] { return onScreen("vipMemberView_0") != nullptr; }, 1000)) << "no member";
    dialogWalk("the member list's dates", {QStringLiteral("vipMemberRange")}, keysIn("/vipManagerMain"));
    // A recharge by scan asks for the customer's code: closed by one Esc, nothing is charged.
    tapInTurn({QStringLiteral("vipMemberRecharge_0")});
    ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && onScreen("memberRechargeRule0") && focusInADialog(); }, 1000))
        << focusName().toStdString();
    const auto keysInTheRecharge = [this] { return onScreen("memberRechargeDialog") != nullptr && focusInADialog(); };
    dialogWalk("the recharge's scan", {QStringLiteral("memberRechargeRule0"), QStringLiteral("memberRechargeMethod1"),
                                       QStringLiteral("memberRechargeConfirm")},
               keysInTheRecharge, "scanPayByTextFormDialog");
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/vipRecharge")).isEmpty()) << "a recharge was sent";
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until([&] { return openDialogs() == 0 && focusIn(page); }, 5000)) << openNames().join(u' ').toStdString();
    if (HasFatalFailure())
        return;
    menuWalk(page, {QStringLiteral("vipMemberQueryKind"), QStringLiteral("vipMemberStatus")});
    dialogWalk("the details' level benefits", {QStringLiteral("vipMemberView_0"), QStringLiteral("memberCouponTab_1")},
               keysIn("/vipManagerMain"), "memberLevelPage");
    dialogWalk("the cancellation of the membership",
               {QStringLiteral("vipMemberView_0"), QStringLiteral("memberDetailsCancelMembership")}, keysIn("/vipManagerMain"),
               "memberCancelDialog");
    if (HasFatalFailure())
        return;
    // Within the dialogs the details lead to: the points' own reason, and New member's birthday
    // under "Show more"; each closes by one Esc and its dialog keeps the keys.
    const auto keysInThe = [this](const char *dialog) {
        return [this, dialog] { return onScreen(dialog) != nullptr && focusInADialog(); };
    };
    tapInTurn({QStringLiteral("vipMemberView_0"), QStringLiteral("memberDetailsExchangePoints")});
    ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && keysInThe("editScoreDialog")(); }, 1000)) << focusName().toStdString();
    dialogWalk("the points' own reason", {QStringLiteral("editScoreCustomReason")}, keysInThe("editScoreDialog"));
    // A reason of the cashier's own, typed and kept: a tap on it asks whether to remove it.
    tapInTurn({QStringLiteral("editScoreCustomReason")});
    ASSERT_TRUE(passTime([&] { return onScreen("customRemarkField") && onScreen("customRemarkField")->hasActiveFocus(); }, 1000))
        << focusName().toStdString();
    ASSERT_TRUE(typeText(QStringLiteral("abc")));
    tapInTurn({QStringLiteral("customRemarkConfirm")});
    ASSERT_TRUE(passTime([&] { return onScreen("customWholeRemarkDialog") == nullptr && keysInThe("editScoreDialog")(); }, 1000))
        << focusName().toStdString();
    dialogWalk("removing the points' own reason", {QStringLiteral("editScoreCustomReason")}, keysInThe("editScoreDialog"));
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until([&] { return openDialogs() == 0 && focusIn(page); }, 5000)) << openNames().join(u' ').toStdString();
    tapInTurn({QStringLiteral("vipMemberAdd")});
    ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && keysInThe("addMemberDialog")(); }, 1000)) << focusName().toStdString();
    listWalk("New member's countries", "addMemberDialCode", "countryVoListList", keysInThe("addMemberDialog"));
    listWalk("New member's levels", "addMemberLevel", "menuPopup", keysInThe("addMemberDialog"));
    tapInTurn({QStringLiteral("addMemberMore")});
    dialogWalk("New member's birthday", {QStringLiteral("addMemberBirthday")}, keysInThe("addMemberDialog"));
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until([&] { return openDialogs() == 0 && focusIn(page); }, 5000)) << openNames().join(u' ').toStdString();
    if (HasFatalFailure())
        return;

    tapInTurn({QStringLiteral("vipManagerTab_1")});
    ASSERT_TRUE(passTime([&] { return onScreen("vipTransactionDetails_0") && focusIn(page); }, 1000)) << "no transaction";
    dialogWalk("the transactions' dates", {QStringLiteral("vipTransactionRange")}, keysIn("/vipManagerMain"));
    menuWalk(page, {QStringLiteral("vipTransactionTimeKind"), QStringLiteral("vipTransactionKeyKind"),
                    QStringLiteral("vipTransactionKind"), QStringLiteral("vipTransactionPayment")});
    pageDrawerWalk("a transaction's details", {QStringLiteral("vipTransactionDetails_0")}, page);
    if (HasFatalFailure())
        return;

    tapInTurn({QStringLiteral("vipManagerTab_2")});
    ASSERT_TRUE(passTime([&] { return onScreen("vipScoreRange") && focusIn(page) && !RequestLoading::isShown(); }, 1000));
    dialogWalk("the points records' dates", {QStringLiteral("vipScoreRange")}, keysIn("/vipManagerMain"));
    menuWalk(page, {QStringLiteral("vipScoreQueryKind"), QStringLiteral("vipScoreEvent")});
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, 2 + 2 + 2 + 5 + 1 + 4 + 1 + 1 + 2);
}

// The members page reached before the login's shift check has run.
class EscUnderTheShiftCheckTest : public EscOnTheMembersPageTest {
protected:
    bool waitsForTheShiftCheck() const override { return false; }
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscUnderTheShiftCheckTest);

// A request cover that comes up over an open drop-down menu (here the shift check a moment after
// the login) closes the menu, which would stay drawn over the cover without the keys and leave its
// Esc to the page beneath; once the cover is gone the page has the keys, and one Esc leaves it.
TEST_F(EscUnderTheShiftCheckTest, aCoverOverAnOpenMenuClosesItAndOneEscThenLeavesThePage)
{
    const QString path = QStringLiteral("report/tessaryReport/v1/queryOpenShiftStatus");
    server.setReply(path, FakeReply::held(FakeReply::envelope("00", "ok", {{"detail", true}})));
    const QString page = QStringLiteral("/vipManagerMain");
    // The program's clock stands until the menu is open, so that the check comes after it.
    ASSERT_TRUE(tap("titleBarButton_members"));
    ASSERT_TRUE(until([&] { return focusIn(page) && onScreen("vipMemberView_0") && !RequestLoading::isShown(); }, 20000))
        << routes().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(server.requestsTo(path).isEmpty()) << "the shift check came before the menu was opened";
    QQuickItem *button = onScreen("vipMemberStatus");
    ASSERT_NE(button, nullptr);
    QPointer<QObject> popup = button->findChild<QObject *>(QStringLiteral("menuPopup"));
    ASSERT_NE(popup, nullptr);
    tapInTurn({QStringLiteral("vipMemberStatus")});
    ASSERT_TRUE(until([&] { return popup && popup->property("opened").toBool(); }, 5000)) << "the menu did not open";
    ASSERT_TRUE(settled());
    // The check's cover comes up over the open menu.
    ASSERT_TRUE(passTime([&] { return server.heldCount() == 1 && RequestLoading::isShown(); }, 5000)) << "no shift check";
    ASSERT_TRUE(settled());
    EXPECT_TRUE(!popup || !popup->property("visible").toBool()) << "the menu stays drawn over the cover";
    server.releaseHeld(path);
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(until([&] { return focusIn(page); }, 5000)) << focusName().toStdString();
    EXPECT_TRUE(!popup || !popup->property("visible").toBool()) << "the menu is open again";
    ASSERT_TRUE(escape());
    ASSERT_TRUE(passTime([&] { return routes() == QStringList{QStringLiteral("/table")}; }, 500)) << routes().join(u' ').toStdString();
    ASSERT_TRUE(until([&] { return focusIn(QStringLiteral("/table")); }, 5000)) << focusName().toStdString();
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_TRUE(!popup || !popup->property("visible").toBool()) << "the menu outlives its page";
}

// A dine-in checkout whose shop takes member balance: the look-up finds two members, the one
// chosen has coupons, points and a pay password.
class EscOnTheMemberPayTest : public EscOnTheDineInCheckoutTest {
protected:
    void serveLogin() override
    {
        EscOnTheDineInCheckoutTest::serveLogin();
        server.setReply("shop/shopManage/v1/shopPaymentList",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({payMethod("c1", "1", "现金"), payMethod("s1", "2", "扫码支付"),
                                                                   payMethod("v1", "3", "会员余额")})}}));
        server.setReply("vip/memberMgt/v1/listSimpleMember",
                        FakeReply::envelope("00", "ok",
                                            {{"data", Json::array({{{"memberId", "M1"}, {"name", "王小明"}, {"tel", "13800001380"}},
                                                                   {{"memberId", "M2"}, {"name", "李雷"}, {"tel", "13900001380"}}})}}));
        Json member = goldMember("M2", "13900001380", "李雷");
        member["isSetPwd"] = "1";
        server.setReply("vip/memberMgt/v1/queryMember", FakeReply::envelope("00", "ok", {{"data", member}}));
        server.setReply("marketing/market-coupon/v1/listCouponEntityByMember",
                        FakeReply::envelope("00", "ok", {{"data", {{"items", memberCoupons()}, {"total", 2}}}}));
        server.setReply("shop/tessaryBusi/v1/couponPreCheck",
                        FakeReply::envelope("00", "ok", {{"couponCheckList", memberCoupons()}}));
        server.setReply("vip/memberMgt/v1/calculateMemberScoreAmt",
                        FakeReply::envelope("00", "ok", {{"data", {{"maxUseScore", 2000}, {"scoreToAmt", 0}, {"useScore", 0}}}}));
    }
    // Whether the member payment's dialog is up with the keys.
    std::function<bool()> keysInThePayment() const
    {
        return [this] { return onScreen("memberDetailPayDialog") != nullptr && focusInADialog(); };
    }
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheMemberPayTest);

// The member look-up of the checkout; the choice among the members it finds; the member payment
// with its coupons' rules and its points, balance and recharge entries; the balance tile; and the
// pay password its confirm asks. Each closes by one Esc, and no payment is sent.
TEST_F(EscOnTheMemberPayTest, theLookUpTheChoiceThePaymentAndItsPasswordCloseByOneEscEach)
{
    const QString checkout = QStringLiteral("/afterAccountCashier");
    openTheCheckout();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return onScreen("memberCardButton") != nullptr; }, 1000));
    dialogWalk("the member look-up", {QStringLiteral("memberCardButton")}, keysIn("/afterAccountCashier"));
    const QStringList search{QStringLiteral("memberCardButton"), QStringLiteral("memberInquiryKey_1"),
                             QStringLiteral("memberInquiryKey_3"), QStringLiteral("memberInquiryKey_8"),
                             QStringLiteral("memberInquiryKey_0"), QStringLiteral("memberInquiryConfirm")};
    dialogWalk("the choice among the members found", search, keysIn("/afterAccountCashier"), "selectMemberDialog");
    dialogWalk("the member payment", search + QStringList{QStringLiteral("selectMemberRow_1"), QStringLiteral("selectMemberConfirm")},
               keysIn("/afterAccountCashier"), "memberDetailPayDialog");
    if (HasFatalFailure())
        return;

    // The member is on the table now: its card's button opens the payment straight away.
    tapInTurn({QStringLiteral("memberCardButton")});
    ASSERT_TRUE(passTime([&] { return keysInThePayment()() && onScreen("couponCardRules") && !RequestLoading::isShown(); }, 1000))
        << focusName().toStdString();
    ASSERT_TRUE(atRest());
    dialogWalk("a coupon's rules", {QStringLiteral("couponCardRules")}, keysInThePayment());
    dialogWalk("the balance amount", {QStringLiteral("memberPayAmountBox")}, keysInThePayment());
    dialogWalk("the recharge", {QStringLiteral("memberPayRecharge")}, keysInThePayment());
    tapInTurn({QStringLiteral("memberPayUsePoints")});
    ASSERT_TRUE(passTime([&] { return MemberBenefitsLogic::to()->useDiscountable() && !RequestLoading::isShown(); }, 1000));
    dialogWalk("the points", {QStringLiteral("memberPayPointsBox")}, keysInThePayment());
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until([&] { return openDialogs() == 0 && focusIn(checkout); }, 5000)) << openNames().join(u' ').toStdString();
    if (HasFatalFailure())
        return;

    ASSERT_TRUE(namePayMethods({QStringLiteral("payMethodCash"), QStringLiteral("payMethodScan"), QStringLiteral("payMethodMember")}));
    dialogWalk("the balance tile", {QStringLiteral("payMethodMember")}, keysIn("/afterAccountCashier"), "memberDetailPayDialog");
    dialogWalk("the pay password", {QStringLiteral("memberCardButton"), QStringLiteral("memberPayConfirm")},
               keysIn("/afterAccountCashier"), "memberPasswordDialog");
    // A member whose balance is spent: the balance tile offers a recharge.
    Json spent = goldMember("M2", "13900001380", "李雷");
    spent["balanceSum"] = 0;
    server.setReply("vip/memberMgt/v1/queryMember", FakeReply::envelope("00", "ok", {{"data", spent}}));
    // The tiles are laid anew with the member's bill.
    ASSERT_TRUE(namePayMethods({QStringLiteral("payMethodCash"), QStringLiteral("payMethodScan"), QStringLiteral("payMethodMember")}));
    dialogWalk("the spent balance", {QStringLiteral("payMethodMember")}, keysIn("/afterAccountCashier"), "customAlertDialog");
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/postOrderPay")).isEmpty()) << "a payment was sent";

    // A look-up that finds nobody offers New member.
    ASSERT_TRUE(tap("memberLogoutLink"));
    ASSERT_TRUE(passTime([&] { return onScreen("memberLogoutLink") == nullptr && !RequestLoading::isShown(); }, 1000));
    ASSERT_TRUE(atRest());
    server.setReply("vip/memberMgt/v1/listSimpleMember", FakeReply::envelope("MEMBER_NOT_EXIST", "会员不存在"));
    dialogWalk("nobody found", search, keysIn("/afterAccountCashier"), "customAlertDialog");
    EXPECT_EQ(walks, 3 + 4 + 2 + 2);
}

// The same checkout in a shop whose member benefits hold only while the bill is paid by the
// member: leaving the member payment asks first.
class EscOnTheMemberPricesTest : public EscOnTheMemberPayTest {
protected:
    void serveLogin() override
    {
        EscOnTheMemberPayTest::serveLogin();
        server.setReply("vip/memberMgt/v1/getMemberConfig",
                        FakeReply::envelope("00", "ok", {{"data", {{"memberDiscountRule", "2"}}}}));
    }
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheMemberPricesTest);

// Esc on the member payment does what its "cancel" does: it asks whether to give the member's
// benefits up; one Esc closes the question alone, nothing is given up, and the payment keeps the
// keys; a second Esc asks again.
TEST_F(EscOnTheMemberPricesTest, escOnTheMemberPaymentAsksAndOneEscClosesTheQuestion)
{
    openTheCheckout();
    if (HasFatalFailure())
        return;
    tapInTurn({QStringLiteral("memberCardButton"), QStringLiteral("memberInquiryKey_1"), QStringLiteral("memberInquiryKey_3"),
               QStringLiteral("memberInquiryKey_8"), QStringLiteral("memberInquiryKey_0"), QStringLiteral("memberInquiryConfirm"),
               QStringLiteral("selectMemberRow_1"), QStringLiteral("selectMemberConfirm")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return keysInThePayment()() && !RequestLoading::isShown(); }, 1000)) << focusName().toStdString();
    ASSERT_TRUE(atRest());
    const int dialogs = openDialogs();
    ASSERT_TRUE(escape());
    ASSERT_TRUE(passTime([&] { return onScreen("cancelDialog") != nullptr && focusInADialog(); }, 1000))
        << "no question: " << openNames().join(u' ').toStdString();
    EXPECT_EQ(onScreen("cancelDialogMessage")->property("text").toString(), Messages::text("memberDiscountNotSatisfiedToast"));
    EXPECT_EQ(openDialogs(), dialogs + 1) << "the payment stays under its question";
    ASSERT_TRUE(atRest());
    const qsizetype toastsBefore = toastsSeen.size();
    const qsizetype sent = server.requests().size();
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until([&] { return onScreen("cancelDialog") == nullptr && openDialogs() == dialogs; }, 5000))
        << openNames().join(u' ').toStdString();
    ASSERT_TRUE(until(keysInThePayment(), 5000)) << focusName().toStdString();
    ASSERT_TRUE(settled());
    EXPECT_EQ(openDialogs(), dialogs);
    EXPECT_TRUE(toastsSeen.mid(toastsBefore).isEmpty()) << toastsSeen.mid(toastsBefore).join(u'|').toStdString();
    EXPECT_EQ(server.requests().size(), sent) << "the benefits were given up: " << server.requests().last().path.toStdString();
    ASSERT_TRUE(escape());
    ASSERT_TRUE(passTime([&] { return onScreen("cancelDialog") != nullptr && focusInADialog(); }, 1000));
}

} // namespace esc_on_the_members_test
