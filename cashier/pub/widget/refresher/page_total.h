#pragma once

#include "pub/entity/base/record_io.h"

#include <QtGlobal>

#include <concepts>
#include <limits>
#include <optional>
#include <variant>

// A reply's "total" as a pager keeps it (an int). The server's count may be beyond what an int
// holds, or a real: cutting it to int would wrap it (a total of 2^32 + 40 reads as 40, and the
// paging ends after the first page) or, for a real out of range, be undefined. It is held to the int
// range instead; a missing total, or one that is no number, is 0.
namespace PageTotal {

inline int of(double total)
{
    if (total != total) // not a number
        return 0;
    if (!(total > double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (!(total < double(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return int(total);
}

template <std::integral T>
int of(T total)
{
    if constexpr (std::numeric_limits<T>::is_signed) {
        if (qint64(total) < qint64(std::numeric_limits<int>::min()))
            return std::numeric_limits<int>::min();
    }
    if (total > T(0) && quint64(total) > quint64(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(total);
}

inline int of(const entity::Number &total)
{
    return std::visit([](auto value) { return of(value); }, total);
}

template <class T>
int of(const std::optional<T> &total)
{
    return total ? of(*total) : 0;
}

} // namespace PageTotal
