/*
 * Translates between payment kinds, coupon sources, pay type codes and display labels, partly
 * through PaymentKinds and partly through small tables and comparisons here. The three code
 * families share digits but not meanings, so a value has to go to the method for its own family.
 * Unknown input gives an empty text, a default or false, not an error.
 */
#include "module/config/pay_utils.h"

#include "intl/messages.h"
#include "module/config/pay_type.h"
#include "pub/constants/coupon_source.h"
#include "pub/constants/flag_codes.h"
#include "pub/constants/payment_kinds.h"

PayUtils &PayUtils::instance()
{
    // Allocated once and never deleted, so the reference stays valid even while other statics are
    // destroyed at exit.
    static PayUtils *_instance = new PayUtils();
    return *_instance;
}

PayUtils &payUtils() { return PayUtils::instance(); }

bool PayUtils::isCouponPay(const QString &paymentType) const { return PaymentKinds::isCoupon(paymentType); }

QString PayUtils::getCouponSource(const QString &paymentType) const { return PaymentKinds::couponSource(paymentType); }

QString PayUtils::getCouponPayType(const QString &couponSource) const
{
    // Source "3" gives "c", while "0", "4" or an empty source matches no row and gives the empty
    // text.
    static const std::pair<const char *, const char *> map[] = {{"1", "9"}, {"2", "a"}, {"3", "c"}, {"6", "r"}, {"7", "t"}};
    for (const auto &[source, letter] : map)
        if (couponSource == QLatin1String(source))
            return QString::fromLatin1(letter);
    return QString();
}

QString PayUtils::getPaymentTypeImgPath(const QString &paymentType) const { return PaymentKinds::icon(paymentType); }

QString PayUtils::getNameByPaymentType(const QString &paymentType) const
{
    const PaymentKind *row = PaymentKinds::of(paymentType);
    // The row is checked before its key, as an unknown kind has no row; a row with an empty key
    // also gives the empty text.
    return row && *row->nameKey ? Messages::text(row->nameKey) : QString();
}

PayType PayUtils::getPayTypeByPaymentType(const QString &paymentType) const
{
    if (paymentType == PaymentType::meituanVoucher)
        return PayType::voucher;
    if (paymentType == PaymentType::douyinVoucher)
        return PayType::tiktok;
    if (paymentType == PaymentType::kuaishouVoucher)
        return PayType::kWai;
    if (paymentType == PaymentType::alipayVoucher)
        return PayType::zfb;
    // The Taobao kind has no test of its own and ends here together with unknown and empty kinds;
    // isCouponPay tells a real voucher kind from those.
    return PayType::taoBao;
}

PayType PayUtils::getPayTypeByCouponSource(const QString &couponSource) const
{
    if (couponSource == CouponSource::meituan)
        return PayType::voucher;
    if (couponSource == CouponSource::douyin)
        return PayType::tiktok;
    if (couponSource == CouponSource::kuaishou)
        return PayType::kWai;
    if (couponSource == CouponSource::alipay)
        return PayType::zfb;
    // Also reached by the source "0" and by an empty source, not by Taobao alone.
    return PayType::taoBao;
}

QString PayUtils::getCouponSourceDes(const QString &paymentType, const QString &voucherCode) const
{
    // Only this kind shows the voucher code; the others return a fixed label and ignore
    // voucherCode.
    if (paymentType == PaymentType::meituanVoucher)
        return Messages::text("voucherCode") + QStringLiteral(": ") + voucherCode;
    if (paymentType == PaymentType::douyinVoucher)
        return Messages::text("douyinVoucher");
    if (paymentType == PaymentType::kuaishouVoucher)
        return Messages::text("kuaishouVoucher");
    if (paymentType == PaymentType::taobaoVoucher)
        return Messages::text("taobaoVoucher");
    if (paymentType == PaymentType::alipayVoucher)
        return Messages::text("zfbVoucher");
    return QString();
}

QString PayUtils::getStatisticsCouponSourceDes(const QString &couponSource) const
{
    // QT_TRID_NOOP marks the ids for Qt's translation tools, which cannot find them in the lookup
    // below because it passes a variable.
    static const std::pair<const char *, const char *> map[] = {
        {"1", QT_TRID_NOOP("meiTuan")}, {"2", QT_TRID_NOOP("douyin")}, {"3", QT_TRID_NOOP("kuaishou")},
        {"6", QT_TRID_NOOP("taobao")}, {"7", QT_TRID_NOOP("zfb")}};
    for (const auto &[source, key] : map)
        if (couponSource == QLatin1String(source))
            return Messages::text(key);
    return Messages::text("tessary_voucher");
}

bool PayUtils::isScanPay(const QString &payType) const
{
    // Expects a payType, not a paymentType: "5" is UnionPay here but a Meituan voucher in
    // isCouponPay.
    return payType == PayTypeCode::weChat || payType == PayTypeCode::aliPay || payType == PayTypeCode::unionPay;
}

// Anything other than the exact yes flag, an empty text included, counts as no.
bool PayUtils::isCashierShow(const QString &cashierShow) const { return cashierShow == Flag::yes; }

bool PayUtils::isIntegralDiscountable(const QString &flag) const { return flag == Flag::yes; }
