#pragma once

#include <QLatin1StringView>

// The kitchen state of a cart line ("waitStatus").
namespace WaitStatus {
inline constexpr QLatin1StringView heldUntilCalled{"0"}; // held until the cashier calls it
inline constexpr QLatin1StringView started{"2"};
} // namespace WaitStatus
