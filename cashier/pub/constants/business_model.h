#pragma once

#include <QString>

// How an order is paid: before it is made (pay-first counter) or after (dine-in).
enum class BusinessModel { advancePay, afterPay };

inline QString businessModelText(BusinessModel model)
{
    return model == BusinessModel::advancePay ? QStringLiteral("BusinessModel.advancePay")
                                              : QStringLiteral("BusinessModel.afterPay");
}
