#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>

// The order event the voice announces: a new order from the Meituan, Eleme, Douyin or JD delivery
// platform, a new dine-in, self pick-up or own-delivery order; a platform order cancelled by its
// customer; a platform order with a refund request.
enum class VoicePlayOrderType {
    meituan,
    eleme,
    douyin,
    jd,
    tangshi,
    ziqu,
    ziyingwaimai,
    meituan_order_cancel,
    eleme_order_cancel,
    douyin_order_cancel,
    jd_order_cancel,
    meituan_order_refund,
    eleme_order_refund,
    douyin_order_refund,
    jd_order_refund,
};

namespace VoicePlayOrderTypes {
namespace detail {
inline constexpr std::array<QLatin1StringView, 15> names{
    QLatin1StringView("meituan"),
    QLatin1StringView("eleme"),
    QLatin1StringView("douyin"),
    QLatin1StringView("jd"),
    QLatin1StringView("tangshi"),
    QLatin1StringView("ziqu"),
    QLatin1StringView("ziyingwaimai"),
    QLatin1StringView("meituan_order_cancel"),
    QLatin1StringView("eleme_order_cancel"),
    QLatin1StringView("douyin_order_cancel"),
    QLatin1StringView("jd_order_cancel"),
    QLatin1StringView("meituan_order_refund"),
    QLatin1StringView("eleme_order_refund"),
    QLatin1StringView("douyin_order_refund"),
    QLatin1StringView("jd_order_refund"),
};
} // namespace detail

// Every value, in declaration order.
inline constexpr std::array<VoicePlayOrderType, 15> all{
    VoicePlayOrderType::meituan,              VoicePlayOrderType::eleme,
    VoicePlayOrderType::douyin,               VoicePlayOrderType::jd,
    VoicePlayOrderType::tangshi,              VoicePlayOrderType::ziqu,
    VoicePlayOrderType::ziyingwaimai,         VoicePlayOrderType::meituan_order_cancel,
    VoicePlayOrderType::eleme_order_cancel,   VoicePlayOrderType::douyin_order_cancel,
    VoicePlayOrderType::jd_order_cancel,      VoicePlayOrderType::meituan_order_refund,
    VoicePlayOrderType::eleme_order_refund,   VoicePlayOrderType::douyin_order_refund,
    VoicePlayOrderType::jd_order_refund};

// The value's own name ("meituan", "eleme_order_cancel", ...).
inline QString name(VoicePlayOrderType type) { return detail::names[std::size_t(type)]; }
// "VoicePlayOrderType.meituan".
inline QString toString(VoicePlayOrderType type) { return QStringLiteral("VoicePlayOrderType.") + name(type); }
} // namespace VoicePlayOrderTypes
