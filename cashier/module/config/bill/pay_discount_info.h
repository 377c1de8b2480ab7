#pragma once

#include "pub/widget/dialog/pay/checkout_ports.h"

#include <QList>
#include <QString>

#include <optional>

// One discount entry of a counter bill (the pay-first bill and the fast-food checkout).
struct PayDiscountInfo {
    QString typeText;
    QString discountType;
    qint64 amount = 0;
    std::optional<QString> uniqueId;
};
// The entries as the checkout ports hand them on (kind, text, amount, id).
QList<DiscountInfo> discountRowsOf(const QList<PayDiscountInfo> &entries);
