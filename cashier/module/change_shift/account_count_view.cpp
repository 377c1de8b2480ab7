/*
 * Flattens an optional collection record into display strings. The public methods share the
 * helpers above them: collectionLinesOf hides each missing level of the record behind an empty
 * list, and collectionMoney formats the amounts. A missing count stays blank in its row but adds
 * zero to the total. The summary's money is the shift's own total, not a sum of the lines.
 */
#include "module/change_shift/account_count_view.h"

#include "intl/messages.h"
#include "pub/provider/currency_symbol.h"

namespace {
const QList<CollectionStatisticsList> &collectionLinesOf(const std::optional<CollectionStatisticsEntity> &record)
{
    // Static because a reference is returned and the empty list must outlive the call. The other
    // return points into `record`, so the caller has to keep that alive while it iterates.
    static const QList<CollectionStatisticsList> none;
    if (!record || !record->detail || !record->detail->collectionStatisticsList)
        return none;
    return *record->detail->collectionStatisticsList;
}

qint64 collectionCountOf(const std::optional<CollectionStatisticsEntity> &record)
{
    // Counts of 3, none and 2 give 5.
    qint64 sum = 0;
    for (const CollectionStatisticsList &line : collectionLinesOf(record))
        sum += line.num.value_or(0);
    return sum;
}

QString collectionMoney(std::optional<qint64> amount) { return CurrencySymbol::instance().getMoneyStr(amount); }
} // namespace

QList<QStringList> AccountCountView::getCollectionItem(const std::optional<CollectionStatisticsEntity> &record)
{
    QList<QStringList> rows;
    for (const CollectionStatisticsList &line : collectionLinesOf(record))
        rows << QStringList{line.paymentName.value_or(QString()),
                            line.num ? QString::number(*line.num) : QString(),
                            collectionMoney(line.collectionAmount),
                            collectionMoney(line.businessIncome),
                            collectionMoney(line.rechargeAmount),
                            collectionMoney(line.creditRepaymentAmount)};
    return rows;
}

QStringList AccountCountView::totalItem(const std::optional<CollectionStatisticsEntity> &record)
{
    // Amounts are added as integers and formatted once at the end: 1200, none and 300 reach the
    // formatter as 1500.
    qint64 collected = 0, income = 0, recharge = 0, repaid = 0;
    for (const CollectionStatisticsList &line : collectionLinesOf(record)) {
        collected += line.collectionAmount.value_or(0);
        income += line.businessIncome.value_or(0);
        recharge += line.rechargeAmount.value_or(0);
        repaid += line.creditRepaymentAmount.value_or(0);
    }
    // The count carries the unit of the screen's language, as the lines above it do.
    return {Messages::text("form_amountTo"), QString::number(collectionCountOf(record)) + Messages::text("stroke"), collectionMoney(collected),
            collectionMoney(income), collectionMoney(recharge), collectionMoney(repaid)};
}

QString AccountCountView::summary(const std::optional<CollectionStatisticsEntity> &record)
{
    // A gap at any level leaves no total, and the formatter gets it as missing, not as zero.
    const std::optional<qint64> total =
        record && record->detail && record->detail->handoverShiftList ? record->detail->handoverShiftList->totalAmount
                                                                      : std::nullopt;
    return Messages::text("change_shift_collection_summary", {QString::number(collectionCountOf(record)), collectionMoney(total)});
}
