#pragma once

#include "pub/entity/codes/shift_codes.h"

#include <QLatin1StringView>

#include <array>

// The codes of a shift's statistics lines and the keys of the names the board shows for them.
namespace ShiftStatisticsCodes {

struct TextRow {
    QLatin1StringView code;
    const char *key;
};
struct NumberRow {
    int code;
    const char *key;
};

// The kind of a discount line ("statisticsType", an integer).
inline constexpr std::array<NumberRow, 9> discountKinds{{
    {0, "event_discounts"},
    {1, "manual_discounts"},
    {2, "eraseZero"},
    {3, "dialog_vipDiscount"},
    {4, "tessary_voucher"},
    {5, "form_meituanCoupon"},
    {6, "vouchers_douyin"},
    {7, "vouchers_tab_kuaishou"},
    {8, "waiMai"},
}};

// The state of an order line ("statisticsSubType").
inline constexpr std::array<TextRow, 4> orderSubTypes{{
    {QLatin1StringView("00"), "uncharged_orders"},
    {QLatin1StringView("01"), "other_outstanding_orders"},
    {QLatin1StringView("10"), "closed_orders"},
    {QLatin1StringView("11"), "discount_purchase_order"},
}};

// The group of an order line ("statisticsType", a text): unfinished or completed orders.
namespace OrderGroup {
inline constexpr QLatin1StringView incomplete{"0"};
inline constexpr QLatin1StringView completed{"1"};
} // namespace OrderGroup
inline constexpr std::array<TextRow, 2> orderGroups{{
    {OrderGroup::incomplete, "incomplete"},
    {OrderGroup::completed, "completed"},
}};

// The kind of an on-account line ("type"): charged on account, repaid, reduced.
inline constexpr std::array<TextRow, 3> creditKinds{{
    {QLatin1StringView("1"), "pending_consumption"},
    {QLatin1StringView("2"), "pending_repayment"},
    {QLatin1StringView("3"), "pending_reduce"},
}};

// The kind of a refund line ("type").
inline constexpr std::array<TextRow, 2> refundKinds{{
    {ShiftRefundType::otherShift, "refund_orders_other_shifts"},
    {ShiftRefundType::thisShift, "order_refunded_this_shift"},
}};

// The kind of a reverse settlement ("reverseType"): this shift reverse-settled orders of other
// shifts, orders of this shift were reverse-settled by other shifts, or within this shift. The
// card titles its groups with the first keys, the detail table names the kind with the second.
namespace ReverseType {
inline constexpr QLatin1StringView otherShifts{"0"};
inline constexpr QLatin1StringView byOtherShifts{"1"};
inline constexpr QLatin1StringView currentShift{"2"};
} // namespace ReverseType
inline constexpr std::array<TextRow, 3> reverseGroupTitles{{
    {ReverseType::otherShifts, "reverse_other_shifts_num_title"},
    {ReverseType::byOtherShifts, "reversed_by_other_shifts_num_title"},
    {ReverseType::currentShift, "reverse_current_shifts_num_title"},
}};
inline constexpr std::array<TextRow, 3> reverseTypeTexts{{
    {ReverseType::otherShifts, "反结其他班次"},
    {ReverseType::byOtherShifts, "被其他班次反结"},
    {ReverseType::currentShift, "反结当前班次"},
}};

// The key of `code` in `table`; none for a code the table does not hold.
template <std::size_t N>
const char *keyOf(const std::array<TextRow, N> &table, QStringView code)
{
    for (const TextRow &row : table)
        if (row.code == code)
            return row.key;
    return nullptr;
}
template <std::size_t N>
const char *keyOf(const std::array<NumberRow, N> &table, int code)
{
    for (const NumberRow &row : table)
        if (row.code == code)
            return row.key;
    return nullptr;
}

} // namespace ShiftStatisticsCodes
