// Credit (on-account) customers: the search, the debtor list and detail, the bills, repayments and
// the shift totals.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/credit/credit_list_list_entity.h"
#include "pub/entity/credit/credit_repayment_entity.h"
#include "pub/entity/credit/credit_statistics_entity.h"
#include "pub/entity/credit/credit_user_list_entity.h"
#include "pub/entity/credit/query_credit_user_info_entity.h"
#include "pub/entity/credit/search_shop_credit_user_entity.h"

#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;
using golden_reply::keysOf;

namespace {

// Folds both outcomes of a read into one string, so a table row can expect either of them: a reply
// that reads gives the record's compact JSON in the writer's key order, a reply that fails gives
// the error with its key path. Json::parse is called with its default settings and throws on
// malformed text, so the replies passed in have to be well-formed JSON even where the read is
// meant to fail.
template <class T>
std::string creditOutcome(const char *reply)
{
    auto r = T::fromJson(Json::parse(reply));
    return r ? r->toJson().dump() : r.error().toString().toStdString();
}

} // namespace

// A failed ASSERT inside golden_reply::roundTrip returns from that helper alone, so one broken
// recording does not keep the types after it from being tried.
TEST(CreditRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    // The second argument is more than a label: it names both "<name>.json" and
    // "<name>.expected.json", so renaming a record means renaming its two data files as well.
    golden_reply::roundTrip<SearchShopCreditUserEntity>("credit", "SearchShopCreditUserEntity");
    golden_reply::roundTrip<QueryCreditUserInfoEntity>("credit", "QueryCreditUserInfoEntity");
    golden_reply::roundTrip<CreditUserListEntity>("credit", "CreditUserListEntity");
    golden_reply::roundTrip<CreditListListEntity>("credit", "CreditListListEntity");
    golden_reply::roundTrip<CreditRepaymentEntity>("credit", "CreditRepaymentEntity");
    golden_reply::roundTrip<CreditStatisticsEntity>("credit", "CreditStatisticsEntity");
    const QStringList names = entity::EntityFactory::rowNames();
    // The factory is asked by text, which the compiler cannot check. A renamed or unregistered
    // record shows up here and not at build time.
    for (const char *name : {"SearchShopCreditUserEntity", "QueryCreditUserInfoEntity", "CreditUserListEntity",
                             "CreditListListEntity", "CreditRepaymentEntity", "CreditStatisticsEntity"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;

    // The search result and the debtor detail write the same eight keys in the same order.
    auto search = BaseResult<SearchShopCreditUserEntity>::retFromJson(
        golden_reply::fixture(QStringLiteral("credit"), QStringLiteral("SearchShopCreditUserEntity.json")));
    auto info = BaseResult<QueryCreditUserInfoEntity>::retFromJson(
        golden_reply::fixture(QStringLiteral("credit"), QStringLiteral("QueryCreditUserInfoEntity.json")));
    // Guards each dereference below, since a failed EXPECT would go on into an empty optional. The
    // recorded search must also hold at least one hit, because first() needs a non-empty list.
    ASSERT_TRUE(search && info && search->data->detail && info->data->detail);
    // The search answers with a list and the detail query with a single object, so the first hit
    // is compared with the whole detail. Both recordings therefore have to describe the same
    // customer with the same values.
    EXPECT_EQ(search->data->detail->first().toJson(), info->data->detail->toJson());
    // The count catches a key added to both records at once, which the comparison above would let
    // through.
    EXPECT_EQ(keysOf(info->data->detail->toJson()).size(), 8);

    // A page total of 25.9 is kept as sent.
    auto users = BaseResult<CreditUserListEntity>::retFromJson(
        golden_reply::fixture(QStringLiteral("credit"), QStringLiteral("CreditUserListEntity.json")));
    ASSERT_TRUE(users && users->data->total);
    // Exact comparison of reals is sound here because nothing is calculated: 25.9 in the recording
    // and 25.9 in this line parse to the same double.
    EXPECT_EQ(entity::numberToDouble(*users->data->total), 25.9);
}

// The same key has a different kind from reply to reply: creditLimit 12345 is refused in the
// debtor list, which wants a text, and "50000" is refused in the search, which wants an integer.
// Code that moves a limit between these records has to convert it.
TEST(CreditRecords, LimitsAreTextsInTheDebtorListAndIntegersElsewhere)
{
    struct Case {
        // Filled while the table is being built, so each read has run before the first comparison.
        // An exception in one row ends the test before any row is checked.
        std::string outcome;
        const char *expected; // the written record, or the failing key path
    };
    // The whole message is matched. A path joins keys with dots and counts list items from zero,
    // so busiOrderId [1] in the first row fails at "rows[0].busiOrderId[0]". In the success rows,
    // retCode and retMsg are written as null when absent, while an absent detail or rows is left
    // out. A total of 0 stays 0 and does not turn into null.
    const Case cases[] = {
        {creditOutcome<CreditUserListEntity>(R"({"rows":[{"creditLimit":12345}]})"), "rows[0].creditLimit: expected a text, got an integer"},
        {creditOutcome<CreditUserListEntity>(R"({"rows":[{"needPassword":1}]})"), "rows[0].needPassword: expected a text, got an integer"},
        {creditOutcome<CreditUserListEntity>(R"({"total":"12"})"), "total: expected a number, got a text"},
        {creditOutcome<SearchShopCreditUserEntity>(R"({"detail":[{"creditLimit":"50000"}]})"),
         "detail[0].creditLimit: expected an integer, got a text"},
        {creditOutcome<SearchShopCreditUserEntity>(R"({"detail":[{"needPassword":1}]})"),
         "detail[0].needPassword: expected a text, got an integer"},
        {creditOutcome<QueryCreditUserInfoEntity>(R"({"detail":{"creditLimitUsed":0.5}})"),
         "detail.creditLimitUsed: expected an integer, got a real with a fraction"},
        {creditOutcome<QueryCreditUserInfoEntity>(R"({"detail":[]})"), "detail: expected an object, got a list"},
        {creditOutcome<CreditStatisticsEntity>(R"({"detail":[{"amount":12.5}]})"),
         "detail[0].amount: expected an integer, got a real with a fraction"},
        {creditOutcome<CreditListListEntity>(R"({"rows":[{"busiOrderId":"BO1"}]})"), "rows[0].busiOrderId: expected a list of texts, got a text"},
        {creditOutcome<CreditListListEntity>(R"({"rows":[{"busiOrderId":[1]}]})"), "rows[0].busiOrderId[0]: expected a text, got an integer"},
        {creditOutcome<CreditListListEntity>(R"({"rows":{}})"), "rows: expected a list of objects, got an object"},
        {creditOutcome<CreditRepaymentEntity>(R"({"detail":{"payStatus":3}})"), "detail.payStatus: expected a text, got an integer"},
        // absent: left out; an empty search writes []
        {creditOutcome<SearchShopCreditUserEntity>(R"({"retCode":"00"})"), R"({"retCode":"00","retMsg":null})"},
        {creditOutcome<SearchShopCreditUserEntity>(R"({"detail":[]})"), R"({"detail":[],"retCode":null,"retMsg":null})"},
        {creditOutcome<CreditRepaymentEntity>(R"({"detail":null})"), R"({"retCode":null,"retMsg":null})"},
        {creditOutcome<CreditStatisticsEntity>(R"({"total":0})"), R"({"limit":null,"offset":null,"retCode":null,"retMsg":null,"total":0})"},
        // a bill without orders reads an empty list and writes []
        {creditOutcome<CreditListListEntity>(R"({"rows":[{"creditOrderId":"CO1","busiOrderId":null}]})"),
         R"({"limit":null,"offset":null,"retCode":null,"retMsg":null,"rows":[{"busiOrderId":[],"countryDialCode":null,)"
         R"("creditAmount":null,"creditOrderId":"CO1","creditUserId":null,"creditUserName":null,"mobile":null,)"
         R"("operateTime":null,"remainRepaidAmount":null,"repaymentName":null,"status":null,"type":null,)"
         R"("discountAmount":null,"refundAmount":null,"repayAmount":null}],"total":null})"},
    };
    // EXPECT lets the loop run on after a mismatch, so one run shows all differing rows. The
    // message prints both texts, which is enough to find the row.
    for (const Case &c : cases)
        EXPECT_EQ(c.outcome, c.expected);

    // The repayment dialog's row, built from the debtor detail: the other fields stay empty.
    const CreditUserList row{.creditLimit = QStringLiteral("500000"), .creditLimitUsed = QStringLiteral("120000"),
                             .creditUserId = QStringLiteral("CU1"), .userName = QStringLiteral("赵六")};
    // The four fields set above are written as texts and the other six as null, so an unset field
    // still has its key. Naming fields in braces works because CreditUserList is an aggregate;
    // giving it a constructor would stop this from compiling.
    EXPECT_EQ(row.toJson().dump(),
              R"({"countryDialCode":null,"creditLimit":"500000","creditLimitAvailable":null,"creditLimitUsed":"120000",)"
              R"("creditUserId":"CU1","enableDeleted":null,"mobile":null,"needPassword":null,"needRepayment":null,"userName":"赵六"})");
    // The record is read from JSON and not built by hand, so the phone number takes the way a
    // server reply takes before it reaches the log text.
    auto withPhone = CreditUserList::fromJson(Json::parse(R"({"mobile":"13800001111"})"));
    ASSERT_TRUE(withPhone);
    // The log text must not carry the full phone number. The check forbids the complete run of
    // digits and leaves open what the log shows in its place.
    EXPECT_FALSE(withPhone->toLogString().contains(QStringLiteral("13800001111")));
}
