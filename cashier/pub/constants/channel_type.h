#pragma once

#include <QString>

// The two ordering channels that have mandatory goods set up.
enum class ChannelType { postFast = 0, postTable = 1 };

namespace ChannelTypeValue {
// The channel code of the shop configuration: "POS_FAST" or "POS_TABLE".
inline QString code(ChannelType type)
{
    return type == ChannelType::postFast ? QStringLiteral("POS_FAST") : QStringLiteral("POS_TABLE");
}
} // namespace ChannelTypeValue
