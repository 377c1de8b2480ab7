// The cart calculation request and its answer: the request bodies (before a login and with a
// coupon), the fixed and always-null keys, the calculated cart as the customer screen sends and
// reads it, and the service fee amount.
#include "pub/entity/base/base_result.h"
#include "pub/entity/cart/cart_record_hooks.h"
#include "pub/entity/cart/request_goods_calculate.h"
#include "pub/entity/cart/return_goods_calculate_entity.h"

#include "pub/entity/golden_reply.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;
using golden_reply::keysOf;

namespace {

// The login source the cart records ask is global state. Each test chooses it through logIn or
// logOut, or leaves it unset, and TearDown puts it back.
class CalculateRecords : public ::testing::Test {
protected:
    // Runs after a failed assertion as well, so a login installed by one test cannot reach the
    // next.
    void TearDown() override { CartRecordHooks::reset(); }

    static void logIn()
    {
        // Installs a function and not a value: the records ask it for the login when they need the
        // ids. The token is set so that a test can show it does not travel with the request.
        CartRecordHooks::instance().loginResponse = [] {
            LoginResponseEntity login;
            login.shopId = QStringLiteral("S1");
            login.merchId = QStringLiteral("M1");
            login.accessToken = QStringLiteral("secret-token");
            return std::optional<LoginResponseEntity>(login);
        };
    }
    static void logOut()
    {
        // The source is there but answers that nobody is logged in, which is a different state
        // from having no source at all.
        CartRecordHooks::instance().loginResponse = [] { return std::optional<LoginResponseEntity>(); };
    }

    // Compares a request body with a stored file and returns the result, so that the caller's
    // EXPECT_TRUE reports its own line.
    static ::testing::AssertionResult matchesGolden(const char *name, const QString &body)
    {
        // The body is parsed and printed again with an indent of two, which makes differences show
        // line by line. The spacing of the body itself is therefore not checked here, only its
        // content.
        const Json parsed = Json::parse(body.toStdString());
        return GoldenFile::compare(QStringLiteral("entity/cart/") + QString::fromLatin1(name),
                                   QString::fromStdString(parsed.dump(2) + "\n"));
    }
};

// One cart line used by both requests and by the dine-in cart: two teas at 1000 each, so 2000 in
// total.
GoodsInfo teaLine()
{
    // Designated initialisers must follow the order in which the fields are declared; a new field
    // has to be put in its place.
    return GoodsInfo({.num = 2,
                      .groupId = QStringLiteral("G1"),
                      .skuId = QStringLiteral("SKU-T1"),
                      .skuName = QStringLiteral("柠檬茶"),
                      .spuId = QStringLiteral("SPU-T1"),
                      .spuType = QStringLiteral("0"),
                      .price = 1000,
                      .isFixedPrice = QStringLiteral("0"),
                      .languageSkuName = QStringLiteral("Lemon tea"),
                      .multiSkuLanguageList = QList{MultiLanguageList{QStringLiteral("en_US"), QStringLiteral("Lemon tea")}},
                      .multiSpuLanguageList = std::nullopt,
                      .itemId = QStringLiteral("31765800000012347")});
}

// What the pay-first cart sends on every change: no order yet, no discount or coupon.
RequestGoodsCalculate cartRequest()
{
    // Empty texts and std::nullopt are not the same here: the texts are set and empty, while the
    // coupon and the discount are absent and leave no key in the body.
    return RequestGoodsCalculate({.actId = QString(),
                                  .countryDialCode = QStringLiteral("86"),
                                  .couponEntity = std::nullopt,
                                  .goodsInfo = QList{teaLine()},
                                  .isUseAuto = QStringLiteral("1"),
                                  .manualWipeAmt = 0,
                                  .manualWipeType = QStringLiteral("0"),
                                  .orderDiscount = std::nullopt,
                                  .peopleNum = 1,
                                  .remark = QString(),
                                  .tableId = QString(),
                                  .tel = QString(),
                                  .useMemberFlag = QStringLiteral("0"),
                                  .wipeType = QStringLiteral("0"),
                                  .seqId = 1765800000123});
}

} // namespace

// Without a login the ids become null and the request is still produced, so a missing login is no
// reason for the writer to fail.
TEST_F(CalculateRecords, ARequestBeforeLoginCarriesNullIdsAndIsStillWritten)
{
    logOut();
    const QString body = requestGoodsCalculateToJson(cartRequest());
    EXPECT_TRUE(matchesGolden("RequestGoodsCalculate.noLogin.expected.json", body));
    const Json json = Json::parse(body.toStdString());
    EXPECT_TRUE(json.at("shopId").is_null());
    EXPECT_TRUE(json.at("merchId").is_null());
    // Keys without a value fall into two groups: these two are left out, and the ones in the loop
    // below are written as null.
    EXPECT_FALSE(json.contains("orderDiscount"));
    EXPECT_FALSE(json.contains("couponEntity"));
    for (const char *key : {"deliveryId", "selfTime", "deliveryFee", "couponCode", "isVariablePrice", "taxRate", "taxAmount"})
        EXPECT_TRUE(json.at(key).is_null()) << key;
    // cartRequest sets none of these three; the record supplies them by itself.
    EXPECT_EQ(json.at("activityType"), "2");
    EXPECT_EQ(json.at("serviceType"), "1");
    EXPECT_EQ(json.at("source"), "2");
}

// The full request, with a login, a coupon and a discount. The golden file pins the content, and
// the checks after it name the rules that a changed file could hide.
TEST_F(CalculateRecords, AnOrderSubmissionWithACouponAndADiscount)
{
    // Comes before the writing, since shopId and merchId are taken from the login and not from the
    // request's constructor.
    logIn();
    OrderDiscount discount;
    discount.discountType = QStringLiteral("8");
    discount.orderRate = 90;
    discount.remark = QStringLiteral("熟客");
    // The member coupon as the coupon list reads it: it travels written by its own record, amounts
    // as integers and its lists in their order.
    const auto coupon = CouponEntity::fromJson(Json::parse(
        R"({"couponEntityId":"CE-1","couponName":"满50减5","couponType":"0001","couponAmount":500,"isThreshold":"1",)"
        R"("lowerThreshold":5000.0,"applicableWeek":["1","5"],"applicableTime":[{"start":"10:00","end":"14:00"}],)"
        R"("used":"1","extraKey":"kept by no record"})"));
    // The request below dereferences the coupon, so a failed read has to stop the test here.
    ASSERT_TRUE(coupon);
    // Unlike cartRequest, this one also fills the optional fields at the end, so their keys carry
    // values.
    RequestGoodsCalculate request({.actId = QStringLiteral("ACT-9"),
                                   .countryDialCode = QStringLiteral("86"),
                                   .couponEntity = *coupon,
                                   .goodsInfo = QList{teaLine()},
                                   .isUseAuto = QStringLiteral("0"),
                                   .manualWipeAmt = 50,
                                   .manualWipeType = QStringLiteral("2"),
                                   .orderDiscount = discount,
                                   .peopleNum = 2,
                                   .remark = QStringLiteral("少冰"),
                                   .tableId = QStringLiteral("T-8"),
                                   .tel = QStringLiteral("13800000000"),
                                   .useMemberFlag = QStringLiteral("1"),
                                   .wipeType = QStringLiteral("0"),
                                   .commissionStaffId = QStringLiteral("ST-1"),
                                   .commissionStaffName = QStringLiteral("小王"),
                                   .dishCode = QStringLiteral("A12"),
                                   .isUpdateInfo = true,
                                   .orderAmt = 2000,
                                   .orderRealAmt = 1750,
                                   .packageFee = 0,
                                   .seqId = 1765800000456,
                                   .serviceFee = 0,
                                   .vipName = QStringLiteral("张三")});
    // Goes through the same function that makes the real body text, not just through toJson.
    const QString body = requestGoodsCalculateToJson(request);
    EXPECT_TRUE(matchesGolden("RequestGoodsCalculate.coupon.expected.json", body));
    const Json json = Json::parse(body.toStdString());
    EXPECT_EQ(json.at("shopId"), "S1");
    EXPECT_EQ(json.at("merchId"), "M1");
    // The ids come from the login record, which also holds the access token; searching the whole
    // body shows that it is under no key at all.
    EXPECT_FALSE(body.contains(QStringLiteral("secret-token")));
    // The nested coupon equals what its own record writes, so extraKey, which no record field
    // takes up, is not passed on.
    EXPECT_EQ(json.at("couponEntity"), coupon->toJson());
    // Read as 5000.0 and written as 5000; comparing the dump shows the notation, whereas comparing
    // numbers would accept both.
    EXPECT_EQ(json.at("couponEntity").at("lowerThreshold").dump(), "5000");
    // Checks names and order together. Both orderDiscount and couponEntity appear here because
    // they are set, unlike in the request before login.
    EXPECT_EQ(keysOf(json),
              (QStringList{"goodsInfo", "remark", "orderDiscount", "shopId", "merchId", "activityType", "tableId", "tel",
                           "peopleNum", "deliveryId", "serviceType", "source", "selfTime", "dishCode", "orderRealAmt",
                           "deliveryFee", "serviceFee", "packageFee", "orderAmt", "seqId", "actId", "isUseAuto",
                           "wipeType", "manualWipeType", "manualWipeAmt", "couponCode", "isUpdateInfo",
                           "countryDialCode", "couponEntity", "vipName", "isVariablePrice", "taxRate", "taxAmount",
                           "commissionStaffId", "commissionStaffName", "useMemberFlag"}));

    // The fixed values cannot be changed by what a reader brings in.
    auto back = RequestGoodsCalculate::fromJson(Json::parse(R"({"activityType":"9","source":"1","serviceType":"5"})"));
    ASSERT_TRUE(back);
    // The reader is given other values for all three keys, yet writing again yields the fixed
    // ones. A record read from a stored request therefore cannot send a different source.
    const Json again = back->toJson();
    EXPECT_EQ(again.at("activityType"), "2");
    EXPECT_EQ(again.at("source"), "2");
    EXPECT_EQ(again.at("serviceType"), "1");
}

// Neither logIn nor logOut is called, so there is no source. The ids come out null as they do when
// logged out, but the lack of a source is logged.
TEST_F(CalculateRecords, AnUnsetLoginSourceSaysSoOnceAndActsLoggedOut)
{
    // Has to exist before the first record is written, or the message would be missed.
    LogCapture capture;
    const Json first = cartRequest().toJson();
    const Json second = cartRequest().toJson();
    EXPECT_TRUE(first.at("shopId").is_null());
    // Both writes are equal, so the message is the only trace of the missing source.
    EXPECT_EQ(first, second);
    // Two writes and one message: a cart is calculated on every change, and a line each time would
    // fill the log.
    EXPECT_EQ(capture.matching(QStringLiteral("cart records: no service for the login record")).size(), 1);
}

TEST_F(CalculateRecords, TheCalculatedCartAsTheCustomerScreenSendsAndReadsIt)
{
    auto reply = BaseResult<ReturnGoodsCalculateEntity>::retFromJson(
        golden_reply::fixture("cart", "ReturnGoodsCalculateEntity.json"));
    // Checks each step in turn, as the detail is optional even when the reply itself was read.
    ASSERT_TRUE(reply && reply->data && reply->data->detail);
    // A reference into reply, which has to stay alive and unchanged for the rest of the test.
    const ReturnGoodsCalculateDetail &detail = *reply->data->detail;
    // This reply holds all the optional parts, so all 16 keys appear, in the order of writing.
    EXPECT_EQ(keysOf(detail.toJson()),
              (QStringList{"goodsList", "discountList", "serviceFeeList", "allStatisticGoods", "activity", "deliveryFee",
                           "orderAmt", "orderDiscountAmt", "orderRealAmt", "packageFee", "seqId", "actId", "serviceFee",
                           "coupon", "taxAmount", "includeTaxAmount"}));
    // Sent through text and parsed again, the way it would travel between two screens, so anything
    // lost in writing shows up below.
    auto shown = ReturnGoodsCalculateDetail::fromJson(Json::parse(detail.toJson().dump()));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->activity->activityId, "ACT-9");
    EXPECT_EQ(shown->activity->activityName, QStringLiteral("周末满减"));
    // The activity's used is an integer while the coupon's is a text, and neither may turn into
    // the other on the way.
    EXPECT_EQ(shown->activity->used, 1);
    EXPECT_EQ(shown->coupon->used, "0");
    EXPECT_EQ(shown->seqId, 1765800000123);
    // Compares the whole trees, which covers the fields not named above.
    EXPECT_EQ(shown->toJson(), detail.toJson());
    // Stops the test on an empty list, which at(0) must not be called on.
    ASSERT_EQ(shown->serviceFeeList->size(), 1);
    EXPECT_EQ(shown->serviceFeeList->at(0).feeAmount(), 600);

    // A dine-in cart in the calculated shape: only what its constructor names.
    AllStatisticGoods totals;
    // Just one of the totals is set; the object being present is enough for its key to be written.
    totals.allOriginalPriceSum = 2000;
    const ReturnGoodsCalculateDetail own({.allStatisticGoods = totals, .goodsList = QList{teaLine()},
                                          .orderRealAmt = 2000, .packageFee = 100});
    const Json ownJson = own.toJson();
    // Of the 16 keys above, 12 remain. The lists and objects that were not set (discountList,
    // serviceFeeList, activity and coupon) leave no key, whereas the unset amounts and ids are
    // still written.
    EXPECT_EQ(keysOf(ownJson), (QStringList{"goodsList", "allStatisticGoods", "deliveryFee", "orderAmt",
                                            "orderDiscountAmt", "orderRealAmt", "packageFee", "seqId", "actId",
                                            "serviceFee", "taxAmount", "includeTaxAmount"}));
    EXPECT_EQ(ownJson.at("orderRealAmt"), 2000);
    EXPECT_EQ(ownJson.at("packageFee"), 100);
    // Never set, so it is null and not 0; a reader can tell an unknown amount from a free order.
    EXPECT_TRUE(ownJson.at("orderAmt").is_null());
}

// Absent and null both read as no list, and an empty list stays an empty list. Code that uses the
// list must therefore check for its presence before its size.
TEST_F(CalculateRecords, ListsOfTheAnswerStayAbsentOrEmptyAsSent)
{
    // The fees field tells no list from a list of size 0, which a plain number could not do.
    struct Case {
        const char *json;
        std::optional<qsizetype> fees; // none: absent
        bool hasDetail;
    };
    const Case cases[] = {
        {R"({"retCode":"00","detail":{"orderRealAmt":100}})", std::nullopt, true},
        {R"({"retCode":"00","detail":{"serviceFeeList":null}})", std::nullopt, true},
        {R"({"retCode":"00","detail":{"serviceFeeList":[]}})", 0, true},
        {R"({"retCode":"00","detail":{"serviceFeeList":[{"num":1,"amt":5,"name":"x"}]}})", 1, true},
        {R"({"retCode":"00","retMsg":"ok"})", std::nullopt, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        auto reply = BaseResult<ReturnGoodsCalculateEntity>::retFromJson(Json::parse(c.json));
        ASSERT_TRUE(reply);
        // The last case has no detail but still yields a record, so data being present does not
        // mean that a cart is in it.
        ASSERT_TRUE(reply->data);
        ASSERT_EQ(bool(reply->data->detail), c.hasDetail);
        // Without a detail there is no list to look at, and the lines below would dereference an
        // empty optional.
        if (!c.hasDetail)
            continue;
        const auto &fees = reply->data->detail->serviceFeeList;
        // Turns the list into an optional count, so that absence and size are compared in one
        // step.
        EXPECT_EQ(fees ? std::optional<qsizetype>(fees->size()) : std::nullopt, c.fees);
        // Writing keeps the distinction: [] is written again, while a list that was null is left
        // out and does not come back as null.
        EXPECT_EQ(reply->data->detail->toJson().contains("serviceFeeList"), c.fees.has_value());
    }

    // Input and expected product for feeAmount, with either factor allowed to be missing.
    struct Fee {
        std::optional<qint64> num;
        std::optional<qint64> amt;
        qint64 amount;
    };
    // The amount is num times amt, so 2 and 300 give 600. If either one is missing the result is
    // 0: an absent num is not taken as 1, and 300 alone does not count.
    const Fee fees[] = {{2, 300, 600}, {1, 300, 300}, {std::nullopt, 300, 0}, {3, std::nullopt, 0}};
    for (const Fee &f : fees) {
        ServiceFee fee;
        fee.num = f.num;
        fee.amt = f.amt;
        EXPECT_EQ(fee.feeAmount(), f.amount);
    }

    // The amounts are integers: a text fails the whole reply with its key path.
    auto bad = BaseResult<ReturnGoodsCalculateEntity>::retFromJson(
        Json::parse(R"({"retCode":"00","detail":{"goodsList":[{"num":1},{"price":"10"}]}})"));
    // One wrong field deep in the cart fails the whole reply, so no partly read cart is handed
    // out.
    ASSERT_FALSE(bad);
    // The index counts from 0. The first line, with only a num, is accepted, so the path points at
    // the second.
    EXPECT_EQ(bad.error().error.toString(), QStringLiteral("detail.goodsList[1].price: expected an integer, got a text"));
}
