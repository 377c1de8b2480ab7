#pragma once

#include <QLatin1StringView>
#include <QString>

#include <algorithm>
#include <array>

// The country dial codes whose phone numbers have the country's own fixed length ("phoneNumLength"):
// mainland China, Hong Kong and Macao. Numbers of other countries take any length up to 30.
namespace FixedLengthDialCode {
inline constexpr QLatin1StringView mainland{"86"};
inline constexpr QLatin1StringView hongKong{"852"};
inline constexpr QLatin1StringView macao{"853"};
inline constexpr std::array all{mainland, hongKong, macao};
inline bool contains(const QString &dialCode) { return std::find(all.begin(), all.end(), dialCode) != all.end(); }
} // namespace FixedLengthDialCode
