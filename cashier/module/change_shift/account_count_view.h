#pragma once

#include "pub/entity/shift/collection_statistics_entity.h"

#include <QList>
#include <QStringList>

#include <optional>

// The texts of a shift's collection table: one line per payment method, a total line and the
// heading's summary. A missing record gives no lines and zeros.
class AccountCountView {
public:
    AccountCountView() = delete;

    // Per line in the server's order: method, count, collected, business income, recharges and
    // credit repayments.
    static QList<QStringList> getCollectionItem(const std::optional<CollectionStatisticsEntity> &record);
    // "form_amountTo", the summed count with "笔", then the four summed amounts.
    static QStringList totalItem(const std::optional<CollectionStatisticsEntity> &record);
    // "total" count "stroke" "，" and the shift's collected amount.
    static QString summary(const std::optional<CollectionStatisticsEntity> &record);
};
