#pragma once

#include <QLatin1StringView>

#include <array>

// Where an order was paid ("paySource" of the order detail), each with the key of its label.
namespace OrderPaySources {
struct Row {
    QLatin1StringView code;
    const char *labelKey;
};
inline constexpr std::array<Row, 5> rows{{
    {QLatin1StringView("0"), "unknown"},
    {QLatin1StringView("1"), "miniProgram"},
    {QLatin1StringView("2"), "shouYinTai"}, // the cashier counter
    {QLatin1StringView("3"), "h5"},
    {QLatin1StringView("a"), "ravavo_zizhi"}, // self-service ordering
}};
} // namespace OrderPaySources
