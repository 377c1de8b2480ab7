// Member search lists and levels, and the records of the VIP back office: member pages, recharge
// activities and rules, recharges, shift statistics, transactions and level inquiries.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/member/list_member_level_entity.h"
#include "pub/entity/member/list_simple_member_entity.h"
#include "pub/entity/member/manager_list_recharge_entity.h"
#include "pub/entity/member/manager_transactions_entity.h"
#include "pub/entity/member/member_level_inquiry_entity.h"
#include "pub/entity/member/member_recharge_entity.h"
#include "pub/entity/member/member_recharge_rule_entity.h"
#include "pub/entity/member/search_member_page_entity.h"
#include "pub/entity/member/vip_statistics_entity.h"

#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;
using golden_reply::keysOf;

namespace {

// Folds both results of a read into one string, the JSON written back or the error text with its
// key path, so that one table can hold either kind. If a case expected to fail is read after all,
// the mismatch shows the JSON it produced. Text that is not valid JSON makes Json::parse throw and
// never becomes an outcome.
template <class T>
std::string backOfficeOutcome(const char *reply)
{
    auto r = T::fromJson(Json::parse(reply));
    return r ? r->toJson().dump() : r.error().toString().toStdString();
}

} // namespace

TEST(MemberBackOfficeRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    golden_reply::roundTrip<ListSimpleMemberEntity>("member", "ListSimpleMemberEntity");
    golden_reply::roundTrip<ListMemberLevelEntity>("member", "ListMemberLevelEntity");
    golden_reply::roundTrip<SearchMemberPageEntity>("member", "SearchMemberPageEntity");
    golden_reply::roundTrip<ManagerListRechargeEntity>("member", "ManagerListRechargeEntity");
    golden_reply::roundTrip<MemberRechargeRuleEntity>("member", "MemberRechargeRuleEntity");
    golden_reply::roundTrip<MemberRechargeEntity>("member", "MemberRechargeEntity");
    golden_reply::roundTrip<VipStatisticsEntity>("member", "VipStatisticsEntity");
    golden_reply::roundTrip<ManagerTransactionsEntity>("member", "ManagerTransactionsEntity");
    golden_reply::roundTrip<MemberLevelInquiryEntity>("member", "MemberLevelInquiryEntity");
    // A type can read and write correctly on its own and still be missing from the factory's rows;
    // the round trips and this lookup are therefore separate checks.
    const QStringList names = entity::EntityFactory::rowNames();
    for (const char *name : {"ListSimpleMemberEntity", "ListMemberLevelEntity", "SearchMemberPageEntity",
                             "ManagerListRechargeEntity", "MemberRechargeRuleEntity", "MemberRechargeEntity",
                             "VipStatisticsEntity", "ManagerTransactionsEntity", "MemberLevelInquiryEntity"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;

    // The recorded rule lists its coupons before its status; the record writes "status" first.
    auto rules = BaseResult<MemberRechargeRuleEntity>::retFromJson(
        golden_reply::fixture(QStringLiteral("member"), QStringLiteral("MemberRechargeRuleEntity.json")));
    // There are two levels of "data": the one in BaseResult holds the reply record, and the record
    // has its own "data" with the payload. Each link may be empty, so the chain is checked from
    // the outside in before anything is dereferenced.
    ASSERT_TRUE(rules && rules->data && rules->data->data);
    const auto &rule = rules->data->data->rechargeRuleDTOList->first();
    // mid(7) runs to the end of the list, so this fixes the last two keys and their order and also
    // the total: seven keys before them, nine in all. A key added to the rule breaks it.
    EXPECT_EQ(keysOf(rule.toJson()).mid(7), (QStringList{"status", "coupons"}));
    // The second recorded rule has a coupon list with nothing in it. It must stay a present, empty
    // list, since an absent one would be written differently.
    const auto &emptyCoupons = rules->data->data->rechargeRuleDTOList->at(1).coupons;
    ASSERT_TRUE(emptyCoupons);
    EXPECT_TRUE(emptyCoupons->isEmpty());

    // A level whose numbers are real stays real.
    auto levels = BaseResult<ListMemberLevelEntity>::retFromJson(
        golden_reply::fixture(QStringLiteral("member"), QStringLiteral("ListMemberLevelEntity.json")));
    ASSERT_TRUE(levels && levels->data && levels->data->data);
    EXPECT_EQ(levels->data->data->first().toJson().at("discount"), Json(8.5));
    // The type is checked because Json compares numbers by value: 85 and 85.0 are equal, so an
    // equality test would miss a real that had turned into an integer.
    EXPECT_TRUE(levels->data->data->first().toJson().at("discountBalanceScore").is_number_float());
}

TEST(MemberBackOfficeRecords, MemberServiceRepliesKeepTheirEnvelopeAndLeaveOutWhatTheyDoNotHold)
{
    struct Case {
        std::string outcome;
        const char *expected;
    };
    // The outcomes are computed while the table is being built, so a reply that throws ends the
    // test before the first comparison. The pairs to keep apart are null and empty: "data":null is
    // written like a missing "data", with no key, while "data":[] comes back as []. The same holds
    // one level down, where an absent "rechargeRuleDTOList" disappears but an absent "name" is
    // written as null.
    const Case cases[] = {
        // no "data": the envelope keys only, null included
        {backOfficeOutcome<ListSimpleMemberEntity>(R"({"retCode":"00"})"), R"({"retCode":"00","retMsg":null,"success":null})"},
        {backOfficeOutcome<ListSimpleMemberEntity>(R"({"data":null,"success":false})"), R"({"retCode":null,"retMsg":null,"success":false})"},
        {backOfficeOutcome<ListMemberLevelEntity>(R"({"data":[]})"), R"({"data":[],"retCode":null,"retMsg":null,"success":null})"},
        {backOfficeOutcome<ManagerListRechargeEntity>(R"({"data":[]})"), R"({"data":[],"retCode":null,"retMsg":null,"success":null})"},
        {backOfficeOutcome<SearchMemberPageEntity>(R"({"retCode":"00","data":null})"), R"({"retCode":"00","retMsg":null,"success":null})"},
        // a page without items, a rule list that is empty or absent
        {backOfficeOutcome<SearchMemberPageEntity>(R"({"data":{"page":{"total":0}}})"),
         R"({"data":{"chargeMember":null,"consumeMember":null,"newMember":null,"page":{"pageNum":null,"pageSize":null,"total":0}},)"
         R"("retCode":null,"retMsg":null,"success":null})"},
        {backOfficeOutcome<MemberRechargeRuleEntity>(R"({"data":{"rechargeRuleDTOList":[]}})"),
         R"({"data":{"endTime":null,"name":null,"rechargeId":null,"rechargeRuleDTOList":[],"reduceType":null,"startTime":null,)"
         R"("type":null},"retCode":null,"retMsg":null,"success":null})"},
        {backOfficeOutcome<MemberRechargeRuleEntity>(R"({"data":{"name":"冬季"}})"),
         R"({"data":{"endTime":null,"name":"冬季","rechargeId":null,"reduceType":null,"startTime":null,"type":null},)"
         R"("retCode":null,"retMsg":null,"success":null})"},
        // report replies: "detail" with paging
        {backOfficeOutcome<MemberRechargeEntity>(R"({"retCode":"E1","retMsg":"失败"})"),
         R"({"limit":null,"offset":null,"retCode":"E1","retMsg":"失败","total":null})"},
        {backOfficeOutcome<VipStatisticsEntity>(R"({"detail":[]})"),
         R"({"detail":[],"limit":null,"offset":null,"retCode":null,"retMsg":null,"total":null})"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.outcome, c.expected);
}

TEST(MemberBackOfficeRecords, WronglyTypedValuesFailTheWholeReply)
{
    struct Case {
        std::string outcome;
        const char *failure;
    };
    // The path in each message joins keys with dots and gives list positions from zero, so a
    // "count" of 1.5 in the first coupon of the first rule is reported at
    // data.rechargeRuleDTOList[0].coupons[0].count. Values are not converted between kinds: 1001
    // is no text, "1765756800000" is no number and 1 is no boolean. One such value, however deep,
    // costs the caller the whole reply.
    const Case cases[] = {
        {backOfficeOutcome<ListSimpleMemberEntity>(R"({"data":{}})"), "data: expected a list of objects, got an object"},
        {backOfficeOutcome<ListSimpleMemberEntity>(R"({"data":[{"memberId":1001}]})"), "data[0].memberId: expected a text, got an integer"},
        {backOfficeOutcome<ListSimpleMemberEntity>(R"({"data":[{"createTime":"1765756800000"}]})"), "data[0].createTime: expected a number, got a text"},
        {backOfficeOutcome<ListMemberLevelEntity>(R"({"data":[null]})"), "data[0]: expected an object, got null"},
        {backOfficeOutcome<SearchMemberPageEntity>(R"({"data":{"page":[]}})"), "data.page: expected an object, got a list"},
        {backOfficeOutcome<ManagerListRechargeEntity>(R"({"data":[{"status":1}]})"), "data[0].status: expected a text, got an integer"},
        {backOfficeOutcome<MemberRechargeRuleEntity>(R"({"data":{"rechargeRuleDTOList":[{"coupons":[{"count":1.5}]}]}})"),
         "data.rechargeRuleDTOList[0].coupons[0].count: expected an integer, got a real with a fraction"},
        {backOfficeOutcome<MemberRechargeEntity>(R"({"detail":{"payStatus":2}})"), "detail.payStatus: expected a text, got an integer"},
        {backOfficeOutcome<VipStatisticsEntity>(R"({"detail":{}})"), "detail: expected a list of objects, got an object"},
        {backOfficeOutcome<ManagerTransactionsEntity>(R"({"data":{"hitCount":1}})"), "data.hitCount: expected a boolean, got an integer"},
        {backOfficeOutcome<ManagerTransactionsEntity>(R"({"success":"true"})"), "success: expected a boolean, got a text"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.outcome, c.failure);

    // A member row that cannot be read is left out of its page, which counts it: the page shows the rest.
    for (const char *reply : {R"({"data":{"page":{"items":[{"memberId":"M1"},{"balanceSum":9.5},{"memberId":"M2"}]}}})",
                              R"({"data":{"page":{"items":[{"memberId":"M1"},{"balanceSum":"100"},{"memberId":"M2"}]}}})",
                              R"({"data":{"page":{"items":[{"memberId":"M1"},7,{"memberId":"M2"}]}}})"}) {
        // The three replies break the middle row in different ways: a fraction in an integer
        // field, a text in an integer field, and a row that is no object.
        SCOPED_TRACE(reply);
        const auto page = SearchMemberPageEntity::fromJson(Json::parse(reply));
        // The read itself has to succeed here, in contrast to the simple member list above, where
        // one bad row fails the reply. The leniency covers the rows of the page; a "page" of the
        // wrong kind still fails, as the table shows.
        ASSERT_TRUE(page && page->data && page->data->page && page->data->page->items);
        ASSERT_EQ(page->data->page->items->size(), 2);
        // With the bad row in the middle, finding M2 at index 1 shows that reading goes on after
        // the failure and that the good rows keep their order.
        EXPECT_EQ(page->data->page->items->at(1).memberId, QStringLiteral("M2"));
        // The two rows kept and the one counted add up to the three received, so a caller can
        // notice that the page is incomplete.
        EXPECT_EQ(page->data->page->unreadItems, 1);
    }

    // A discount of 9.5 reads where the level inquiry takes any number; a whole real reads as an integer.
    auto inquiry = MemberLevelInquiryEntity::fromJson(Json::parse(R"({"data":{"discount":9.5,"threshold":5000.0}})"));
    // The two numbers follow different rules: "discount" keeps its fraction, while "threshold" is
    // an integer field that accepts 5000.0 because nothing is lost. A fraction in an integer field
    // fails, as with the "count" of 1.5 above.
    ASSERT_TRUE(inquiry);
    EXPECT_EQ(inquiry->data->toJson().at("discount"), Json(9.5));
    EXPECT_EQ(inquiry->data->threshold, 5000);
    // Reads a row directly, without a page around it, so a failure would surface here instead of
    // being counted and skipped.
    auto cancelled = SearchMemberItems::fromJson(Json::parse(R"({"deleteStatus":1.0,"tel":"13800001111","cardNo":"NO7"})"));
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->deleteStatus, 1);
    // The phone and card number are checked by their absence, which leaves the form of the mask
    // open. Both values are long or distinctive enough not to turn up in the text by chance.
    const QString logged = cancelled->toLogString();
    EXPECT_FALSE(logged.contains(QStringLiteral("13800001111")));
    EXPECT_FALSE(logged.contains(QStringLiteral("NO7")));
}
