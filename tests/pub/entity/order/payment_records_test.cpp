// The payment, pay-status and order-creation replies: recorded replies through the envelope, the
// card-terminal reference numbers and the number rules of the paging values.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/order/create_order_entity.h"
#include "pub/entity/order/payment_entity.h"
#include "pub/entity/order/query_pay_status_entity.h"

#include "pub/entity/golden_reply.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;
using golden_reply::readFailure;

namespace {

template <class T>
void paymentRoundTrip(const char *typeName) { golden_reply::roundTrip<T>("order", typeName); }

// Reads a detail record and reports a failed read without stopping the test. The fatal ASSERT
// macros need a function returning void, so this uses EXPECT and hands back an empty record on
// failure; the caller's own checks then still run.
PaymentDetail readDetail(const std::string &json)
{
    auto r = PaymentDetail::fromJson(Json::parse(json));
    EXPECT_TRUE(r) << (r ? std::string() : r.error().toString().toStdString());
    return r ? *r : PaymentDetail();
}

} // namespace

TEST(PaymentRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    paymentRoundTrip<PaymentEntity>("PaymentEntity");
    paymentRoundTrip<QueryPayStatusEntity>("QueryPayStatusEntity");
    paymentRoundTrip<CreateOrderEntity>("CreateOrderEntity");
    paymentRoundTrip<ConfirmOrderEntity>("ConfirmOrderEntity");
    paymentRoundTrip<PayEntity>("PayEntity");
    paymentRoundTrip<AddCashierOrderEntity>("AddCashierOrderEntity");

    const QStringList names = entity::EntityFactory::rowNames();
    for (const char *name : {"PaymentEntity", "QueryPayStatusEntity", "CreateOrderEntity", "ConfirmOrderEntity",
                             "PayEntity", "AddCashierOrderEntity"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    // The records nested inside a reply are not listed; only the reply types checked above are
    // expected by name.
    EXPECT_FALSE(names.contains(QStringLiteral("PaymentDetail")));
    EXPECT_FALSE(names.contains(QStringLiteral("EmsPayInfo")));
}

TEST(PaymentRecords, ACardTerminalPaymentCarriesItsReferenceNumbersButDoesNotWriteThem)
{
    auto reply = BaseResult<PaymentEntity>::retFromJson(golden_reply::fixture("order", "PaymentEntity.json"));
    ASSERT_TRUE(reply);
    const PaymentDetail &detail = *reply->data->detail;
    // The fixture's object is encoded twice.
    ASSERT_TRUE(detail.emsPayInfo);
    EXPECT_EQ(detail.emsPayInfo->sysRefNo, "REF123");
    EXPECT_EQ(detail.emsPayInfo->traceNo, "000456");
    // The limit of this reply is a variant, and std::get throws if it holds another alternative,
    // so this also proves that 10.5 was kept as a real.
    EXPECT_EQ(std::get<double>(*reply->data->limit), 10.5);

    // Writing drops the terminal's data, so a record that has gone through toJson and back no
    // longer has the reference numbers, while the amounts survive. Code that needs the numbers has
    // to take them from the record read from the reply.
    const Json written = detail.toJson();
    EXPECT_FALSE(written.contains("extendedInfo"));
    EXPECT_FALSE(written.contains("emsPayInfo"));
    auto back = PaymentDetail::fromJson(written);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->emsPayInfo);
    EXPECT_EQ(back->payAmount, 5800);
    EXPECT_EQ(back->discountAmount, 100);
}

TEST(PaymentRecords, ExtendedInformationOfTheTerminal)
{
    struct Case {
        const char *payType;
        Json extendedInfo;
        bool attached;
        const char *sysRefNo; // null: empty
        const char *traceNo;
        bool logged;
    };
    // The object as a text, encoded once. Json(once).dump() in the second row quotes and escapes
    // that text again, so the reader has to decode twice before it reaches the object; both rows
    // must give R1 and T1.
    const std::string once = R"({"sysRefNo":"R1","traceNo":"T1"})";
    // With pay type "g", any text given here attaches a record, even an unreadable one, which
    // leaves the numbers empty and logs the fault. The same good text under "c" attaches nothing
    // and logs nothing, and a null attaches nothing even under "g".
    const Case cases[] = {
        {"g", once, true, "R1", "T1", false},
        {"g", Json(once).dump(), true, "R1", "T1", false},
        {"g", "not json", true, nullptr, nullptr, true},
        {"g", "[1, 2]", true, nullptr, nullptr, true},
        // Read up to the fault: the first number stays.
        {"g", R"({"sysRefNo":"R1","traceNo":7})", true, "R1", nullptr, true},
        {"g", R"({"traceNo":"T1"})", true, nullptr, "T1", false},
        {"c", once, false, nullptr, nullptr, false},
        {"g", nullptr, false, nullptr, nullptr, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.payType) + " " + c.extendedInfo.dump());
        // Made anew for each row and before the read, so the count below covers the lines of this
        // row's read.
        LogCapture capture;
        Json json = {{"payType", c.payType}, {"payStatus", "2"}};
        json["extendedInfo"] = c.extendedInfo;
        const PaymentDetail detail = readDetail(json.dump());
        ASSERT_EQ(bool(detail.emsPayInfo), c.attached);
        if (detail.emsPayInfo) {
            // The null pointer is turned into nullopt by hand: a QString built from it would be a
            // set but empty text, and would not equal an unset field.
            EXPECT_EQ(detail.emsPayInfo->sysRefNo, c.sysRefNo ? std::optional<QString>(c.sysRefNo) : std::nullopt);
            EXPECT_EQ(detail.emsPayInfo->traceNo, c.traceNo ? std::optional<QString>(c.traceNo) : std::nullopt);
        }
        // A fault in the terminal's text costs exactly one log line and does not fail the read of
        // the payment.
        const QStringList lines = capture.matching(QStringLiteral("EmsPayInfo.fromJson:"));
        EXPECT_EQ(lines.size(), c.logged ? 1 : 0) << capture.lines().join('\n').toStdString();
    }
}

TEST(PaymentRecords, WrongTypesFailTheWholeReply)
{
    struct Case {
        const char *json;
        const char *outcome;
    };
    // Each outcome is the path and reason of the failure, or "read" when the reply was accepted.
    // The last row shows that the payment reply's paging values may be a fraction, a whole real or
    // an integer.
    const Case cases[] = {
        // "extendedInfo" must be a text whatever the pay type.
        {R"({"detail": {"payType": "c", "extendedInfo": {"sysRefNo": "R1"}}})", "detail.extendedInfo: expected a text"},
        {R"({"detail": {"payType": "g", "extendedInfo": 5}})", "detail.extendedInfo: expected a text"},
        {R"({"detail": {"payStatus": 2}})", "detail.payStatus: expected a text, got an integer"},
        {R"({"detail": {"amount": "5900"}})", "detail.amount: expected an integer, got a text"},
        {R"({"detail": "x"})", "detail: expected an object, got a text"},
        {R"({"limit": 10.5, "total": 1.0, "offset": 0})", "read"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(readFailure<PaymentEntity>(c.json), c.outcome);
    }
    // The pay-status reply's paging values are integers: a fraction fails, a whole real reads.
    EXPECT_EQ(readFailure<QueryPayStatusEntity>(R"({"limit": 10.5})"),
              "limit: expected an integer, got a real with a fraction");
    EXPECT_EQ(readFailure<QueryPayStatusEntity>(R"({"limit": 10.0, "detail": {"payStatus": "7"}})"), "read");
    EXPECT_EQ(readFailure<QueryPayStatusEntity>(R"({"detail": {"payId": 1}})"),
              "detail.payId: expected a text, got an integer");
    // The key "detail" has a different type in each of these two replies: an integer when
    // confirming an order, a text when creating one. A value that suits one fails in the other.
    EXPECT_EQ(readFailure<ConfirmOrderEntity>(R"({"detail": "1"})"), "detail: expected an integer, got a text");
    EXPECT_EQ(readFailure<CreateOrderEntity>(R"({"detail": 1})"), "detail: expected a text, got an integer");
}

TEST(PaymentRecords, AFailedReplyKeepsTheServersCode)
{
    // The "extendedInfo" object would be a type error in a successful reply, as the rows above
    // show. Here the failure code decides first, so the caller gets the server's code and message
    // instead of a complaint about the detail.
    auto r = BaseResult<PaymentEntity>::retFromJson(
        Json::parse(R"({"retCode": "NEB7003", "retMsg": "支付失败", "detail": {"extendedInfo": {}}})"));
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().isServerFailure());
    EXPECT_EQ(r.error().retCode, "NEB7003");
    EXPECT_EQ(r.error().retMsg, "支付失败");

    auto ok = BaseResult<PaymentEntity>::retFromJson(Json::parse(R"({"retCode": "00", "detail": {}})"));
    // The checks run from left to right, so each pointer-like value is tested before the next one
    // is reached through it.
    ASSERT_TRUE(ok && ok->data && ok->data->detail);
    // No state: the paying screen treats it as failed.
    EXPECT_FALSE(ok->data->detail->payStatus);
    // An empty detail still writes its keys, as null, and discountAmount comes last. The two
    // terminal keys do not appear even as null.
    EXPECT_EQ(ok->data->toJson().dump(),
              R"({"detail":{"amount":null,"busiOrderId":null,"orderId":null,"orderStatus":null,"payAmount":null,)"
              R"("payId":null,"payStatus":null,"payType":null,"paymentNameId":null,"discountAmount":null},)"
              R"("limit":null,"offset":null,"retCode":"00","retMsg":null,"total":null})");
}
