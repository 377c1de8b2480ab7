#pragma once

#include <QLatin1StringView>

// Whether a ticket template element is printed ("status"): "1" shown, "2" hidden.
namespace TicketConfigStatus {
inline constexpr QLatin1StringView active{"1"};
inline constexpr QLatin1StringView inActive{"2"};
// The code of a shown flag: true gives "1", false "2".
inline QLatin1StringView value(bool shown) { return shown ? active : inActive; }
} // namespace TicketConfigStatus

// The ticket type of a stall ticket ("ticketType") and, for cashier tickets, its sub type.
namespace TicketTypeCode {
inline constexpr QLatin1StringView cashier{"0"};
inline constexpr QLatin1StringView kitchen{"1"};
inline constexpr QLatin1StringView tag{"2"};
} // namespace TicketTypeCode

namespace TicketSubTypeCode {
inline constexpr QLatin1StringView cashier{"00"};
inline constexpr QLatin1StringView vip{"01"};
inline constexpr QLatin1StringView report{"02"};
} // namespace TicketSubTypeCode

// The template element that holds the shop's own text ("elementType").
namespace TicketElementType {
inline constexpr QLatin1StringView customText{"5"};
} // namespace TicketElementType

// The editor's size codes ("fontSize"): it offers normal, medium and large, and shows the engine's
// other large code as large.
namespace TicketFontSizeCode {
inline constexpr QLatin1StringView normal{"0"};
inline constexpr QLatin1StringView medium{"1"};
inline constexpr QLatin1StringView large{"2"};
inline constexpr QLatin1StringView largeToo{"3"};
} // namespace TicketFontSizeCode
