#pragma once

#include <optional>

// Paper of a receipt printer: 1 = 58 mm (372 dots), 2 = 80 mm (558 dots), 3 = 72 mm (503 dots).
struct PaperSize {
    int value = 2;

    static constexpr PaperSize mm58() { return {1}; }
    static constexpr PaperSize mm80() { return {2}; }
    static constexpr PaperSize mm72() { return {3}; }

    // Width of the printable line in dots.
    constexpr int width() const { return value == 1 ? 372 : value == 3 ? 503 : 558; }
    // Characters of normal width in one line.
    constexpr int charsPerLine() const { return value == 1 ? 32 : 48; }
    constexpr bool operator==(const PaperSize &) const = default;
};

// Character size multiplier (1 normal, 2 double).
using PosTextSize = int;

enum class PosAlign { left, center, right };
enum class PosCutMode { full, partial };

struct PosStyles {
    bool bold = false;
    bool reverse = false;
    bool underline = false;
    bool turn90 = false;
    PosAlign align = PosAlign::left;
    PosTextSize height = 1;
    PosTextSize width = 1;

    // A copy with the given alignment, keeping bold and the size; the other switches off.
    PosStyles copyWith(std::optional<PosAlign> newAlign = std::nullopt) const
    {
        PosStyles s;
        s.bold = bold;
        s.align = newAlign.value_or(align);
        s.height = height;
        s.width = width;
        return s;
    }
    bool operator==(const PosStyles &) const = default;
};
