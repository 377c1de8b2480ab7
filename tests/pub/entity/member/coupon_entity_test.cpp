// Member coupons and the coupon pre-check: how absent lists read and write, the short
// constructor's placeholder, the pre-check reply through the record factory and the request body.
#include "golden_file.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/member/coupon_entity.h"
#include "pub/entity/member/request_coupon_pre_check.h"

#include <gtest/gtest.h>

using entity::Json;

namespace {

// Shared by the full round trip and the request body test, so a change here alters the text
// compared with two golden files. It holds 24 keys: the 21 that a coupon always writes in these
// tests, plus the three object lists "applicableTime", "applicableGoodsLinkId" and
// "applicableShopList".
Json couponEntityFull()
{
    return Json::parse(R"({
        "applicableChannel": ["1", "2"],
        "applicableGoodsLinkId": [{"skuName": "拿铁", "price": 2800, "skuId": "K1", "groupName": null, "groupId": "G1"},
                                  {"groupName": "饮品", "groupId": "G2"}],
        "applicableGoodsLinkType": "1",
        "applicableGoodsRange": "1",
        "applicableTime": [{"start": "10:00", "end": "14:00"}],
        "applicableWeek": ["1", "7"],
        "couponAmount": 500,
        "couponBindSkuId": null,
        "couponBindSkuName": null,
        "couponCode": "C-001",
        "couponEntityId": "CE1",
        "couponName": "满50减5",
        "couponType": "0001",
        "effectiveTimeEnd": "2026-12-31 23:59:59",
        "effectiveTimeStart": "2026-12-01 00:00:00",
        "isThreshold": "1",
        "lowerThreshold": 5000,
        "merchId": "M1",
        "shopId": "S1",
        "status": "1",
        "used": "1",
        "msgCode": null,
        "msg": null,
        "applicableShopList": [{"shopId": "S1", "shopName": "一号店"}]
    })");
}

::testing::AssertionResult couponGolden(const char *name, const Json &value)
{
    // Compares the indented dump plus a final newline as text, so a changed key order or a null in
    // place of a missing key shows up as a difference, which comparing parsed values could hide.
    return GoldenFile::compare(QStringLiteral("entity/member/") + QString::fromLatin1(name),
                               QString::fromStdString(value.dump(2) + "\n"));
}

} // namespace

TEST(CouponEntityRecords, aFullCouponRoundTripsInKeyOrder)
{
    const auto coupon = CouponEntity::fromJson(couponEntityFull());
    ASSERT_TRUE(coupon.has_value());
    EXPECT_TRUE(coupon->isCashCoupon());
    EXPECT_TRUE(coupon->hasThreshold());
    EXPECT_EQ(coupon->lowerThreshold, 5000);
    // Stops the test here if an entry was lost, before at(0) and at(1) index into a shorter list.
    ASSERT_EQ(coupon->applicableGoodsLinkId->size(), 2);
    // Both entries carry a "groupId", so that key alone cannot decide isGroup(). The first also
    // names a sku and has a null "groupName"; the second has a "groupName" and no sku.
    EXPECT_FALSE(coupon->applicableGoodsLinkId->at(0).isGroup());
    EXPECT_TRUE(coupon->applicableGoodsLinkId->at(1).isGroup());
    EXPECT_TRUE(couponGolden("CouponEntity.full.expected.json", coupon->toJson()));
}

TEST(CouponEntityRecords, absentListsReadAsEmptyAndObjectListsStayOut)
{
    // Neither text list, no object list: both text lists come back as [], no object-list key.
    const auto coupon = CouponEntity::fromJson(Json::parse(R"({"couponEntityId": "CE2", "couponType": "0002"})"));
    ASSERT_TRUE(coupon.has_value());
    // An absent text list becomes an empty list while reading, not while writing: the short
    // constructor, which reads nothing, leaves the same field to be written as null.
    EXPECT_EQ(coupon->applicableChannel, QStringList());
    EXPECT_EQ(coupon->applicableWeek, QStringList());
    EXPECT_FALSE(coupon->applicableTime.has_value());
    EXPECT_FALSE(coupon->isCashCoupon()) << "any type but 0001 is a goods coupon";
    const Json written = coupon->toJson();
    EXPECT_EQ(written["applicableChannel"], Json::array());
    EXPECT_EQ(written["applicableWeek"], Json::array());
    for (const char *key : {"applicableTime", "applicableGoodsLinkId", "applicableShopList"})
        EXPECT_FALSE(written.contains(key)) << key;
    // The 24 keys of the full coupon less the three object lists give 21. Scalars missing from the
    // input therefore still get their key, while a missing object list loses it.
    EXPECT_EQ(written.size(), 21u);
    EXPECT_TRUE(couponGolden("CouponEntity.sparse.expected.json", written));
}

TEST(CouponEntityRecords, theShortConstructorWritesTwentyOneKeysNullButItsThree)
{
    const CouponEntity placeholder(QStringLiteral("CE9"), QStringLiteral("已用券"), QStringLiteral("1"));
    const Json written = placeholder.toJson();
    ASSERT_EQ(written.size(), 21u);
    // Walks over what was written instead of a fixed list of names, so a new key that is neither
    // null nor one of the three texts fails here.
    for (const auto &[key, value] : written.items()) {
        if (key == "couponEntityId" || key == "couponName" || key == "used")
            EXPECT_TRUE(value.is_string()) << key;
        else
            EXPECT_TRUE(value.is_null()) << key;
    }
    EXPECT_TRUE(couponGolden("CouponEntity.placeholder.expected.json", written));
}

TEST(CouponEntityRecords, sameCouponComparesInstanceIds)
{
    // a and b share an id but differ in name and "used"; a and c share the name but differ in id.
    // Together the pairs show that the id decides and the name does not.
    const std::optional<CouponEntity> a = CouponEntity(QStringLiteral("CE1"), QStringLiteral("A"), std::nullopt);
    const std::optional<CouponEntity> b = CouponEntity(QStringLiteral("CE1"), QStringLiteral("B"), QStringLiteral("1"));
    const std::optional<CouponEntity> c = CouponEntity(QStringLiteral("CE2"), QStringLiteral("A"), std::nullopt);
    EXPECT_TRUE(CouponEntity::sameCoupon(a, b));
    EXPECT_FALSE(CouponEntity::sameCoupon(a, c));
    EXPECT_TRUE(CouponEntity::sameCoupon(std::nullopt, std::nullopt));
    // A coupon without an id equals no coupon at all, so a true result does not prove that either
    // side holds a coupon.
    EXPECT_TRUE(CouponEntity::sameCoupon(CouponEntity(), std::nullopt)) << "no id on either side";
}

TEST(CouponPreCheckRecords, theFactoryReadsTheReplyAndAMissingListStaysNone)
{
    const Json reply = Json::parse(R"({"retCode": "00", "retMsg": "ok",
        "couponCheckList": [{"couponEntityId": "CE1", "used": "1"},
                            {"couponEntityId": "CE2", "used": "0", "msgCode": "E01", "msg": "未达到使用门槛"}]})");
    const auto checked = entity::EntityFactory::generateOBJ<CouponPreCheckEntity>(reply);
    // The factory's result has two layers, and both must hold a value before the double
    // dereference below.
    ASSERT_TRUE(checked.has_value());
    ASSERT_TRUE(checked->has_value());
    ASSERT_EQ((*checked)->couponCheckList->size(), 2);
    EXPECT_TRUE((*checked)->couponCheckList->at(0).isUsable());
    // The two entries differ in "used" and also in "msgCode" and "msg", so this fixes the result
    // for such replies, not which of the keys isUsable() looks at.
    EXPECT_FALSE((*checked)->couponCheckList->at(1).isUsable());
    EXPECT_EQ((*checked)->couponCheckList->at(1).msg, QStringLiteral("未达到使用门槛"));

    const auto bare = CouponPreCheckEntity::fromJson(Json::parse(R"({"retCode": "00", "retMsg": "ok"})"));
    ASSERT_TRUE(bare.has_value());
    // Unlike a coupon's text lists, a missing check list does not turn into an empty one, so
    // callers can tell "nothing was checked" from "no coupon in the list".
    EXPECT_FALSE(bare->couponCheckList.has_value());
    EXPECT_EQ(bare->toJson().dump(), R"({"retCode":"00","retMsg":"ok"})");
}

TEST(CouponPreCheckRecords, theRequestBodyCarriesGoodsCouponsAndChannelTwo)
{
    RequestCouponPreCheck request;
    RequestCouponPreCheck::Goods latte;
    latte.skuId = QStringLiteral("K1");
    latte.groupId = QStringLiteral("G1");
    latte.realAmount = QStringLiteral("2800");
    RequestCouponPreCheck::Goods unpriced;
    unpriced.skuId = QStringLiteral("K2");
    unpriced.groupId = QStringLiteral("G2");
    request.goodsList = QList<RequestCouponPreCheck::Goods>{latte, unpriced};
    request.couponEntityList = QList<CouponEntity>{*CouponEntity::fromJson(couponEntityFull())};
    request.merchId = QStringLiteral("M1");
    request.shopId = QStringLiteral("S1");
    const QString body = requestGoodsCalculateToJson(request);
    // Being const matters: on a non-const Json, operator[] adds a null for a missing key, and the
    // "realAmount" check below would then pass even if the key had not been written.
    const Json parsed = Json::parse(body.toStdString());
    // The test sets no channel, so the "2" is supplied by the request type or by the function that
    // writes it.
    EXPECT_EQ(parsed["channel"], "2");
    EXPECT_TRUE(parsed["goodsList"][1]["realAmount"].is_null());
    EXPECT_TRUE(couponGolden("RequestCouponPreCheck.expected.json", parsed));

    // No lists: only the three texts.
    RequestCouponPreCheck empty;
    // Unset lists drop their keys while unset ids are written as null, the same split as in a
    // coupon.
    EXPECT_EQ(requestGoodsCalculateToJson(empty), QStringLiteral(R"({"channel":"2","merchId":null,"shopId":null})"));
}
