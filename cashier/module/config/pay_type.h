#pragma once

#include <QLatin1StringView>
#include <QString>

#include <iterator>

// The pay kind codes ("payType") the program sends and reads back on the payments of an order.
namespace PayTypeCode {
inline constexpr QLatin1StringView cash{"1"};
inline constexpr QLatin1StringView weChat{"3"};
inline constexpr QLatin1StringView aliPay{"4"};
inline constexpr QLatin1StringView unionPay{"5"};
inline constexpr QLatin1StringView memberBalance{"6"};
inline constexpr QLatin1StringView onAccountAlt{"8"}; // the other code of an on-account payment
inline constexpr QLatin1StringView meituanVoucher{"9"};
inline constexpr QLatin1StringView cardTerminal{"10"}; // a card terminal payment as the server returns it
inline constexpr QLatin1StringView douyinVoucher{"a"};
inline constexpr QLatin1StringView kuaishouVoucher{"c"};
inline constexpr QLatin1StringView onAccount{"d"};
inline constexpr QLatin1StringView ems{"g"}; // the card terminal's payment as the program sends it
inline constexpr QLatin1StringView taobaoVoucher{"r"};
inline constexpr QLatin1StringView memberPoints{"s"};
inline constexpr QLatin1StringView alipayVoucher{"t"};
} // namespace PayTypeCode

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
    using namespace PayTypeCode;
    // Positions 1 and 12 are kinds no payment flow uses.
    static constexpr QLatin1StringView codes[] = {cash,           QLatin1StringView("2"), weChat,          aliPay,
                                                  unionPay,       memberBalance,          meituanVoucher,  douyinVoucher,
                                                  kuaishouVoucher, taobaoVoucher,         onAccount,       ems,
                                                  QLatin1StringView("q"), memberPoints,   alipayVoucher};
    const int at = int(type);
    return at >= 0 && at < int(std::size(codes)) ? QString(codes[at]) : QString();
}
