// The dine-in checkout's records: the server's bill with its split bills, fees, deposits and
// coupon, the split-bill preview, the payment rows and lists, one payment request and the reply to
// re-opening a settled order.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/order/after_pay_list_entity.h"
#include "pub/entity/order/request_post_order_pay.h"
#include "pub/entity/order/return_preview_order_info_entity.h"

#include <gtest/gtest.h>

using entity::Json;

namespace {

// Reads one record and drops the reason for a failure, so callers must check the result before
// using it. Tests that expect a failed read call fromJson themselves.
template <class T>
std::optional<T> readCheckoutRecord(const char *json)
{
    auto read = T::fromJson(Json::parse(json));
    if (!read)
        return std::nullopt;
    return *read;
}

} // namespace

TEST(CheckoutRecords, TheReplyRecordsAreKnownToTheFactory)
{
    const QStringList names = entity::EntityFactory::rowNames();
    for (const char *name : {"ReturnPreviewOrderInfoEntity", "BillData", "ServiceFeeList", "Coupon",
                             "ReturnPreviewPostOrderBillEntity", "AfterQueryPayListEntity", "PostOrderPayEntity",
                             "ReversePostOrderModel"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    // The payment request is sent and not received as a reply, so it must stay out of the
    // factory's names.
    EXPECT_FALSE(names.contains(QStringLiteral("RequestPostOrderPay")));

    // The bill's own keys stand beside "retCode" and "retMsg" instead of under a "data" key, and
    // the envelope must still deliver them as its data.
    auto bill = entity::BaseResult<ReturnPreviewOrderInfoEntity>::retFromJson(
        Json::parse(R"({"retCode":"00","retMsg":"ok","busiOrderId":"B1","totalAmount":25630})"));
    ASSERT_TRUE(bill);
    EXPECT_EQ(bill->data->totalAmount, 25630);
}

// One table of cases over the bill's reader: what each key gives and what fails.
TEST(CheckoutRecords, TheBillPreviewReadsAsTheServerSendsIt)
{
    // One reply, whether it reads, and what to look at afterwards. Cases that must fail leave
    // check empty.
    struct Case {
        const char *json;
        bool ok;
        std::function<void(const ReturnPreviewOrderInfoEntity &)> check;
    };
    // A fractional guest number is cut, not rounded, so 2.9 gives 2, and null reads like an absent
    // key. A number sent as text fails, and so does a text field sent as a number: "aABillFlag"
    // reads as "1" but not as 1.
    const std::vector<Case> cases = {
        {R"({"guestNum":2.9})", true, [](const auto &b) { EXPECT_EQ(b.guestNum, 2); }},
        {R"({"guestNum":3})", true, [](const auto &b) { EXPECT_EQ(b.guestNum, 3); }},
        {R"({"guestNum":null})", true, [](const auto &b) { EXPECT_FALSE(b.guestNum); }},
        {R"({"guestNum":"3"})", false, {}},
        {R"({"totalAmount":"100"})", false, {}},
        {R"({"aABillFlag":1})", false, {}},
        {R"({})", true,
         [](const auto &b) {
             // Absent lists and amounts stay unset; they do not become an empty list or 0.
             EXPECT_FALSE(b.goodsList);
             EXPECT_FALSE(b.serviceFeeList);
             EXPECT_FALSE(b.tessaryDepositList);
             EXPECT_FALSE(b.totalAmount);
         }},
        {R"({"goodsList":[],"serviceFeeList":[{"amount":600,"itemId":"f1","name":"茶位","num":3,"price":200}]})", true,
         [](const auto &b) {
             // A list sent as [] is present and empty, which keeps it apart from an absent one. A
             // failed ASSERT leaves only this lambda, so the loop still goes on to the next case.
             ASSERT_TRUE(b.goodsList);
             EXPECT_TRUE(b.goodsList->isEmpty());
             ASSERT_EQ(b.serviceFeeList->size(), 1);
             EXPECT_EQ(b.serviceFeeList->at(0).amount, 600);
             EXPECT_EQ(b.serviceFeeList->at(0).num, 3);
         }},
        {R"({"coupon":{"used":"0","msg":"不满足使用门槛"},"activity":{"used":0,"activityId":"A1"}})", true,
         [](const auto &b) {
             // The same key has two types: "used" is a text in the coupon and a number in the
             // activity. Giving both records one shared field type would fail one of these reads.
             EXPECT_EQ(b.coupon->used, "0");
             EXPECT_EQ(b.coupon->msg, QStringLiteral("不满足使用门槛"));
             EXPECT_EQ(b.activity->used, 0);
         }},
        {R"({"aABillFlag":"1","billModelList":[{"billId":"b1","goodsList":[{"skuName":"鱼","num":1}]},{"billId":"b2"}],
             "allocatedBill":{"billId":"b0","linkGoodsItemList":["i1"]}})", true,
         [](const auto &b) {
             ASSERT_EQ(b.billModelList->size(), 2);
             EXPECT_EQ(b.billModelList->at(0).goodsList->size(), 1);
             // An absent item list is an empty list, not none.
             ASSERT_TRUE(b.billModelList->at(1).linkGoodsItemList);
             EXPECT_TRUE(b.billModelList->at(1).linkGoodsItemList->isEmpty());
             // In the same bill the goods list has no such default and stays unset when its key is
             // absent, so code walking the goods has to check it first.
             EXPECT_FALSE(b.billModelList->at(1).goodsList);
             EXPECT_EQ(b.allocatedBill->linkGoodsItemList, QStringList{QStringLiteral("i1")});
         }},
        {R"({"tessaryDepositList":[{"depositId":"d1","remainAmount":5000,"createTime":1700000000000}]})", true,
         [](const auto &b) {
             ASSERT_EQ(b.tessaryDepositList->size(), 1);
             EXPECT_EQ(b.tessaryDepositList->at(0).remainAmount, 5000);
             // An absent deduction stays unset, which lets a caller tell "not stated" from a
             // deduction of 0.
             EXPECT_FALSE(b.tessaryDepositList->at(0).deductedAmount);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        const auto read = ReturnPreviewOrderInfoEntity::fromJson(Json::parse(c.json));
        // A mismatch here ends the whole test, and the trace above names the reply that caused it.
        ASSERT_EQ(bool(read), c.ok);
        // Calling an empty std::function throws, so the check is run only where a case provides
        // one.
        if (read && c.check)
            c.check(*read);
    }
}

TEST(CheckoutRecords, TheBillIsWrittenWithNullsButWithoutEmptyNestedRecords)
{
    const auto bill = readCheckoutRecord<ReturnPreviewOrderInfoEntity>(
        R"({"busiOrderId":"B1","guestNum":2.9,"goodsList":[{"skuName":"米饭","num":2}],"remark":"少辣"})");
    ASSERT_TRUE(bill);
    const Json out = bill->toJson();
    // The fraction was cut when reading, so 2.9 is written back as 2 and the original value is
    // gone.
    EXPECT_EQ(out["guestNum"], 2);
    // Two rules for unset fields meet here: a plain value such as the total is written as null,
    // while a nested record or list is left out entirely.
    EXPECT_TRUE(out["totalAmount"].is_null());
    EXPECT_FALSE(out.contains("coupon"));
    EXPECT_FALSE(out.contains("billModelList"));
    EXPECT_EQ(out["goodsList"].size(), 1u);
    // Null and left-out keys both read back as unset, so a second pass through the reader and
    // writer has to give the same JSON.
    const auto again = ReturnPreviewOrderInfoEntity::fromJson(out);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->toJson(), out);

    const auto split = readCheckoutRecord<ReturnPreviewPostOrderBillEntity>(
        R"({"aABillFlag":"1","orderBillList":[{"billId":"b1"}],"busiOrderId":"B1","retMsg":"ok","retCode":"00"})");
    ASSERT_TRUE(split);
    const Json splitOut = split->toJson();
    std::vector<std::string> keys;
    // The keys are collected in the order they are written and compared as a vector, so a changed
    // order fails too. The reply put "aABillFlag" first and "retCode" last; the record writes the
    // reply keys first and the flag last, whatever order came in.
    for (const auto &[key, value] : splitOut.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"retCode", "retMsg", "busiOrderId", "orderBillList", "aABillFlag"}));
}

TEST(CheckoutRecords, APaymentRowReadsItsPointsButNeverWritesThem)
{
    // The row carries points and a voucher type but no terminal reference, to show which of them
    // survive being written.
    const auto row = readCheckoutRecord<PayRowsInfo>(
        R"({"amount":1000,"payId":"p1","payStatus":"1","score":100,"couponType":"9","showMemberPayDetail":false})");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->score, 100);
    EXPECT_TRUE(row->isVoucher());
    const Json out = row->toJson();
    EXPECT_FALSE(out.contains("score"));
    EXPECT_FALSE(out.contains("emsPayInfo"));
    EXPECT_TRUE(out["orderPayId"].is_null());

    // copyWith replaces the payment status and keeps the rest. The points must come along from
    // memory, because a copy made through JSON would lose them.
    const PayRowsInfo paid = row->copyWith(QStringLiteral("2"));
    EXPECT_EQ(paid.payStatus, "2");
    EXPECT_EQ(paid.score, 100);
    EXPECT_EQ(paid.amount, 1000);

    // Every key but the points and the terminal reference, in this order, empty ones as null.
    std::vector<std::string> keys;
    for (const auto &[key, value] : out.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "amount", "busiOrderId", "createTime", "discountAmount", "merchId", "orderId", "orderPayId",
                        "payAmount", "payId", "payTime", "payType", "paymentName", "paymentNameId", "refundAmount",
                        "requestPayId", "shopId", "shopName", "status", "type", "updateTime", "paySurplus",
                        "showMemberPayDetail", "payStatus", "couponType", "depositId", "verificationRecordId"}));

    // A card-terminal payment built on the device by name: its reference stays in memory, goes
    // with the copy and never into JSON; a reference in a reply is not read.
    const PayRowsInfo terminal{.amount = 2500,
                               .payStatus = QStringLiteral("1"),
                               .emsPayInfo = EmsPayInfo{QStringLiteral("SRN-1"), QStringLiteral("T-7")}};
    // The reference has to be copied in memory for the same reason as the points: the JSON has no
    // key to bring it back.
    const PayRowsInfo done = terminal.copyWith(QStringLiteral("2"));
    EXPECT_EQ(done.payStatus, "2");
    EXPECT_EQ(done.amount, 2500);
    ASSERT_TRUE(done.emsPayInfo);
    EXPECT_EQ(done.emsPayInfo->sysRefNo, "SRN-1");
    EXPECT_EQ(done.emsPayInfo->traceNo, "T-7");
    // A field never set on the source stays unset in the copy and is not turned into an empty
    // text.
    EXPECT_FALSE(done.paymentName);
    EXPECT_FALSE(done.toJson().contains("emsPayInfo"));
    // The same payment without a reference must give identical JSON, so nothing of the reference
    // leaks into another key. Designated initializers need PayRowsInfo to remain an aggregate with
    // amount declared before payStatus; adding a constructor or swapping the two would stop this
    // from compiling.
    const PayRowsInfo plain{.amount = 2500, .payStatus = QStringLiteral("2")};
    EXPECT_EQ(done.toJson(), plain.toJson());
    // An unread key is ignored and does not fail the row, so the reply still reads and the
    // reference is simply unset.
    const auto replied = PayRowsInfo::fromJson(Json::parse(R"({"payId":"p9","emsPayInfo":{"sysRefNo":"X"}})"));
    ASSERT_TRUE(replied);
    EXPECT_FALSE(replied->emsPayInfo);

    struct VoucherCase {
        std::optional<QString> couponType;
        bool voucher;
    };
    // Only the types "1" and "9" of those tried count as vouchers. An unset type and a present but
    // null text are separate cases, and both must give false.
    for (const VoucherCase &c : std::vector<VoucherCase>{{std::nullopt, false}, {QString(), false},
                                                         {QStringLiteral("1"), true}, {QStringLiteral("9"), true},
                                                         {QStringLiteral("2"), false}}) {
        PayRowsInfo r;
        r.couponType = c.couponType;
        EXPECT_EQ(r.isVoucher(), c.voucher) << c.couponType.value_or(QStringLiteral("<none>")).toStdString();
    }

    // A text field that holds a number fails the row.
    EXPECT_FALSE(PayRowsInfo::fromJson(Json::parse(R"({"payType":1})")));
}

TEST(CheckoutRecords, PayListsAndPaymentAnswers)
{
    // A reply without lists is still a valid answer: both lists are unset, and "payList" is left
    // out when written rather than sent as null or [].
    const auto empty = readCheckoutRecord<AfterQueryPayListEntity>(R"({"retCode":"00","retMsg":"ok"})");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->payList);
    EXPECT_FALSE(empty->billPayList);
    const Json emptyOut = empty->toJson();
    EXPECT_FALSE(emptyOut.contains("payList"));
    EXPECT_EQ(emptyOut["retCode"], "00");

    // Payments can stand directly in the reply and also under each split bill, and the two levels
    // are kept apart: p1 belongs to the order's list, p2 to bill b1.
    const auto lists = readCheckoutRecord<AfterQueryPayListEntity>(
        R"({"payList":[{"payId":"p1","amount":500,"payStatus":"2"}],
            "billPayList":[{"billId":"b1","billName":"账单1","payList":[{"payId":"p2"}]},{"billId":"b2"}]})");
    ASSERT_TRUE(lists);
    ASSERT_EQ(lists->payList->size(), 1);
    ASSERT_EQ(lists->billPayList->size(), 2);
    EXPECT_EQ(lists->billPayList->at(0).payList->at(0).payId, "p2");
    // A split bill without payments has no list at all, so its list must be checked before it is
    // walked. Written alone, the bill shows the same two rules: its unset name is null, its unset
    // list is left out.
    EXPECT_FALSE(lists->billPayList->at(1).payList);
    const Json bill2 = lists->billPayList->at(1).toJson();
    EXPECT_TRUE(bill2["billName"].is_null());
    EXPECT_FALSE(bill2.contains("payList"));

    // A null payment answer reads like an absent one and disappears on writing, so the null is not
    // passed on.
    const auto none = readCheckoutRecord<PostOrderPayEntity>(R"({"payResponse":null,"retCode":"00"})");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->payResponse);
    EXPECT_FALSE(none->toJson().contains("payResponse"));
    // The answer reads without "retCode" or "retMsg"; neither is required by the reader.
    const auto answer = readCheckoutRecord<PostOrderPayEntity>(R"({"payResponse":{"payStatus":"1","orderPayId":"op1"}})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->payResponse->orderPayId, "op1");
}

TEST(CheckoutRecords, AReOpenedOrderCutsItsGuestsAndWritesEveryKey)
{
    // An empty guests value means that the guest number must stay unset, not become 0.
    struct Case {
        const char *json;
        std::optional<qint64> guests;
    };
    // As in the bill, the guest number is cut toward zero, so 3.7 gives 3.
    for (const Case &c : std::vector<Case>{{R"({"guestNum":3.7})", 3}, {R"({"guestNum":4})", 4}, {R"({})", std::nullopt}}) {
        const auto model = readCheckoutRecord<ReversePostOrderModel>(c.json);
        ASSERT_TRUE(model) << c.json;
        EXPECT_EQ(model->guestNum, c.guests) << c.json;
    }
    // Only two keys are given, yet all seven must be written, since this record leaves none of its
    // unset fields out. The order is fixed with the reply keys first.
    const auto model = readCheckoutRecord<ReversePostOrderModel>(R"({"busiOrderId":"B9","codeDesc":"C12"})");
    const Json modelOut = model->toJson();
    std::vector<std::string> keys;
    for (const auto &[key, value] : modelOut.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"retCode", "retMsg", "busiOrderId", "tableId", "areaId", "codeDesc",
                                              "guestNum"}));
    // The table id is a text, so a bare number fails the read instead of being turned into "12".
    EXPECT_FALSE(ReversePostOrderModel::fromJson(Json::parse(R"({"tableId":12})")));
}

TEST(CheckoutRecords, APaymentRequestSendsEveryKeyAndNeverLogsItsSecrets)
{
    // Only some of the fields are filled in, so that the body shows what becomes of the ones left
    // unset.
    RequestPostOrderPay request;
    request.busiOrderId = QStringLiteral("B1");
    request.merchId = QStringLiteral("M1");
    request.shopId = QStringLiteral("S1");
    request.authCode = QStringLiteral("134567890123456789");
    request.cashierType = QStringLiteral("2");
    request.amount = 25630;
    request.token = QStringLiteral("tok-secret");
    // The body is made as text, so it is parsed again to look at single values. Parsing keeps the
    // key order, which is compared below along with the names.
    const Json body = Json::parse(requestPostOrderPayToJson(request).toStdString());
    std::vector<std::string> keys;
    for (const auto &[key, value] : body.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "busiOrderId", "merchId", "shopId", "payType", "authCode", "cashierType", "amount", "tel",
                        "paymentName", "paymentNameId", "requestPayId", "couponNum", "itemIdList", "couponCodeList",
                        "couponInfo", "totalAmount", "source", "couponCode", "couponType", "originPrice",
                        "countryDialCode", "couponEntity", "creditUserId", "token", "billId", "score"}));
    // The source was not set above, yet it is sent as "2": the request fills it in by itself.
    EXPECT_EQ(body["source"], "2");
    EXPECT_EQ(body["amount"], 25630);
    // Unset values and lists alike are sent as null here, unlike the reply records, which leave
    // unset lists out. The points also have a key in the request, though a payment row never
    // writes them.
    for (const char *key : {"payType", "tel", "countryDialCode", "couponEntity", "itemIdList", "billId", "score"})
        EXPECT_TRUE(body[key].is_null()) << key;

    // The log text is built apart from the body: the payment code and token must be sent but not
    // appear in the log, while the order id stays readable so that an entry can be matched to its
    // order. A new secret field needs the same treatment in toLogString.
    const QString logged = request.toLogString();
    EXPECT_FALSE(logged.contains(QStringLiteral("134567890123456789")));
    EXPECT_FALSE(logged.contains(QStringLiteral("tok-secret")));
    EXPECT_TRUE(logged.contains(QStringLiteral("B1")));
}
