/*
 * Copies each bill discount into a checkout row, keeping the order and count and leaving the row's
 * other fields at their defaults.
 */
#include "module/config/bill/pay_discount_info.h"

QList<DiscountInfo> discountRowsOf(const QList<PayDiscountInfo> &entries)
{
    QList<DiscountInfo> out;
    for (const PayDiscountInfo &entry : entries) {
        DiscountInfo row;
        row.discountType = entry.discountType;
        row.discountTypeDesc = entry.typeText;
        row.discountPrice = entry.amount;
        row.uniqueId = entry.uniqueId;
        out << row;
    }
    return out;
}
