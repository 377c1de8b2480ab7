#pragma once

#include <QLatin1StringView>

// The codes of goods storage: an order's state, what an operation on it did, and the filters of
// the order list as the server reads them.
namespace AccessStoreStatus {
inline constexpr QLatin1StringView inStorage{"1"};
inline constexpr QLatin1StringView done{"2"}; // taken out, nothing left
inline constexpr QLatin1StringView expired{"3"};
} // namespace AccessStoreStatus

namespace AccessOperateType {
inline constexpr QLatin1StringView save{"1"};
inline constexpr QLatin1StringView takeOut{"2"};
inline constexpr QLatin1StringView expire{"3"};
inline constexpr QLatin1StringView allRenewal{"4"};
inline constexpr QLatin1StringView expiredClean{"5"};
inline constexpr QLatin1StringView takeOutAll{"6"};
} // namespace AccessOperateType

// What the search text of the order list is matched against ("searchType").
namespace AccessQueryType {
inline constexpr QLatin1StringView name{"1"};
inline constexpr QLatin1StringView phoneNum{"2"};
inline constexpr QLatin1StringView orderNum{"3"};
} // namespace AccessQueryType

// Which date the order list's time range filters ("timeType").
namespace AccessTimeType {
inline constexpr QLatin1StringView storage{"1"};
inline constexpr QLatin1StringView expired{"2"};
} // namespace AccessTimeType

// The yes / no flags of the storage requests.
namespace AccessFlag {
inline constexpr QLatin1StringView yes{"1"};
inline constexpr QLatin1StringView no{"2"};
} // namespace AccessFlag

// How a deposit line is counted ("storeType").
namespace AccessStoreType {
inline constexpr QLatin1StringView whole{"1"};  // whole bottles
inline constexpr QLatin1StringView opened{"2"}; // part of one opened bottle
} // namespace AccessStoreType

// The new-deposit form's validity of the chosen period (the request writes a limited one as
// AccessFlag::no).
namespace AccessFormValidity {
inline constexpr QLatin1StringView permanent{"1"};
inline constexpr QLatin1StringView limited{"0"};
} // namespace AccessFormValidity
