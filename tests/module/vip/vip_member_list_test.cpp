// The VIP member list's controller against the fake merchant server: what each search kind, the
// card state and the range send, when they take effect, how a row reads, and the tabs behind their
// rights. The row and add actions ask for an open shift, whose dialog the shift feature offers:
// they are a flow through the program (tests/global/module/vip).
#include "vip_member_list_fixture.h"

#include "intl/messages.h"

#include "dialog_probe.h"
#include "log_capture.h"

#include "pub/entity/member/search_member_page_entity.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/shop_manager.h"
#include "pub/entity/shop_config/shop_order_detail.h"

namespace vip_member_list {

// Sends the same text, 8801, under each of the four kinds in turn on one controller, so a key left
// filled by the kind before would show up in the next body.
TEST_F(VipMemberListTest, eachSearchKindSendsTheTextUnderItsOwnKeyAndTheOthersAsNull)
{
    auto logic = opened();
    // The first page: kind "all" with an empty text, no range, a normal card, page 1 of 20.
    Json first = lastBody(kSearch);
    EXPECT_EQ(first["orgNo"], "1001");
    EXPECT_EQ(first["merchId"], "M1");
    EXPECT_EQ(first["shopId"], "S1");
    EXPECT_EQ(first["searchParam"], "");
    EXPECT_TRUE(first["tel"].is_null());
    EXPECT_TRUE(first["start"].is_null());
    EXPECT_TRUE(first["end"].is_null());
    EXPECT_EQ(first["deleteStatus"], 0);
    EXPECT_EQ(first["pageNum"], 1);
    EXPECT_EQ(first["pageSize"], 20);
    EXPECT_EQ(logic->getSelectTime(), Messages::text("vip_please_start_end"));

    struct Case {
        int kind;
        const char *key;
        const char *hint;
    };
    // The card number has no hint key of its own: its hint is put together from two messages,
    // which the null stands for.
    const Case cases[] = {{0, "searchParam", "vip_memberPhoneNumberHint"},
                          {1, "tel", "phoneNumberHint"},
                          {2, "name", "vip_memberNameHint"},
                          {3, "cardNo", nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        logic->changeQueryType(c.kind);
        logic->phoneNumberController()->setText(QStringLiteral("8801"));
        // Counted after both changes: a search they had started would reach the server while
        // idle() runs the events, and raise the count.
        const int before = searches();
        EXPECT_TRUE(idle(*logic));
        EXPECT_EQ(searches(), before) << "a new kind alone asks nothing";
        logic->fetchApi(true);
        // The request has to reach the server before its answer is waited for; until then
        // lastBody() would still give the body of the round before.
        ASSERT_TRUE(harness->waitFor([&] { return searches() == before + 1; }));
        ASSERT_TRUE(idle(*logic));
        const Json body = lastBody(kSearch);
        // The body is const, so reading a key cannot add it: the kinds not chosen must be sent as
        // null, not left out.
        for (const char *key : {"searchParam", "tel", "name", "cardNo"}) {
            if (QLatin1String(key) == QLatin1String(c.key)) {
                EXPECT_EQ(body[key], "8801") << key;
            } else {
                EXPECT_TRUE(body[key].is_null()) << key;
            }
        }
        const QString hint = c.hint ? Messages::text(c.hint)
                                    : Messages::text("access_input") + Messages::text("vip_real_card_no");
        EXPECT_EQ(logic->getHintText(), hint);
    }
}

// Counts every search from one baseline: the query makes one, the new range two, the reset none
// and the last query three. A step that asks once too often fails its own check.
TEST_F(VipMemberListTest, theStateTakesEffectAtQueryAndResetKeepsKindAndRange)
{
    auto logic = opened();
    // Kind 1 is the phone number, so its text is looked for under "tel" below.
    logic->changeQueryType(1);
    logic->phoneNumberController()->setText(QStringLiteral("139"));
    const int before = searches();
    logic->setStatusIndex(1);
    ASSERT_TRUE(idle(*logic));
    EXPECT_EQ(searches(), before) << "choosing the cancelled cards asks nothing yet";
    logic->fetchApi(true);
    ASSERT_TRUE(harness->waitFor([&] { return searches() == before + 1; }));
    ASSERT_TRUE(idle(*logic));
    EXPECT_EQ(lastBody(kSearch)["deleteStatus"], 1);

    // A range reloads at once and goes along with later searches.
    logic->updateEndTime(QStringLiteral("2026-12-28 23:59:59"));
    ASSERT_TRUE(harness->waitFor([&] { return searches() == before + 2; }));
    ASSERT_TRUE(idle(*logic));
    // The picker gives both ends; here the start is set as its result would.
    const Json ranged = lastBody(kSearch);
    EXPECT_EQ(ranged["end"], "2026-12-28 23:59:59");

    logic->resetCondition();
    ASSERT_TRUE(idle(*logic));
    EXPECT_EQ(searches(), before + 2) << "reset asks nothing";
    EXPECT_EQ(logic->statusIndex(), 0);
    EXPECT_EQ(logic->phoneNumberController()->text(), QString());
    EXPECT_EQ(logic->queryType(), 1);
    EXPECT_EQ(logic->endTimeStr(), QStringLiteral("2026-12-28 23:59:59"));
    logic->fetchApi(true);
    ASSERT_TRUE(harness->waitFor([&] { return searches() == before + 3; }));
    ASSERT_TRUE(idle(*logic));
    const Json after = lastBody(kSearch);
    EXPECT_EQ(after["deleteStatus"], 0);
    // An empty text, not null: the reset emptied the field but kept the phone kind, and the kind
    // in use sends its key even when nothing is typed.
    EXPECT_EQ(after["tel"], "");
    EXPECT_EQ(after["end"], "2026-12-28 23:59:59");
}

// Reads two rows from the served page and two built by hand through cellsOf(), which needs no
// server and can show fields the fixture's members always fill.
TEST_F(VipMemberListTest, aRowReadsItsCellsAndOnlyANormalCardOffersLinks)
{
    auto logic = opened();
    EXPECT_EQ(logic->newMemberCount(), 2);
    EXPECT_EQ(logic->chargeMemberCount(), 4);
    EXPECT_EQ(logic->consumeMemberCount(), 7);

    // The two differ in the state: `bare` has a deleteStatus of 0 and `noStatus` has none. Both
    // read as normal, but only the explicit 0 offers the links.
    SearchMemberItems bare;
    bare.deleteStatus = 0;
    bare.tel = QString();
    SearchMemberItems noStatus;
    struct Case {
        const char *what;
        QVariantMap cells;
        const char *phone, *cardNo, *name, *grade, *status;
        bool actions;
    };
    // The phone keeps its first three and last four digits behind the dial code: 13812345678 with
    // 86 reads "+86 138****5678". M3 has the dial code but an empty number, and shows a dash
    // instead of a lone "+86".
    const Case cases[] = {
        {"normal", logic->rows().at(0).toMap(), "+86 138****5678", "C-M1", "王小明", "金卡", "vip_normal", true},
        {"cancelled", logic->rows().at(2).toMap(), "-", "C-M3", "韩梅梅", "金卡", "vip_destroyCard", false},
        {"empty fields", VipManagerMemberListLogic::cellsOf(bare), "-", "-", "-", "-", "vip_normal", true},
        {"no state", VipManagerMemberListLogic::cellsOf(noStatus), "-", "-", "-", "-", "vip_normal", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.cells.value("phone").toString(), QString::fromUtf8(c.phone));
        EXPECT_EQ(c.cells.value("cardNo").toString(), QString::fromUtf8(c.cardNo));
        EXPECT_EQ(c.cells.value("name").toString(), QString::fromUtf8(c.name));
        EXPECT_EQ(c.cells.value("grade").toString(), QString::fromUtf8(c.grade));
        EXPECT_EQ(c.cells.value("status").toString(), Messages::text(c.status));
        EXPECT_EQ(c.cells.value("actions").toBool(), c.actions);
    }
    const QVariantMap first = logic->rows().at(0).toMap();
    // The expected text comes from the same formatter, so this checks which amount each cell takes
    // and not how money is written.
    EXPECT_EQ(first.value("balanceSum").toString(), IntFormating::currencyFormatWithDef(12345));
    EXPECT_EQ(first.value("balancePresent").toString(), IntFormating::currencyFormatWithDef(2345));
    // 2025-12-28 08:00 UTC, in the tests' Shanghai time.
    EXPECT_EQ(first.value("createTime").toString(), QStringLiteral("2025-12-28 16:00:00"));

    // The cancelled card's row does nothing, whatever is tapped.
    logic->rechargeRow(2);
    logic->viewRow(2);
    harness->processEvents();
    // The gate was not even asked: a cancelled card has to be turned away before the permission
    // check, or the cashier would be asked for a right to do nothing.
    EXPECT_TRUE(gate.asked.isEmpty());
    EXPECT_EQ(openDialogs(), 0);
}

TEST_F(VipMemberListTest, aReloadBetweenViewAndItsRechargeStillRechargesTheViewedMember)
{
    auto logic = opened();
    // Row 1 is M2 now. After the reload row 1 is M1 and M2 has moved to row 2, so a recharge that
    // went by the row's index would open for the wrong member.
    logic->viewRow(1);
    ASSERT_TRUE(shown("memberDetailsDialog"));
    ASSERT_TRUE(harness->settleScene());
    // The list comes back in another order while the detail is open.
    members = Json::array({member("M9", "13700000000", "新会员", 0), member("M1", "13812345678", "王小明", 0),
                           member("M2", "13900001111", "李雷", 0)});
    logic->fetchApi(true);
    // Both lists have three rows, so the size cannot tell that the new one is in; the first id
    // can.
    ASSERT_TRUE(harness->waitFor([&] { return logic->memberList().first().memberId == QStringLiteral("M9"); }));
    ASSERT_TRUE(idle(*logic));
    tap("memberDetailsRecharge");
    EXPECT_EQ(argumentsOfOpenDialog(QStringLiteral("MemberRechargeDialog")).value("memberId").toString(),
              QStringLiteral("M2"));
}

// A member the reader refuses is one row the page cannot show: the others are listed, and the
// cashier is told how many could not be read, not that the whole page could not.
TEST_F(VipMemberListTest, aMemberThatCannotBeReadLeavesTheOthersListedAndIsCounted)
{
    // Three of the five entries are refused, each in another way: an amount that is text, a bare
    // number in place of a member, and a state that is a list.
    Json amountAsText = member("BAD1", "", "坏一", 0);
    amountAsText["balanceSum"] = "NaN";
    Json statusAsList = member("BAD2", "", "坏二", 0);
    statusAsList["deleteStatus"] = Json::array({1});
    members = Json::array({member("M1", "13812345678", "王小明", 0), amountAsText, 7, statusAsList,
                           member("M2", "13900001111", "李雷", 0)});
    // Made by hand, since opened() would wait for five rows and two are listed.
    auto logic = std::make_unique<VipManagerMemberListLogic>();
    logic->onInit();
    ASSERT_TRUE(harness->waitFor([&] { return searches() == 1; }));
    ASSERT_TRUE(idle(*logic));
    QStringList ids;
    for (const SearchMemberItems &row : logic->memberList())
        ids << row.memberId.value_or(QString());
    EXPECT_EQ(ids, (QStringList{"M1", "M2"}));
    EXPECT_TRUE(toastTexts().contains(Messages::text(QStringLiteral("list_rows_unreadable"), {"3"}))) << toastTexts().join(u'|').toStdString();
    EXPECT_FALSE(toastTexts().contains(Messages::text("dataParsingException")));
}

TEST_F(VipMemberListTest, aFailedLoadKeepsTheRowsAndAnOlderFirstPageIsDropped)
{
    // Both first pages hold a single row, so the id tells which answer was taken.
    auto logic = opened();
    // A first page held at the server, overtaken by a newer one: the older reply changes nothing.
    server.setResponder(nullptr);
    server.enqueueReply(QString::fromLatin1(kSearch), FakeReply::held(FakeReply::envelope(
        "00", "ok", {{"data", {{"page", {{"items", Json::array({member("OLD", "", "旧", 0)})}, {"total", 1}}}}}})));
    server.enqueueReply(QString::fromLatin1(kSearch), FakeReply::envelope(
        "00", "ok", {{"data", {{"page", {{"items", Json::array({member("NEW", "", "新", 0)})}, {"total", 1}}}}}}));
    const int before = searches();
    logic->fetchApi(true);
    // The first request must be at the server before the second is sent, so that it is the one
    // that takes the held reply.
    ASSERT_TRUE(harness->waitFor([&] { return searches() == before + 1; }));
    logic->fetchApi(true);
    ASSERT_TRUE(harness->waitFor([&] { return logic->memberList().size() == 1; }));
    EXPECT_EQ(logic->memberList().first().memberId, QStringLiteral("NEW"));
    server.releaseHeld();
    ASSERT_TRUE(idle(*logic));
    EXPECT_EQ(logic->memberList().first().memberId, QStringLiteral("NEW"));

    // A refresh the server refuses keeps the rows.
    server.setReply(QString::fromLatin1(kSearch), FakeReply::envelope("99", "busy"));
    logic->fetchApi(true);
    // The third search since the baseline: the overtaken one, the newer one and this refused one.
    ASSERT_TRUE(harness->waitFor([&] { return searches() == before + 3; }));
    ASSERT_TRUE(idle(*logic));
    EXPECT_EQ(logic->memberList().size(), 1);
    EXPECT_EQ(logic->controlHelp()->pageNum(), 1);
}

} // namespace vip_member_list

namespace vip_member_list {

// One state lives through all the steps, so each expected tab builds on the one before: a refused
// tap leaves the tab where it was, as the fourth step stays on 1.
TEST_F(VipMemberListTest, theTransactionsAndPointsTabsOpenOnlyWhenTheGateGrantsThemOnEveryTap)
{
    VipManagerMainState state;
    struct Step {
        int tab;
        bool grant;
        int shown;
    };
    const Step steps[] = {{1, false, 0}, {2, false, 0}, {1, true, 1}, {2, false, 1}, {2, true, 2}, {0, false, 0}};
    for (const Step &s : steps) {
        SCOPED_TRACE(s.tab);
        gate.grant = s.grant;
        QCoro::waitFor(state.runTapTab(s.tab));
        EXPECT_EQ(state.currentTab(), s.shown);
    }
    // Six taps but five questions, in the order of the taps: tab 0 needs no right and opens even
    // while the gate refuses. Tab 2 is asked about each time, so an earlier refusal does not
    // stick.
    EXPECT_EQ(gate.asked,
              (QList<StaffPermissionType>{StaffPermissionType::vipQueryTradeRecord,
                                          StaffPermissionType::vipQueryScoreChangeDetail,
                                          StaffPermissionType::vipQueryTradeRecord,
                                          StaffPermissionType::vipQueryScoreChangeDetail,
                                          StaffPermissionType::vipQueryScoreChangeDetail}));
}

TEST_F(VipMemberListTest, aNextPageThatCameWithoutRowsIsAskedForAgainNotPassedOver)
{
    // 45 members, twenty a page; the first answer to page 2 is a success that holds no page.
    Json all = Json::array();
    for (int i = 0; i < 45; ++i)
        all.push_back(member(("P" + std::to_string(i)).c_str(), "13812345678", "会员", 0));
    // Shared because the responder's own captures are const inside its call; the flag behind the
    // pointer can still be changed.
    auto brokenPageTwo = std::make_shared<bool>(true);
    server.setResponder([all, brokenPageTwo](const CapturedRequest &r) -> std::optional<FakeReply> {
        if (!r.path.endsWith(QLatin1String(kSearch)))
            return std::nullopt;
        const int pageNum = Json::parse(r.bodyText().toStdString())["pageNum"].get<int>();
        // The page number is tested first, so page 1 does not use up the flag; the exchange then
        // breaks the first answer to page 2 and no later one.
        if (pageNum == 2 && std::exchange(*brokenPageTwo, false))
            return FakeReply::envelope("00", "ok", {{"data", {{"chargeMember", 4}}}});
        Json items = Json::array();
        // Page 3 runs from 40 to the smaller of 45 and 60, which gives the last five.
        for (int i = (pageNum - 1) * 20; i < std::min(45, pageNum * 20); ++i)
            items.push_back(all[std::size_t(i)]);
        return FakeReply::envelope("00", "ok", {{"data", {{"page", {{"items", items}, {"total", 45}}}}}});
    });
    auto logic = std::make_unique<VipManagerMemberListLogic>();
    logic->onInit();
    ASSERT_TRUE(harness->waitFor([&] { return logic->memberList().size() == 20; }));
    ASSERT_TRUE(idle(*logic));

    // Created once page 1 is in, so the line looked for below comes from the pulls.
    LogCapture logs;
    const auto pullUp = [&] {
        // A next page is loaded in two steps: beginLoad() has to grant it before fetchApi(false)
        // asks. That it grants again after the broken answer shows that the failed load was ended.
        ASSERT_TRUE(logic->controlHelp()->beginLoad());
        logic->fetchApi(false);
        ASSERT_TRUE(idle(*logic));
    };
    pullUp();
    EXPECT_EQ(logic->memberList().size(), 20);
    // The number stays at the last page that brought rows. Had it moved to 2, the next pull would
    // ask for page 3 and P20 to P39 would be missing from the list.
    EXPECT_EQ(logic->controlHelp()->pageNum(), 1);
    EXPECT_FALSE(logs.matching(QStringLiteral("searchMemberPage")).isEmpty());

    // The next pull asks for page 2 again and shows it; the one after brings the last five.
    pullUp();
    EXPECT_EQ(lastBody(kSearch)["pageNum"], 2);
    ASSERT_EQ(logic->memberList().size(), 40);
    EXPECT_EQ(logic->memberList().at(20).memberId, QStringLiteral("P20"));
    pullUp();
    EXPECT_EQ(lastBody(kSearch)["pageNum"], 3);
    ASSERT_EQ(logic->memberList().size(), 45);
    EXPECT_EQ(logic->memberList().last().memberId, QStringLiteral("P44"));
}

} // namespace vip_member_list
