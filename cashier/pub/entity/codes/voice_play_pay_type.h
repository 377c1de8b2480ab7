#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>

// How a payment that the voice announces was received: cash, WeChat Pay, Alipay, UnionPay
// QuickPass, member card balance, on account, a custom payment method, or the shop's discount
// payment code scanned by the customer.
enum class VoicePlayPayType { cash, weChat, alipay, unionPay, membershipCard, guaZhang, ziDingYi, paymentCode };

namespace VoicePlayPayTypes {
inline constexpr std::array<VoicePlayPayType, 8> all{
    VoicePlayPayType::cash,           VoicePlayPayType::weChat,   VoicePlayPayType::alipay,
    VoicePlayPayType::unionPay,       VoicePlayPayType::membershipCard, VoicePlayPayType::guaZhang,
    VoicePlayPayType::ziDingYi,       VoicePlayPayType::paymentCode};

namespace detail {
inline constexpr std::array<QLatin1StringView, 8> names{
    QLatin1StringView("cash"),     QLatin1StringView("weChat"),         QLatin1StringView("alipay"),
    QLatin1StringView("unionPay"), QLatin1StringView("membershipCard"), QLatin1StringView("guaZhang"),
    QLatin1StringView("ziDingYi"), QLatin1StringView("paymentCode")};
} // namespace detail

// The value's own name ("cash", "weChat", ...), as the voice player takes it.
inline QString name(VoicePlayPayType type) { return detail::names[std::size_t(type)]; }
// "VoicePlayPayType.cash".
inline QString toString(VoicePlayPayType type) { return QStringLiteral("VoicePlayPayType.") + name(type); }
} // namespace VoicePlayPayTypes
