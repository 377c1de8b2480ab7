#pragma once

#include <QString>

#include <iterator>

// The payment channel of a payment request, sent as "cashierType". One code table for every
// checkout: the code follows from the position (cash "1", scan "2", member "4", voucher "5",
// onAccount "7", ems "8"); position 2 ("3") is a channel nothing sends.
enum class CashierType { cash = 0, scan = 1, member = 3, voucher = 4, onAccount = 5, ems = 6 };

inline QString cashierTypeCode(CashierType type)
{
    static const char *codes[] = {"1", "2", "3", "4", "5", "7", "8"};
    const int at = int(type);
    return at >= 0 && at < int(std::size(codes)) ? QString::fromLatin1(codes[at]) : QString();
}
