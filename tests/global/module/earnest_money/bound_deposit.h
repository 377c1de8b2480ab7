#pragma once

// A deposit as a checkout holds it once bound: its balance and the part the order takes of it.

#include "pub/entity/order/tessary_deposit_list.h"

inline TessaryDepositList boundDeposit(const char *id, qint64 remain, qint64 deducted)
{
    TessaryDepositList d;
    d.depositId = QString::fromLatin1(id);
    d.depositNo = QStringLiteral("No.") + QString::fromLatin1(id);
    d.remainAmount = remain;
    d.deductedAmount = deducted;
    d.depositPayType = QStringLiteral("2");
    return d;
}
