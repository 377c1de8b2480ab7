#pragma once

#include <QString>

#include <array>

// The transaction kinds of the transactions tab's kind menu, in its order, with the number each
// sends as "type". The server's numbering is taken to follow the rows' codes ("1" to "6"), all
// kinds being 0; this table is the one place to correct it.
enum class VipManagerTransactionsType { all, recharge, consumption, rechargeCancellation, consumptionRefund,
                                        cancelRefund, memberImport };

struct VipManagerTransactionsTypeRow {
    VipManagerTransactionsType kind;
    int value;
    const char *menuKey;
};

inline constexpr std::array<VipManagerTransactionsTypeRow, 7> vipManagerTransactionsTypes{{
    {VipManagerTransactionsType::all, 0, "vip_all_transaction_types"},
    {VipManagerTransactionsType::recharge, 1, "vip_recharge"},
    {VipManagerTransactionsType::consumption, 2, "vip_consumption"},
    {VipManagerTransactionsType::rechargeCancellation, 3, "vip_rechargeCancellation"},
    {VipManagerTransactionsType::consumptionRefund, 4, "vip_consumptionRefund"},
    {VipManagerTransactionsType::cancelRefund, 5, "vip_cancelRefund"},
    {VipManagerTransactionsType::memberImport, 6, "vip_memberImport"},
}};

// The number a kind sends.
constexpr int vipManagerTransactionsTypeValue(VipManagerTransactionsType kind)
{
    for (const VipManagerTransactionsTypeRow &row : vipManagerTransactionsTypes)
        if (row.kind == kind)
            return row.value;
    return 0;
}
