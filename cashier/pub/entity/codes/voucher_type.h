#pragma once

#include <QLatin1StringView>

// The kind of a group-buy voucher ("type" of a voucher and of a voucher check).
namespace VoucherType {
inline constexpr QLatin1StringView package{"0"}; // a set-meal voucher
inline constexpr QLatin1StringView cash{"1"};    // a cash voucher
} // namespace VoucherType
