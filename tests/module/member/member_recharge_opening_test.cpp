// What the member recharge dialog knows as it opens and the coupons a custom recharge gives,
// against the fake merchant server.

#include "member_stage_fixture.h"
#include "net/network_repository_fixture.h"

#include "module/member/member_rechange_logic.h"
#include "module/member/member_recharge_opening.h"
#include "pub/manager/common_data_manager.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_toast.h"

#include <QSignalSpy>
#include "shared_process.h"

using repotest::json;

namespace {

// Scripts the fake server's replies path by path and checks what the opening and the coupon logic
// make of them. SetUp installs a default answer for the member, the rules and the templates, and a
// test that varies one replaces it before it asks. open() starts an opening and waits for both
// signals, so the checks after it read settled fields. The payment cases send nothing themselves:
// they fill the shared CommonDataManager, which selectDefaultPayment() then reads.
const QString kRechargeQueryPath = QStringLiteral("vip/memberMgt/v1/queryMember");
const QString kRechargeRulesPath = QStringLiteral("vip/memberMgt/v1/getMemberRecharge");
const QString kTemplatesPath = QStringLiteral("marketing/market-coupon/v1/listCouponTemplate");

class MemberRechargeOpeningTest : public MemberStageTest {
protected:
    void SetUp() override
    {
        // The base runs first because the replies below are set on the server this class inherits
        // from it.
        MemberStageTest::SetUp();
        AppToast::setPresenter(&ownToasts);
        member(json{{"memberId", "VM3"}, {"tel", "13800138000"}});
        rules(json::array({json{{"rechargeRuleId", "R1"}, {"rechargeActual", 10000}}}));
        json items = json::array();
        // Two templates let a test switch one off while the other stays chosen, and make the order
        // of choice visible.
        for (const char *id : {"T1", "T2"})
            items.push_back({{"couponTemplateId", id}, {"couponName", std::string("券 ") + id}});
        server.setReply(kTemplatesPath,
                        FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", {{"items", items}}}}));
    }
    void member(const json &data)
    {
        server.setReply(kRechargeQueryPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", data}}));
    }
    // A null `list` leaves the key out of the reply, while json::array() sends the key with an
    // empty list. The account test needs both forms.
    void rules(const json &list)
    {
        // Starting from an object keeps `data` as {} when no list is added; a default json would
        // be sent as null.
        json data = json::object();
        if (!list.is_null())
            data["rechargeRuleDTOList"] = list;
        server.setReply(kRechargeRulesPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", data}}));
    }
    // Replaces the shop's recharge methods with one per type, numbered by position: {"1", "2",
    // "2"} gives the ids P0, P1 and P2.
    void methods(std::initializer_list<const char *> types)
    {
        CommonDataManager::PayTypeList list;
        int n = 0;
        for (const char *type : types) {
            auto method = std::make_shared<PayTypeInfo>();
            method->paymentType = QString::fromLatin1(type);
            method->id = QStringLiteral("P%1").arg(n);
            // The increment belongs in this second use, so that id and name carry the same number.
            method->paymentName = QStringLiteral("方式 %1").arg(n++);
            list.append(method);
        }
        // The manager is shared by the whole process, so the list outlives the test. Call this
        // before selectDefaultPayment().
        CommonDataManager::instance().updateShopRechargeList(list);
    }
    // Opens and waits for both answers.
    void open(MemberRechargeOpening &opening)
    {
        // Both spies must exist before start(), since a spy records only what is emitted after its
        // creation. Inside this method their names hide the member() and rules() helpers.
        QSignalSpy member(&opening, &MemberRechargeOpening::memberLoaded);
        QSignalSpy rules(&opening, &MemberRechargeOpening::rulesLoaded);
        opening.start(QStringLiteral("VM3"));
        // The count is tested first because wait() reacts only to a new emission. If the rules
        // arrive while the member is awaited, a bare wait() on them would time out.
        ASSERT_TRUE(member.count() > 0 || member.wait());
        ASSERT_TRUE(rules.count() > 0 || rules.wait());
    }
};

// Type "2" is the one looked for, and the first match wins: {"1", "2", "2"} selects index 1 with
// id P1, not P2. Without a match the index is 0 and the type "1", but id and name stay unset, even
// for {"1", "3"}, where P0 itself has type "1".
TEST_F(MemberRechargeOpeningTest, theFirstScanMethodIsPreselected)
{
    struct Case {
        std::initializer_list<const char *> types;
        int payIndex;
        const char *type;
        const char *id; // nullptr: none
    } const cases[] = {
        {{"1", "2", "2"}, 1, "2", "P1"},
        {{"2"}, 0, "2", "P0"},
        {{"1", "3"}, 0, "1", nullptr},
        {{}, 0, "1", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.payIndex);
        methods(c.types);
        MemberRechargeOpening opening;
        opening.selectDefaultPayment();
        EXPECT_EQ(opening.payIndex, c.payIndex);
        EXPECT_EQ(opening.paymentType, QString::fromLatin1(c.type));
        EXPECT_EQ(opening.paymentId, c.id ? std::optional<QString>(QString::fromLatin1(c.id)) : std::nullopt);
        EXPECT_EQ(opening.paymentName.has_value(), c.id != nullptr);
    }
}

// An empty phone and a missing one both fall back to the member id, and an empty rule list and a
// missing one both open the custom tab.
TEST_F(MemberRechargeOpeningTest, theAccountIsThePhoneElseTheMemberIdAndNoRulesOpenTheCustomTab)
{
    struct Case {
        json member;
        json rules; // null: no list in the reply
        const char *account;
        int tab;
        int ruleCount;
    } const cases[] = {
        {json{{"memberId", "VM3"}, {"tel", "13800138000"}}, json::array({json{{"rechargeRuleId", "R1"}}}), "13800138000",
         MemberRechargeOpening::activityTab, 1},
        {json{{"memberId", "VM3"}, {"tel", ""}}, json::array(), "VM3", MemberRechargeOpening::customTab, 0},
        {json{{"memberId", "VM3"}}, json(), "VM3", MemberRechargeOpening::customTab, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.account);
        member(c.member);
        rules(c.rules);
        MemberRechargeOpening opening;
        open(opening);
        EXPECT_EQ(opening.account, QString::fromLatin1(c.account));
        EXPECT_EQ(opening.tabIndex, c.tab);
        EXPECT_EQ(opening.ruleList.size(), c.ruleCount);
    }
    // The last case's request is read. contains() has to come first: the json is const, and its
    // operator[] requires the key to exist. The key must be sent, with null as its value.
    const json body = json::parse(server.requestsTo(kRechargeRulesPath).back().bodyText().toStdString());
    EXPECT_TRUE(body.contains("rechargeId") && body["rechargeId"].is_null());
    EXPECT_EQ(json::parse(server.requestsTo(kRechargeQueryPath).back().bodyText().toStdString())["memberId"], "VM3");
}

TEST_F(MemberRechargeOpeningTest, answersAfterTheDialogHasGoneAreDropped)
{
    // Created on the heap so that it can be destroyed between the requests and their answers.
    auto *opening = new MemberRechargeOpening();
    opening->start(QStringLiteral("VM3"));
    delete opening;
    // The member query and the rules query both reach the server although their sender is gone, so
    // there really are answers to drop.
    ASSERT_TRUE(server.waitForRequests(2));
    // Both answers arrive with no one to take them; nothing is touched.
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requestsTo(kRechargeQueryPath).size(), 1);
}

TEST_F(MemberRechargeOpeningTest, aTemplateTogglesWithCountOneAndAReloadClearsTheChoice)
{
    MemberRechangeLogic *logic = MemberRechangeLogic::to();
    ASSERT_NE(logic, nullptr);
    // Getting the logic is enough to have the templates requested; the test calls nothing else
    // before it waits.
    QSignalSpy changed(logic, &MemberRechangeLogic::changed);
    ASSERT_TRUE(changed.wait());
    ASSERT_EQ(logic->templates().size(), 2);
    const json body = json::parse(server.requestsTo(kTemplatesPath).back().bodyText().toStdString());
    // The whole body is compared, so an extra key fails too, and the numbers must go out as
    // strings.
    EXPECT_EQ(body, (json{{"status", "1"}, {"limit", "100"}, {"offset", "0"}}));

    // This copy is clicked three times. The selection goes from T1 to T1, T2, then to T2 alone,
    // and ends as T2, T1, because a template chosen again is appended.
    const CouponList first = logic->templates().at(0);
    logic->click(first);
    logic->click(logic->templates().at(1));
    logic->click(first);
    EXPECT_EQ(logic->selectIdList(), QStringList{QStringLiteral("T2")});
    logic->click(first);
    ASSERT_EQ(logic->selectCouponList().size(), 2);
    EXPECT_EQ(logic->selectIdList(), (QStringList{QStringLiteral("T2"), QStringLiteral("T1")}));
    for (const CouponList &chosen : logic->selectCouponList())
        EXPECT_EQ(chosen.count, QStringLiteral("1"));
    EXPECT_EQ(logic->selectCouponList().at(1).couponName, QStringLiteral("券 T1"));

    // Showing the custom form again starts with no coupon; a failed reload keeps the templates.
    server.setReply(kTemplatesPath, FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("忙")));
    changed.clear();
    // The choice is cleared within the call itself: the two checks below run before the event loop
    // can deliver the reply.
    logic->featApi();
    EXPECT_TRUE(logic->selectCouponList().isEmpty());
    EXPECT_TRUE(logic->selectIdList().isEmpty());
    // The failed reload still emits changed, so a listener is told that the choice is empty.
    ASSERT_TRUE(changed.wait());
    EXPECT_EQ(logic->templates().size(), 2);
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(MemberRechargeOpeningTest);
