/*
 * Pins the code tables behind payment kinds, coupon sources, goods flags, set-meal positions and
 * take-away operations by passing literal codes to the lookups and comparing the answers. The
 * larger tables run row by row in a loop, with the current row named in a scoped trace, while the
 * list and set-meal cases build small entities by hand. Expected labels go through the translation
 * lookup t(), so a changed wording does not break them but a changed key does. The set-meal
 * position case also watches the toasts, because a refused position has to be reported to the
 * user.
 */
#include "module/config/goods_util.h"
#include "module/config/pay_utils.h"

#include "intl/messages.h"
#include "recording_toast_presenter.h"
#include "message_text.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

using test_text::t;

// Runs one payment kind through five lookups that have to agree with each other. Kind "5", for
// instance, is a coupon, has source "1", and maps to PayType::voucher. Kinds are matched as exact
// text, not as numbers: "05" gets the same answers as an empty kind, although "5" is a coupon.
TEST(PayUtilsTest, PaymentKindTable)
{
    // A null nameKey means that no name is expected. PayType::taoBao is both the answer for kind
    // "13" and the fallback for non-coupon kinds such as "1", so the pay type alone cannot tell
    // whether a kind is a coupon; isCouponPay has to be asked.
    struct Row {
        const char *kind;
        bool coupon;
        const char *source, *icon, *nameKey;
        PayType payType;
    };
    const Row rows[] = {
        {"1", false, "", "assets/images/pay_type_cash_icon.png", nullptr, PayType::taoBao},
        {"2", false, "", "assets/images/pay_type_scan_icon.png", nullptr, PayType::taoBao},
        {"3", false, "", "assets/images/pay_type_vip_icon.png", nullptr, PayType::taoBao},
        {"4", false, "", "", nullptr, PayType::taoBao},
        {"5", true, "1", "assets/images/pay_type_meituan_icon.png", "meiTuan", PayType::voucher},
        {"6", true, "2", "assets/images/pay_type_tiktok_icon.png", "douyin", PayType::tiktok},
        {"7", true, "3", "assets/images/pay_type_kuaishou_icon.png", "kuaishou", PayType::kWai},
        {"8", false, "", "assets/images/pay_type_guazhang_icon.png", nullptr, PayType::taoBao},
        {"10", false, "", "assets/images/EMS_Payment.png", nullptr, PayType::taoBao},
        {"12", false, "", "assets/images/more_earnest_money_icon.png", nullptr, PayType::taoBao},
        {"13", true, "6", "assets/images/pay_type_taobao_icon.png", "taobao", PayType::taoBao},
        {"14", true, "7", "assets/images/pay_type_zfb_icon.png", "zfb", PayType::zfb},
        {"", false, "", "", nullptr, PayType::taoBao},
        {"05", false, "", "", nullptr, PayType::taoBao},
    };
    for (const Row &r : rows) {
        // Adds the kind to a failure message; without it a failed check in the loop would not show
        // which row it belongs to.
        SCOPED_TRACE(r.kind);
        const QString kind = QString::fromLatin1(r.kind);
        EXPECT_EQ(payUtils().isCouponPay(kind), r.coupon);
        EXPECT_EQ(payUtils().getCouponSource(kind), QString::fromLatin1(r.source));
        EXPECT_EQ(payUtils().getPaymentTypeImgPath(kind), QString::fromLatin1(r.icon));
        // The null test has to come before t(), which is only meant for rows that carry a key.
        // QString's == treats null and empty as equal, so this check accepts either for a missing
        // name.
        EXPECT_EQ(payUtils().getNameByPaymentType(kind), r.nameKey ? t(r.nameKey) : QString());
        EXPECT_EQ(payUtils().getPayTypeByPaymentType(kind), r.payType);
    }
}

// Starts from the coupon source instead of the payment kind. The two numberings differ: kind "13"
// has source "6", and source "6" then gives the letter "r" and PayType::taoBao.
TEST(PayUtilsTest, CouponSourceTable)
{
    struct Row {
        const char *source, *letter, *reportKey;
        PayType payType;
    };
    // The last three rows cover sources outside the known five. They get no letter, the general
    // voucher label and PayType::taoBao, so an unknown source still yields a usable report label.
    const Row rows[] = {
        {"1", "9", "meiTuan", PayType::voucher},   {"2", "a", "douyin", PayType::tiktok},
        {"3", "c", "kuaishou", PayType::kWai},     {"6", "r", "taobao", PayType::taoBao},
        {"7", "t", "zfb", PayType::zfb},           {"0", "", "tessary_voucher", PayType::taoBao},
        {"9", "", "tessary_voucher", PayType::taoBao}, {"", "", "tessary_voucher", PayType::taoBao},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.source);
        const QString source = QString::fromLatin1(r.source);
        EXPECT_EQ(payUtils().getCouponPayType(source), QString::fromLatin1(r.letter));
        EXPECT_EQ(payUtils().getStatisticsCouponSourceDes(source), t(r.reportKey));
        EXPECT_EQ(payUtils().getPayTypeByCouponSource(source), r.payType);
    }
    // The labels are real translations, not keys.
    EXPECT_NE(t("tessary_voucher"), "tessary_voucher");
}

TEST(PayUtilsTest, VoucherLabelsAndFlags)
{
    // Among the kinds checked here, only "5" puts the voucher code into its label: "AB12" ends up
    // after a colon and a blank. The other coupon kinds ignore the second argument, and the
    // non-coupon kind "1" gives an empty text.
    EXPECT_EQ(payUtils().getCouponSourceDes("5", "AB12"), t("voucherCode") + ": AB12");
    EXPECT_EQ(payUtils().getCouponSourceDes("6", "x"), t("douyinVoucher"));
    EXPECT_EQ(payUtils().getCouponSourceDes("7", "x"), t("kuaishouVoucher"));
    EXPECT_EQ(payUtils().getCouponSourceDes("13", "x"), t("taobaoVoucher"));
    EXPECT_EQ(payUtils().getCouponSourceDes("14", "x"), t("zfbVoucher"));
    EXPECT_EQ(payUtils().getCouponSourceDes("1", "x"), QString());

    // The first element spells out std::pair so that the type of the braced list can be deduced;
    // the others convert to it. The code is streamed into the message because this loop has no
    // scoped trace.
    for (const auto &[code, scan] : {std::pair{"3", true}, {"4", true}, {"5", true}, {"2", false}, {"", false}})
        EXPECT_EQ(payUtils().isScanPay(QString::fromLatin1(code)), scan) << code;
    EXPECT_TRUE(payUtils().isCashierShow("1"));
    EXPECT_FALSE(payUtils().isCashierShow("0"));
    // An unset flag counts as not discountable, the same as "0".
    EXPECT_FALSE(payUtils().isIntegralDiscountable(""));
    EXPECT_TRUE(payUtils().isIntegralDiscountable("1"));
    EXPECT_FALSE(payUtils().isIntegralDiscountable("0"));
}

// Feeds the same six inputs to six predicates over optional codes, so that the answer for a
// missing code is fixed next to the answers for real ones.
TEST(GoodsUtilTest, CodeTests)
{
    using T = std::optional<QString>;
    // absent holds no value at all, while empty holds an empty string. Both are tested because a
    // predicate that only checks has_value() would treat them differently.
    const T absent, empty = QString(), zero = "0", one = "1", two = "2", three = "3";
    struct Row {
        const char *name;
        // The predicates share one signature, which lets the table hold them as plain function
        // pointers.
        bool (*test)(const T &);
        bool absentR, emptyR, zeroR, oneR, twoR, threeR;
    };
    // Missing codes fall on the permissive side for two predicates: isNormalGood accepts absent,
    // empty and "0", and isSupplyOnTime refuses only "2" among these inputs. The other four need
    // their exact code.
    const Row rows[] = {
        {"isNormalGood", &GoodsUtil::isNormalGood, true, true, true, false, false, false},
        {"isWeightGood", &GoodsUtil::isWeightGood, false, false, false, false, true, false},
        {"isPackageGood", &GoodsUtil::isPackageGood, false, false, false, false, false, true},
        {"isGoodTakeOff", &GoodsUtil::isGoodTakeOff, false, false, false, false, true, false},
        {"isSupplyOnTime", &GoodsUtil::isSupplyOnTime, true, true, true, true, false, true},
        {"isGroupSpuList", &GoodsUtil::isGroupSpuList, false, false, false, true, false, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.test(absent), r.absentR);
        EXPECT_EQ(r.test(empty), r.emptyR);
        EXPECT_EQ(r.test(zero), r.zeroR);
        EXPECT_EQ(r.test(one), r.oneR);
        EXPECT_EQ(r.test(two), r.twoR);
        EXPECT_EQ(r.test(three), r.threeR);
    }
    // An unknown stock is not sold out, but a stock of zero is, whether stored as integer or as
    // double. 0.5 must not be cut down to zero, since goods can have fractional stock numbers.
    EXPECT_FALSE(GoodsUtil::isSellOut(std::nullopt));
    EXPECT_TRUE(GoodsUtil::isSellOut(entity::Number(qint64(0))));
    EXPECT_TRUE(GoodsUtil::isSellOut(entity::Number(0.0)));
    EXPECT_FALSE(GoodsUtil::isSellOut(entity::Number(0.5)));
    EXPECT_FALSE(GoodsUtil::isSellOut(entity::Number(qint64(3))));
    EXPECT_FALSE(GoodsUtil::isMarketing(std::nullopt));
    EXPECT_FALSE(GoodsUtil::isMarketing(QStringList{}));
    EXPECT_TRUE(GoodsUtil::isMarketing(QStringList{"x"}));
    // An absent list and an empty one both ask for a fetch; a single entry, even a default one, is
    // enough to stop it.
    EXPECT_TRUE(GoodsUtil::needGetNewGoodsListSpu(std::nullopt));
    EXPECT_TRUE(GoodsUtil::needGetNewGoodsListSpu(QList<GoodsSpuTotal>{}));
    EXPECT_FALSE(GoodsUtil::needGetNewGoodsListSpu(QList<GoodsSpuTotal>{GoodsSpuTotal{}}));
}

TEST(GoodsUtilTest, OptionGroupsAndProperties)
{
    SpuMethod optional, required;
    required.isRequired = "1";
    optional.isRequired = "0";
    EXPECT_FALSE(GoodsUtil::hasMustSpuMethod(std::nullopt));
    EXPECT_FALSE(GoodsUtil::hasMustSpuMethod(QList<SpuMethod>{optional}));
    // One required group among optional ones makes the whole list required.
    EXPECT_TRUE(GoodsUtil::hasMustSpuMethod(QList<SpuMethod>{optional, required}));
    SpuAttachList attach;
    // A freshly built attach group counts as not required until its flag is set to "1".
    EXPECT_FALSE(GoodsUtil::hasMustSpuAttach(QList<SpuAttachList>{attach}));
    attach.isRequired = "1";
    EXPECT_TRUE(GoodsUtil::hasMustSpuAttach(QList<SpuAttachList>{attach}));
    // Only the presence of an entry matters here; the list type is an attach list, although the
    // name speaks of methods.
    EXPECT_TRUE(GoodsUtil::hasSpuMethod(std::optional<QList<SpuAttachList>>(QList<SpuAttachList>{attach})));
    EXPECT_FALSE(GoodsUtil::hasSpuMethod(std::optional<QList<SpuAttachList>>(QList<SpuAttachList>{})));

    // Three properties with zero, one and two values show that isSimpleSpuProperty and
    // hasSpuProperty are not opposites: with noValues both answer false.
    SpuPropertyList noValues;
    SpuPropertyList oneValue;
    oneValue.spuPropertyValueList = QList<SpuPropertyValueList>{SpuPropertyValueList{}};
    SpuPropertyList twoValues;
    twoValues.spuPropertyValueList = QList<SpuPropertyValueList>{SpuPropertyValueList{}, SpuPropertyValueList{}};
    using L = std::optional<QList<SpuPropertyList>>;
    EXPECT_TRUE(GoodsUtil::isSimpleSpuProperty(L{}));
    EXPECT_TRUE(GoodsUtil::isSimpleSpuProperty(L{QList<SpuPropertyList>{}}));
    EXPECT_FALSE(GoodsUtil::isSimpleSpuProperty(L{{noValues}}));
    EXPECT_FALSE(GoodsUtil::hasSpuProperty(L{{noValues}}));
    EXPECT_TRUE(GoodsUtil::isSimpleSpuProperty(L{{oneValue}}));
    EXPECT_FALSE(GoodsUtil::hasSpuProperty(L{{oneValue}}));
    // One property with two values is enough to make the list not simple, even next to a
    // single-valued one.
    EXPECT_FALSE(GoodsUtil::isSimpleSpuProperty(L{{twoValues, oneValue}}));
    EXPECT_TRUE(GoodsUtil::hasSpuProperty(L{{twoValues}}));
}

// Builds one set meal with two fixed items, f1 without extras and f2 with a method, and one
// optional group g1 whose item o1 has an attach entry. The lookups then search it by id.
TEST(GoodsUtilTest, SetMealSkuLookups)
{
    GoodsSpuEntityDetail detail;
    FixedSkuList plain, withMethod;
    plain.skuId = "f1";
    withMethod.skuId = "f2";
    withMethod.spuMethodList = QList<SpuMethod>{SpuMethod{}};
    detail.fixedSkuList = QList<FixedSkuList>{plain, withMethod};
    goods_spu::SkuList optSku;
    optSku.skuId = "o1";
    optSku.spuAttachList = QList<SpuAttachList>{SpuAttachList{}};
    OptionalGroupList group;
    group.packageSetId = "g1";
    group.skuList = QList<goods_spu::SkuList>{optSku};
    detail.optionalGroupList = QList<OptionalGroupList>{group};

    EXPECT_FALSE(GoodsUtil::packageFixSkuHasMethod(detail, QString("f1")));
    EXPECT_TRUE(GoodsUtil::packageFixSkuHasMethod(detail, QString("f2")));
    // f2 has a method but no attach list, so the two questions are answered from separate lists.
    EXPECT_FALSE(GoodsUtil::packageFixSkuHasAttach(detail, QString("f2")));
    // A null id and an unknown id both answer false instead of failing.
    EXPECT_FALSE(GoodsUtil::packageFixSkuHasMethod(detail, QString()));
    EXPECT_FALSE(GoodsUtil::packageFixSkuHasMethod(detail, QString("zz")));
    EXPECT_TRUE(GoodsUtil::packageOptionalSkuHasAttach(detail, QString("g1"), QString("o1")));
    EXPECT_FALSE(GoodsUtil::packageOptionalSkuHasMethod(detail, QString("g1"), QString("o1")));
    // An optional item is found only through its own group: o1 exists, but not under g2. A missing
    // group id or item id also gives false.
    EXPECT_FALSE(GoodsUtil::packageOptionalSkuHasAttach(detail, QString("g2"), QString("o1")));
    EXPECT_FALSE(GoodsUtil::packageOptionalSkuHasAttach(detail, QString(), QString("o1")));
    EXPECT_FALSE(GoodsUtil::packageOptionalSkuHasAttach(detail, QString("g1"), std::nullopt));
}

// A set-meal cart line as the selling screens hold it.
struct Sub {
    QString name;
};
// The type is local to this test, so the helpers taking it must be templates that rely on the
// member names. Renaming a member here breaks the build.
struct Line {
    std::optional<QString> spuType;
    std::optional<QList<Sub>> fixedSkuList;
    std::optional<QList<Sub>> optionalSkuList;
};

// Positions run through the fixed items and then the optional ones. With two fixed items, position
// 4 becomes optional index 4 - 2 = 2, which is "o2".
TEST(GoodsUtilTest, SubGoodsInfoNumbersFixedItemsFirst)
{
    RecordingToastPresenter toasts;
    Line line{"3", QList<Sub>{{"f0"}, {"f1"}}, QList<Sub>{{"o0"}, {"o1"}, {"o2"}}};
    EXPECT_FALSE(GoodsUtil::isPackageFixGoodEmpty(line));
    EXPECT_EQ(GoodsUtil::getSubGoodsInfo(line, 1)->name, "f1");
    EXPECT_EQ(GoodsUtil::getSubGoodsInfo(line, 2)->name, "o0");
    EXPECT_EQ(GoodsUtil::getSubGoodsInfo(line, 4)->name, "o2");
    EXPECT_TRUE(toasts.toasts.empty());
    // Two fixed and three optional items fill positions 0 to 4, so 5 is the first one refused, and
    // it raises the single toast.
    EXPECT_FALSE(GoodsUtil::getSubGoodsInfo(line, 5));
    // Has to be an ASSERT: the next lines index the first toast and would read past an empty list.
    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_TRUE(toasts.toasts[0].center);
    EXPECT_EQ(toasts.toasts[0].message, t("tips_sub_goods_exception"));

    Line noFixed{"3", QList<Sub>{}, QList<Sub>{{"o0"}, {"o1"}}};
    EXPECT_TRUE(GoodsUtil::isPackageFixGoodEmpty(noFixed));
    EXPECT_EQ(GoodsUtil::getSubGoodsInfo(noFixed, 1)->name, "o1");

    // Not a set meal: items count as optional; a position past them is refused, not read.
    Line notPackage{"0", QList<Sub>{{"f0"}}, QList<Sub>{{"o0"}}};
    // The fixed list holds f0, yet it counts as empty because spuType is "0" and not "3". Position
    // 0 is therefore o0.
    EXPECT_TRUE(GoodsUtil::isPackageFixGoodEmpty(notPackage));
    EXPECT_EQ(GoodsUtil::getSubGoodsInfo(notPackage, 0)->name, "o0");
    EXPECT_FALSE(GoodsUtil::getSubGoodsInfo(notPackage, 1));
    Line absent{"3", std::nullopt, std::nullopt};
    EXPECT_FALSE(GoodsUtil::getSubGoodsInfo(absent, 0));
}

TEST(TakeAwayConfigTest, StoreOperationCodes)
{
    // These codes differ from one another by a single digit, so a swap, such as "2" for
    // autoConnectMenu with "3" for connectMenu, would show only here.
    EXPECT_EQ(TakeAwayConfig::getTakeAwayType(TakeAwayType::bindShop), "1");
    EXPECT_EQ(TakeAwayConfig::getTakeAwayType(TakeAwayType::autoConnectMenu), "2");
    EXPECT_EQ(TakeAwayConfig::getTakeAwayType(TakeAwayType::connectMenu), "3");
    EXPECT_EQ(TakeAwayConfig::getTakeAwayType(TakeAwayType::unBindShop), "4");
    EXPECT_EQ(toString(TakeAwayType::connectMenu), "TakeAwayType.connectMenu");
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(PayUtilsTest);
CASHIER_CASES_SHARE_A_PROCESS(GoodsUtilTest);
