#include "pub/constants/payment_kinds.h"

namespace {
constexpr PaymentKind kKinds[] = {
    {"1", "assets/images/pay_type_cash_icon.png", "", ""},
    {"2", "assets/images/pay_type_scan_icon.png", "", ""},
    {"3", "assets/images/pay_type_vip_icon.png", "", ""},
    {"5", "assets/images/pay_type_meituan_icon.png", "1", "meiTuan"},
    {"6", "assets/images/pay_type_tiktok_icon.png", "2", "douyin"},
    {"7", "assets/images/pay_type_kuaishou_icon.png", "3", "kuaishou"},
    {"8", "assets/images/pay_type_guazhang_icon.png", "", ""},
    {"10", "assets/images/EMS_Payment.png", "", ""},
    {"12", "assets/images/more_earnest_money_icon.png", "", ""},
    {"13", "assets/images/pay_type_taobao_icon.png", "6", "taobao"},
    {"14", "assets/images/pay_type_zfb_icon.png", "7", "zfb"},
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
