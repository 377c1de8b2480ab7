// The pay-first payment request, the voucher preparation request and answer, and the verified
// voucher record: request bodies as the server receives them, secrets kept out of the log form.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/cart/cart_record_hooks.h"
#include "pub/entity/coupon/coupon_prepare_entity.h"
#include "pub/entity/coupon/coupon_record.h"
#include "pub/entity/request/request_coupon_prepare_entity.h"
#include "pub/entity/request/request_first_pay.h"

#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;
using golden_reply::keysOf;

namespace {

class FirstPayRecords : public ::testing::Test {
protected:
    void SetUp() override { setLogin(true); }
    void TearDown() override { CartRecordHooks::reset(); }

    static void setLogin(bool loggedIn)
    {
        CartRecordHooks::instance().loginResponse = [loggedIn] {
            if (!loggedIn)
                return std::optional<LoginResponseEntity>();
            LoginResponseEntity login;
            login.shopId = QStringLiteral("S1");
            login.merchId = QStringLiteral("M1");
            return std::optional<LoginResponseEntity>(login);
        };
    }

    static ::testing::AssertionResult matchesGolden(const char *name, const QString &body)
    {
        const Json parsed = Json::parse(body.toStdString());
        return GoldenFile::compare(QStringLiteral("entity/request/") + QString::fromLatin1(name),
                                   QString::fromStdString(parsed.dump(2) + "\n"));
    }
};

const char *kPreparedVoucher = R"({
    "dealId": "DEAL-1", "originPrice": 5000, "title": "双人套餐券", "count": 2, "minConsume": 0,
    "salePrice": 3990, "couponBuyPrice": 3990, "couponCode": "8123456789012", "type": "1", "couponId": "CP-1",
    "skuIdList": ["SKU-SET-1"], "couponCodeList": ["8123456789012", "8123456789013"], "ksOrderId": "KS-1",
    "deductionPrice": 5000, "chnOpenId": "OPEN-1", "unknownKey": 1})";

CouponPrepareDetail preparedVoucher()
{
    auto r = CouponPrepareDetail::fromJson(Json::parse(kPreparedVoucher));
    EXPECT_TRUE(r);
    return r ? *r : CouponPrepareDetail();
}

} // namespace

TEST_F(FirstPayRecords, AScanPaymentCarriesTheTrimmedCodeAndNoVoucher)
{
    const RequestFirstPay request({.amount = 1800,
                                   .busiOrderId = QStringLiteral("BO-1"),
                                   .cashierType = QStringLiteral("2"),
                                   .countryDialCode = QStringLiteral("86"),
                                   .payType = std::nullopt,
                                   .paymentName = QStringLiteral("扫码支付"),
                                   .paymentNameId = QStringLiteral("PM-2"),
                                   .requestPayId = QStringLiteral("C117658000001234567"),
                                   .tel = QString(),
                                   .authCode = QStringLiteral(" 134567890123456789\n"),
                                   .discountAmt = 200});
    const QString body = requestFirstPayToJson(request);
    EXPECT_TRUE(matchesGolden("RequestFirstPay.scan.expected.json", body));
    const Json json = Json::parse(body.toStdString());
    EXPECT_TRUE(json.at("payType").is_null());
    EXPECT_EQ(json.at("isMini"), "0");
    EXPECT_TRUE(json.at("extendedInfo").is_null());
    EXPECT_FALSE(json.contains("couponInfo"));
    EXPECT_EQ(json.at("authCode"), "134567890123456789");
    EXPECT_EQ(json.at("merchId"), "M1");

    // The log form hides the customer's code and the credit token.
    RequestFirstPay credit = request;
    credit.token = QStringLiteral("tok-credit");
    const QString logged = credit.toLogString();
    EXPECT_FALSE(logged.contains(QStringLiteral("134567890123456789")));
    EXPECT_FALSE(logged.contains(QStringLiteral("tok-credit")));
    EXPECT_TRUE(logged.contains(QStringLiteral("authCode: ***")));
    EXPECT_TRUE(logged.contains(QStringLiteral("token: ***")));
}

TEST_F(FirstPayRecords, AVoucherPaymentNestsThePreparedVoucher)
{
    const RequestFirstPay request({.amount = 5000,
                                   .busiOrderId = QStringLiteral("BO-1"),
                                   .cashierType = QStringLiteral("5"),
                                   .countryDialCode = QStringLiteral("86"),
                                   .payType = QStringLiteral("5"),
                                   .paymentName = QStringLiteral("美团券"),
                                   .paymentNameId = QStringLiteral("PM-5"),
                                   .requestPayId = QStringLiteral("C117658000001235001"),
                                   .tel = QStringLiteral("13800000000"),
                                   .couponInfo = preparedVoucher(),
                                   .couponNum = 1,
                                   .discountAmt = 0,
                                   .itemIdList = QStringList{"71765800000012345"}});
    const QString body = requestFirstPayToJson(request);
    EXPECT_TRUE(matchesGolden("RequestFirstPay.voucher.expected.json", body));
    const Json json = Json::parse(body.toStdString());
    EXPECT_EQ(keysOf(json), (QStringList{"busiOrderId", "merchId", "shopId", "payType", "authCode", "cashierType",
                                         "amount", "discountAmt", "tel", "isMini", "paymentName", "paymentNameId",
                                         "requestPayId", "couponNum", "itemIdList", "countryDialCode", "couponInfo",
                                         "creditUserId", "token", "extendedInfo", "score"}));
    EXPECT_EQ(keysOf(json.at("couponInfo")),
              (QStringList{"dealId", "originPrice", "title", "count", "minConsume", "salePrice", "couponBuyPrice",
                           "couponCode", "type", "couponId", "skuIdList", "couponCodeList", "ksOrderId", "chnOpenId",
                           "deductionPrice"}));
}

TEST_F(FirstPayRecords, TheVoucherPreparationTakesTheLoginWhenItsBodyIsMade)
{
    setLogin(false);
    const RequestCouponPrepareEntity request(QStringLiteral("8123456789012"), QStringList{"SKU-1", ""},
                                             QStringLiteral("1"));
    const QString body = requestCouponPrepareEntityToJson(request);
    EXPECT_TRUE(matchesGolden("RequestCouponPrepareEntity.noLogin.expected.json", body));
    EXPECT_EQ(body, QStringLiteral(R"({"couponCode":"8123456789012","skuIdList":["SKU-1",""],"source":"1",)"
                                   R"("shopId":null,"merchId":null})"));
    setLogin(true);
    EXPECT_EQ(request.toJson().at("shopId"), "S1") << "the same request, written after the login";
    EXPECT_EQ(request.toJson().at("merchId"), "M1");
    EXPECT_FALSE(request.toLogString().contains(QStringLiteral("8123456789012")));
}

TEST_F(FirstPayRecords, ThePreparedVoucherReply)
{
    auto reply = BaseResult<CouponPrepareEntity>::retFromJson(
        Json::parse(std::string(R"({"retCode":"00","retMsg":"ok","detail":)") + kPreparedVoucher + "}"));
    ASSERT_TRUE(reply && reply->data && reply->data->detail);
    EXPECT_EQ(reply->data->detail->couponCodeList->size(), 2);
    EXPECT_EQ(reply->data->detail->toJson(), preparedVoucher().toJson());
    EXPECT_TRUE(entity::EntityFactory::rowNames().contains(QStringLiteral("CouponPrepareEntity")));

    // Without a detail there is nothing to do; without lists no cart line matches.
    auto empty = BaseResult<CouponPrepareEntity>::retFromJson(Json::parse(R"({"retCode":"00"})"));
    ASSERT_TRUE(empty && empty->data);
    EXPECT_FALSE(empty->data->detail);
    auto bare = CouponPrepareDetail::fromJson(Json::parse(R"({"couponCode":"X"})"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->skuIdList, QStringList());
    EXPECT_EQ(bare->couponCodeList, QStringList());
    EXPECT_EQ(golden_reply::readFailure<CouponPrepareDetail>(R"({"originPrice":"50"})"),
              "originPrice: expected an integer, got a text");
    EXPECT_EQ(golden_reply::readFailure<CouponPrepareDetail>(R"({"type":0})"), "type: expected a text, got an integer");
}

TEST_F(FirstPayRecords, TheVerifiedVoucherRecordAndItsLogText)
{
    const CouponRecord record(QStringLiteral("BO-1"), QStringLiteral("GD-1"), QStringLiteral("VR-1"), 500, 1,
                              QStringLiteral("抖音券"), QStringLiteral("PM-6"), QStringLiteral("T-8"));
    EXPECT_EQ(record.toString(), QStringLiteral("CouponRecord{busiOrderId: BO-1, goodsId: GD-1, verificationRecordId: "
                                                "VR-1, amount: 500, paymentName: 抖音券, paymentNameId: PM-6}"));
    EXPECT_EQ(record.toJson().dump(),
              R"({"busiOrderId":"BO-1","goodsId":"GD-1","verificationRecordId":"VR-1","amount":500,"couponNum":1,)"
              R"("paymentName":"抖音券","paymentNameId":"PM-6","tableId":"T-8"})");
    auto back = CouponRecord::fromJson(record.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->tableId, "T-8");
}
