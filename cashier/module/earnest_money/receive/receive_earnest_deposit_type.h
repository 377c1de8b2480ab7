#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <optional>

// The kind of a deposit taken from a customer: its code sent as "type" (also the type of a stored
// deposit in the records) and the translation key of its label.
struct ReceiveEarnestDepositType {
    QLatin1StringView value;
    const char *titleKey = "";

    bool operator==(const ReceiveEarnestDepositType &other) const { return value == other.value; }
};

namespace ReceiveEarnestDepositTypes {
inline constexpr ReceiveEarnestDepositType deposit{QLatin1StringView("1"), "earnest_money_deposit_title"};
inline constexpr ReceiveEarnestDepositType earnest{QLatin1StringView("2"), "earnest_money_earnest_title"};
// The kinds the form offers, in this order.
inline constexpr std::array all{deposit, earnest};
// The kind of a code; none for a code of no kind.
inline std::optional<ReceiveEarnestDepositType> fromValue(const QString &value)
{
    for (const ReceiveEarnestDepositType &type : all)
        if (type.value == value)
            return type;
    return std::nullopt;
}
} // namespace ReceiveEarnestDepositTypes
