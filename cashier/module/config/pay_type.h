#pragma once

#include <QString>

#include <iterator>

// The kind of a payment handed to the payment flows (checkout, pay-first, fast food, the order pay
// dialog). The positions are fixed: 1 to 4 and 12 are kinds no payment flow uses.
enum class PayType {
    cash = 0,
    member = 5,
    voucher = 6,   // group-buy voucher of payment type "5" (Meituan)
    tiktok = 7,    // voucher of payment type "6" (Douyin)
    kWai = 8,      // voucher of payment type "7" (Kuaishou)
    taoBao = 9,    // voucher of payment type "13" (Taobao)
    onAccount = 10,
    ems = 11,
    jifen = 13, // member points
    zfb = 14,   // voucher of payment type "14" (Alipay)
};

// "PayType." followed by the member's name; an undeclared position gives "PayType.<position>".
inline QString payTypeText(PayType type)
{
    const char *name = nullptr;
    switch (type) {
    case PayType::cash: name = "cash"; break;
    case PayType::member: name = "member"; break;
    case PayType::voucher: name = "voucher"; break;
    case PayType::tiktok: name = "tiktok"; break;
    case PayType::kWai: name = "kWai"; break;
    case PayType::taoBao: name = "taoBao"; break;
    case PayType::onAccount: name = "onAccount"; break;
    case PayType::ems: name = "ems"; break;
    case PayType::jifen: name = "jifen"; break;
    case PayType::zfb: name = "zfb"; break;
    }
    return QStringLiteral("PayType.") + (name ? QString::fromLatin1(name) : QString::number(int(type)));
}

// The code sent as "payType" for a pay kind; the code follows from the position.
inline QString payTypeCode(PayType type)
{
    static const char *codes[] = {"1", "2", "3", "4", "5", "6", "9", "a", "c", "r", "d", "g", "q", "s", "t"};
    const int at = int(type);
    return at >= 0 && at < int(std::size(codes)) ? QString::fromLatin1(codes[at]) : QString();
}
