#pragma once

#include <QLatin1StringView>

// The kind of a table message ("syncType").
namespace TableSyncType {
inline constexpr QLatin1StringView tableState{"14"}; // a table changed its state
} // namespace TableSyncType
