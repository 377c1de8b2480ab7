#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>

// The codes of a stored deposit as the deposit records read them: its status, its kind and the
// kinds of its history entries. A code outside a table has no label (the screens show "--").
namespace DepositRecordCodes {

struct Labelled {
    QLatin1StringView code;
    const char *labelKey;
};

// The label key of `code` in `table`; nullptr when the code is none of the table's.
template <std::size_t N>
const char *labelKeyOf(const std::array<Labelled, N> &table, const QString &code)
{
    for (const Labelled &row : table)
        if (row.code == code)
            return row.labelKey;
    return nullptr;
}

} // namespace DepositRecordCodes

// "status" of a deposit (list row and detail) and of the records' status filter.
namespace DepositStatus {
// Received: the only status a deposit is refunded or transferred in.
inline constexpr QLatin1StringView received{"1"};
inline constexpr QLatin1StringView used{"2"};
inline constexpr QLatin1StringView refunded{"3"};
// Carried over into the shop's income.
inline constexpr QLatin1StringView transferred{"4"};

inline constexpr std::array<DepositRecordCodes::Labelled, 4> labels{{
    {received, "earnest_money_detail_search_status_receive_title"},
    {used, "earnest_money_detail_search_status_used_title"},
    {refunded, "earnest_money_detail_search_status_refund_title"},
    {transferred, "earnest_money_detail_search_status_forwarded_title"},
}};
inline const char *labelKey(const QString &code) { return DepositRecordCodes::labelKeyOf(labels, code); }
} // namespace DepositStatus

// "type" of a deposit: the kinds of advance payment the shop takes.
namespace DepositKind {
inline constexpr QLatin1StringView deposit{"1"};
inline constexpr QLatin1StringView earnest{"2"};

inline constexpr std::array<DepositRecordCodes::Labelled, 2> labels{{
    {deposit, "earnest_money_deposit_title"},
    {earnest, "earnest_money_earnest_title"},
}};
inline const char *labelKey(const QString &code) { return DepositRecordCodes::labelKeyOf(labels, code); }
} // namespace DepositKind

// "detailTypeCode" of a history entry of a deposit.
namespace DepositHistoryKind {
inline constexpr QLatin1StringView received{"1"};
// Used on an order.
inline constexpr QLatin1StringView consumption{"2"};
// A use on an order taken back.
inline constexpr QLatin1StringView consumptionRefund{"3"};
inline constexpr QLatin1StringView refund{"4"};
inline constexpr QLatin1StringView transfer{"5"};

inline constexpr std::array<QLatin1StringView, 5> all{received, consumption, consumptionRefund, refund, transfer};
} // namespace DepositHistoryKind
