#pragma once

#include "pub/entity/codes/voice_play_order_type.h"

#include <QLatin1StringView>
#include <QStringView>

#include <array>
#include <optional>

// The codes ("code") of the takeout topic's pushes. A new-order push announces an order that
// arrived (or was accepted on the platform) and reloads the pending tab; a status-change push tells
// that an order changed on its platform and reloads the current tab. Each row names its
// announcement, if any, and the two halves of its log line (the code stands between them).
namespace TakeawayPushCodes {

enum class Group { newOrder, statusChange };

struct Row {
    QLatin1StringView code;
    Group group;
    std::optional<VoicePlayOrderType> voice;
    QLatin1StringView logPrefix;
    const char *logSuffix; // UTF-8; empty for a code without announcement
};

namespace detail {
using V = VoicePlayOrderType;
inline constexpr QLatin1StringView spaced{"takeoutTopic: "};
// Three cancel lines were always written without the blank; log readers match them as they are.
inline constexpr QLatin1StringView tight{"takeoutTopic:"};
inline constexpr QLatin1StringView none{""};
inline constexpr Group fresh = Group::newOrder;
inline constexpr Group change = Group::statusChange;

inline constexpr std::array<Row, 27> rows{{
    {QLatin1StringView("meituanNewOrder"), fresh, V::meituan, spaced, ", 已接收到美团新订单，调起美团语音播报"},
    {QLatin1StringView("meituanAcceptOrder"), fresh, V::meituan, spaced, ", 已接收到美团新订单，调起美团语音播报"},
    {QLatin1StringView("elemeNewOrder"), fresh, V::eleme, spaced, ", 已接收到饿了么新订单，调起饿了么语音播报"},
    {QLatin1StringView("elemeAcceptOrder"), fresh, V::eleme, spaced, ", 已接收到饿了么新订单，调起饿了么语音播报"},
    {QLatin1StringView("douyinNewOrder"), fresh, V::douyin, spaced, ", 已接收到抖音新订单，调起抖音语音播报"},
    {QLatin1StringView("douyinAcceptOrder"), fresh, V::douyin, spaced, ", 已接收到抖音新订单，调起抖音语音播报"},
    {QLatin1StringView("JDNewOrder"), fresh, V::jd, spaced, ", 已接收到京东新订单，调起京东语音播报"},
    {QLatin1StringView("JDAcceptOrder"), fresh, V::jd, spaced, ", 已接收到京东新订单，调起京东语音播报"},
    {QLatin1StringView("deliveryOrder"), fresh, V::ziyingwaimai, spaced, ", 已接收到自营外卖订单，调起语音播报"},
    {QLatin1StringView("meituanCancel"), change, V::meituan_order_cancel, tight,
     ", 已接收到取消美团订单，调起取消美团订单语音播报"},
    {QLatin1StringView("elemeCancel"), change, V::eleme_order_cancel, tight,
     ", 已接收到取消饿了么订单，调起取消饿了么订单语音播报"},
    {QLatin1StringView("douyinCancel"), change, V::douyin_order_cancel, tight,
     ", 已接收到取消抖音订单，调起取消抖音订单语音播报"},
    {QLatin1StringView("JDCancel"), change, V::jd_order_cancel, spaced, ", 已接收到取消京东订单，调起取消京东订单语音播报"},
    {QLatin1StringView("meituanRefund"), change, V::meituan_order_refund, spaced,
     ", 已接收到美团退款订单，调起美团退款语音播报"},
    {QLatin1StringView("elemeRefund"), change, V::eleme_order_refund, spaced,
     ", 已接收到饿了么退款订单，调起饿了么退款语音播报"},
    {QLatin1StringView("douyinRefund"), change, V::douyin_order_refund, spaced,
     ", 已接收到抖音退款订单，调起抖音退款语音播报"},
    {QLatin1StringView("JDRefund"), change, V::jd_order_refund, spaced, ", 已接收到jd退款订单，调起jd退款语音播报"},
    {QLatin1StringView("JDCancelRefund"), change, V::jd_order_refund, spaced, ", 已接收到jd退款订单，调起jd退款语音播报"},
    {QLatin1StringView("meituanDeliverAccept"), change, std::nullopt, none, ""},
    {QLatin1StringView("meituanOrderFinished"), change, std::nullopt, none, ""},
    {QLatin1StringView("elemeDeliverAccept"), change, std::nullopt, none, ""},
    {QLatin1StringView("elemeOrderFinished"), change, std::nullopt, none, ""},
    {QLatin1StringView("elemeCancelRefund"), change, std::nullopt, none, ""},
    {QLatin1StringView("JDDeliverAccept"), change, std::nullopt, none, ""},
    {QLatin1StringView("JDOrderFinished"), change, std::nullopt, none, ""},
    {QLatin1StringView("douyinDeliverAccept"), change, std::nullopt, none, ""},
    {QLatin1StringView("douyinCancelRefund"), change, std::nullopt, none, ""},
}};
} // namespace detail

inline constexpr const std::array<Row, 27> &all = detail::rows;

// The row of a push code; none for a code outside the table (such a push is ignored).
inline const Row *find(QStringView code)
{
    for (const Row &row : detail::rows)
        if (code == row.code)
            return &row;
    return nullptr;
}
} // namespace TakeawayPushCodes
