#pragma once

#include <QLatin1StringView>

// Whether a configured printer is in use ("status" of a printer record).
namespace PrinterDeviceStatus {
inline constexpr QLatin1StringView enabled{"1"};
inline constexpr QLatin1StringView disabled{"2"};
} // namespace PrinterDeviceStatus

// The link the server last saw to a printer ("connectStatus").
namespace PrinterConnectStatus {
inline constexpr QLatin1StringView offline{"0"};
} // namespace PrinterConnectStatus

// The kind of a printer ("printType"): anything else, or none, is a receipt printer.
namespace PrinterPrintType {
inline constexpr QLatin1StringView label{"1"};
} // namespace PrinterPrintType

// The way a printer's paper runs ("paperDirection"): anything else, or none, is the normal way.
namespace PrinterPaperDirection {
inline constexpr QLatin1StringView turned180{"1"};
} // namespace PrinterPaperDirection
