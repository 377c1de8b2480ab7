#include "module/config/pay_utils.h"

#include "intl/messages.h"
#include "pub/constants/payment_kinds.h"

PayUtils &PayUtils::instance()
{
    static PayUtils *_instance = new PayUtils();
    return *_instance;
}

PayUtils &payUtils() { return PayUtils::instance(); }

bool PayUtils::isCouponPay(const QString &paymentType) const { return PaymentKinds::isCoupon(paymentType); }

QString PayUtils::getCouponSource(const QString &paymentType) const { return PaymentKinds::couponSource(paymentType); }

QString PayUtils::getCouponPayType(const QString &couponSource) const
{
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
    return row && *row->nameKey ? Messages::text(row->nameKey) : QString();
}

PayType PayUtils::getPayTypeByPaymentType(const QString &paymentType) const
{
    if (paymentType == QLatin1String("5"))
        return PayType::voucher;
    if (paymentType == QLatin1String("6"))
        return PayType::tiktok;
    if (paymentType == QLatin1String("7"))
        return PayType::kWai;
    if (paymentType == QLatin1String("14"))
        return PayType::zfb;
    return PayType::taoBao;
}

PayType PayUtils::getPayTypeByCouponSource(const QString &couponSource) const
{
    if (couponSource == QLatin1String("1"))
        return PayType::voucher;
    if (couponSource == QLatin1String("2"))
        return PayType::tiktok;
    if (couponSource == QLatin1String("3"))
        return PayType::kWai;
    if (couponSource == QLatin1String("7"))
        return PayType::zfb;
    return PayType::taoBao;
}

QString PayUtils::getCouponSourceDes(const QString &paymentType, const QString &voucherCode) const
{
    if (paymentType == QLatin1String("5"))
        return Messages::text("voucherCode") + QStringLiteral(": ") + voucherCode;
    if (paymentType == QLatin1String("6"))
        return Messages::text("douyinVoucher");
    if (paymentType == QLatin1String("7"))
        return Messages::text("kuaishouVoucher");
    if (paymentType == QLatin1String("13"))
        return Messages::text("taobaoVoucher");
    if (paymentType == QLatin1String("14"))
        return Messages::text("zfbVoucher");
    return QString();
}

QString PayUtils::getStatisticsCouponSourceDes(const QString &couponSource) const
{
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
    return payType == QLatin1String("3") || payType == QLatin1String("4") || payType == QLatin1String("5");
}

bool PayUtils::isCashierShow(const QString &cashierShow) const { return cashierShow == QLatin1String("1"); }

bool PayUtils::isIntegralDiscountable(const QString &flag) const { return flag == QLatin1String("1"); }
