#pragma once

// The payment channel of a payment request, sent as "cashierType": cash "1", scan "2",
// member "4", voucher "5", onAccount "7", ems "8".
enum class CashierType { cash, ems, member, onAccount, scan, voucher };
