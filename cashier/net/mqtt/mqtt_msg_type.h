#pragma once

#include <QLatin1StringView>

// The kind of a message on the print topic ("msgType").
namespace MqttMsgType {
inline constexpr QLatin1StringView print{"1"}; // a print job
inline constexpr QLatin1StringView kitchenDisplay{"2"}; // a message for the kitchen displays
} // namespace MqttMsgType
