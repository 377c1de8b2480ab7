#pragma once

#include <QLatin1StringView>

// The state of a voucher verification ("status" of a consume reply).
namespace VoucherConsumeStatus {
inline constexpr QLatin1StringView succeeded{"6"};
} // namespace VoucherConsumeStatus
