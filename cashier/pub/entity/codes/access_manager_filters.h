#pragma once

#include "pub/entity/codes/access_store_codes.h"

#include <QLatin1StringView>

#include <array>
#include <cstddef>
#include <optional>

// The filters of the storage order list: what the search text is matched against, the orders'
// status and which date the time range applies to, each member with the code the server reads
// ("searchType", "orderStatus", "timeType"), and each filter menu's entries in their order (the
// entry without a member restricts nothing: the request then carries no code under that key).
enum class AccessManagerQueryType { name, phoneNum, orderNum };
enum class AccessManagerStatusType { inStorage, done, expired };
enum class AccessManagerTimeType { storage, expired };

namespace AccessManagerFilters {
inline QLatin1StringView code(AccessManagerQueryType type)
{
    constexpr std::array<QLatin1StringView, 3> codes{AccessQueryType::name, AccessQueryType::phoneNum,
                                                     AccessQueryType::orderNum};
    return codes[std::size_t(type)];
}
inline QLatin1StringView code(AccessManagerStatusType type)
{
    constexpr std::array<QLatin1StringView, 3> codes{AccessStoreStatus::inStorage, AccessStoreStatus::done,
                                                     AccessStoreStatus::expired};
    return codes[std::size_t(type)];
}
inline QLatin1StringView code(AccessManagerTimeType type)
{
    constexpr std::array<QLatin1StringView, 2> codes{AccessTimeType::storage, AccessTimeType::expired};
    return codes[std::size_t(type)];
}

// The menus, entry by entry: the search type menu ("all", name, phone, order number), the status
// menu (all, in storage, expired, retrieved) and the time type menu (storage, expiry).
inline constexpr std::array<std::optional<AccessManagerQueryType>, 4> queryTypeMenu{
    std::nullopt, AccessManagerQueryType::name, AccessManagerQueryType::phoneNum, AccessManagerQueryType::orderNum};
inline constexpr std::array<std::optional<AccessManagerStatusType>, 4> statusMenu{
    std::nullopt, AccessManagerStatusType::inStorage, AccessManagerStatusType::expired, AccessManagerStatusType::done};
inline constexpr std::array<AccessManagerTimeType, 2> timeTypeMenu{AccessManagerTimeType::storage,
                                                                   AccessManagerTimeType::expired};

// The code of menu entry `index`; none for the unrestricted entry and for an index off the menu.
template <class Type, std::size_t N>
std::optional<QString> menuCode(const std::array<std::optional<Type>, N> &menu, int index)
{
    if (index < 0 || std::size_t(index) >= N || !menu[std::size_t(index)])
        return std::nullopt;
    return QString(code(*menu[std::size_t(index)]));
}
} // namespace AccessManagerFilters
