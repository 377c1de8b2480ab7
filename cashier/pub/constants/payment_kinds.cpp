#include "pub/constants/coupon_source.h"
#include "pub/constants/payment_kinds.h"

namespace {
constexpr PaymentKind kKinds[] = {
    {PaymentType::cash.data(), "assets/images/pay_type_cash_icon.png", "", ""},
    {PaymentType::scan.data(), "assets/images/pay_type_scan_icon.png", "", ""},
    {PaymentType::memberBalance.data(), "assets/images/pay_type_vip_icon.png", "", ""},
    {PaymentType::meituanVoucher.data(), "assets/images/pay_type_meituan_icon.png", CouponSource::meituan.data(), "meiTuan"},
    {PaymentType::douyinVoucher.data(), "assets/images/pay_type_tiktok_icon.png", CouponSource::douyin.data(), "douyin"},
    {PaymentType::kuaishouVoucher.data(), "assets/images/pay_type_kuaishou_icon.png", CouponSource::kuaishou.data(), "kuaishou"},
    {PaymentType::onAccount.data(), "assets/images/pay_type_guazhang_icon.png", "", ""},
    {PaymentType::cardTerminal.data(), "assets/images/EMS_Payment.png", "", ""},
    {PaymentType::deposit.data(), "assets/images/more_earnest_money_icon.png", "", ""},
    {PaymentType::taobaoVoucher.data(), "assets/images/pay_type_taobao_icon.png", CouponSource::taobao.data(), "taobao"},
    {PaymentType::alipayVoucher.data(), "assets/images/pay_type_zfb_icon.png", CouponSource::alipay.data(), "zfb"},
};
} // namespace

const PaymentKind *PaymentKinds::of(const QString &paymentType)
{
    for (const PaymentKind &row : kKinds)
        if (paymentType == QLatin1String(row.paymentType))
            return &row;
    return nullptr;
}

bool PaymentKinds::isCoupon(const QString &paymentType)
{
    const PaymentKind *row = of(paymentType);
    return row && *row->couponSource;
}

QString PaymentKinds::couponSource(const QString &paymentType)
{
    const PaymentKind *row = of(paymentType);
    return row ? QString::fromLatin1(row->couponSource) : QString();
}

QString PaymentKinds::icon(const QString &paymentType)
{
    const PaymentKind *row = of(paymentType);
    return row ? QString::fromLatin1(row->icon) : QString();
}
