// The enumerations with server codes or text forms: each value's code, label key and text form,
// and the way back from a code.
#include "pub/entity/codes/order_state_type.h"
#include "pub/entity/codes/takeout_type.h"
#include "pub/entity/codes/voice_play_order_type.h"
#include "pub/entity/codes/voice_play_pay_type.h"

#include <gtest/gtest.h>

#include <set>

TEST(EnumCodeTablesTest, OrderStatesInTheFiltersOrderWithCodesLabelsAndTextForms)
{
    const struct {
        OrderStateType type;
        const char *code;
        const char *labelKey;
        const char *text;
    } rows[] = {
        {OrderStateType::payOrder, "3", "paid", "OrderStateType.payOrder"},
        {OrderStateType::cancelOrder, "2", "cancelled", "OrderStateType.cancelOrder"},
        {OrderStateType::refundOrder, "4", "refunded", "OrderStateType.refundOrder"},
        {OrderStateType::createOrder, "1", "unpaid", "OrderStateType.createOrder"},
    };
    ASSERT_EQ(OrderStateTypes::all.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto &r = rows[i];
        EXPECT_EQ(OrderStateTypes::all[i], r.type) << "the filter's order, at " << i;
        EXPECT_EQ(OrderStateTypes::code(r.type), QLatin1StringView(r.code)) << r.text;
        EXPECT_STREQ(OrderStateTypes::labelKey(r.type), r.labelKey) << r.text;
        EXPECT_EQ(OrderStateTypes::toString(r.type), QString::fromLatin1(r.text));
        EXPECT_EQ(OrderStateTypes::fromCode(QString::fromLatin1(r.code)), r.type) << r.text;
    }
    // "0" is a not-paid order too, but the filter offers no option of its own for it.
    for (const char *other : {"0", "5", "", "03", " 3"})
        EXPECT_EQ(OrderStateTypes::fromCode(QString::fromLatin1(other)), std::nullopt) << other;
}

TEST(EnumCodeTablesTest, TakeoutTypeCodesAndTextForms)
{
    EXPECT_EQ(TakeoutTypes::code(TakeoutType::bind), QLatin1StringView("1"));
    EXPECT_EQ(TakeoutTypes::code(TakeoutType::unBind), QLatin1StringView("0"));
    EXPECT_EQ(TakeoutTypes::toString(TakeoutType::bind), QStringLiteral("TakeoutType.bind"));
    EXPECT_EQ(TakeoutTypes::toString(TakeoutType::unBind), QStringLiteral("TakeoutType.unBind"));
    EXPECT_EQ(TakeoutTypes::fromCode(u"1"), TakeoutType::bind);
    EXPECT_EQ(TakeoutTypes::fromCode(u"0"), TakeoutType::unBind);
    for (const char16_t *other : {u"", u"2", u"true"})
        EXPECT_EQ(TakeoutTypes::fromCode(other), std::nullopt);
}

TEST(EnumCodeTablesTest, VoiceKindsKeepEveryValueWithItsOwnName)
{
    const char *payNames[] = {"cash",           "weChat",   "alipay",   "unionPay",
                              "membershipCard", "guaZhang", "ziDingYi", "paymentCode"};
    ASSERT_EQ(VoicePlayPayTypes::all.size(), std::size(payNames));
    for (std::size_t i = 0; i < std::size(payNames); ++i) {
        const VoicePlayPayType type = VoicePlayPayTypes::all[i];
        EXPECT_EQ(int(type), int(i)) << "declaration order";
        EXPECT_EQ(VoicePlayPayTypes::name(type), QString::fromLatin1(payNames[i]));
        EXPECT_EQ(VoicePlayPayTypes::toString(type), QStringLiteral("VoicePlayPayType.") + QString::fromLatin1(payNames[i]));
    }

    const char *orderNames[] = {"meituan",
                                "eleme",
                                "douyin",
                                "jd",
                                "tangshi",
                                "ziqu",
                                "ziyingwaimai",
                                "meituan_order_cancel",
                                "eleme_order_cancel",
                                "douyin_order_cancel",
                                "jd_order_cancel",
                                "meituan_order_refund",
                                "eleme_order_refund",
                                "douyin_order_refund",
                                "jd_order_refund"};
    ASSERT_EQ(VoicePlayOrderTypes::all.size(), std::size(orderNames));
    std::set<QString> seen;
    for (std::size_t i = 0; i < std::size(orderNames); ++i) {
        const VoicePlayOrderType type = VoicePlayOrderTypes::all[i];
        EXPECT_EQ(int(type), int(i)) << "declaration order";
        EXPECT_EQ(VoicePlayOrderTypes::name(type), QString::fromLatin1(orderNames[i]));
        EXPECT_EQ(VoicePlayOrderTypes::toString(type),
                  QStringLiteral("VoicePlayOrderType.") + QString::fromLatin1(orderNames[i]));
        seen.insert(VoicePlayOrderTypes::name(type));
    }
    EXPECT_EQ(seen.size(), std::size(orderNames));
}
