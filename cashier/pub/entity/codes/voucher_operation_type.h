#pragma once

#include <QLatin1StringView>

// What a voucher verification record did ("optionType" of a record, "optionTypes" of the query).
namespace VoucherOperationType {
inline constexpr QLatin1StringView consume{"1"};
inline constexpr QLatin1StringView cancel{"2"};
} // namespace VoucherOperationType
