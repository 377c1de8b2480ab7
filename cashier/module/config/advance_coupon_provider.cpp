/*
 * Keeps the app-wide map of verified vouchers and reconciles it with the cart. Every change builds
 * a whole new map and passes through _replace, which stores it and then emits changed(), so
 * watchers read the new state. After a calculation, checkAndRevokeMissingCouponGoods compares that
 * map with the new cart lines, then for each voucher without goods shows a notice and asks
 * CouponVerifyUtil to revoke it.
 */
#include "module/config/advance_coupon_provider.h"

#include "intl/messages.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"

#include <QPointer>
#include <QSet>

AdvanceCouponProvider &AdvanceCouponProvider::instance()
{
    static AdvanceCouponProvider provider;
    return provider;
}

void AdvanceCouponProvider::_replace(Records next)
{
    _state = std::move(next);
    Q_EMIT changed();
}

qint64 AdvanceCouponProvider::couponPayAmount() const
{
    qint64 sum = 0;
    for (const CouponRecord &record : _state)
        sum += record.amount.value_or(0);
    return sum;
}

void AdvanceCouponProvider::setRecord(CouponRecord record)
{
    // The id is copied out first, because the record itself is moved into the map below.
    const QString id = record.verificationRecordId.value_or(QString());
    if (id.isEmpty())
        return;
    Records next = _state;
    next.insert(id, std::move(record));
    _replace(std::move(next));
}

void AdvanceCouponProvider::removeRecord(QString verificationRecordId)
{
    // Removing an id that is not stored still replaces the state and emits changed().
    Records next = _state;
    next.remove(verificationRecordId);
    _replace(std::move(next));
}

void AdvanceCouponProvider::clearRecords() { _replace(Records()); }

void AdvanceCouponProvider::addRecordMap(const Records &records) { _replace(records); }

QCoro::Task<bool> AdvanceCouponProvider::checkAndRevokeMissingCouponGoods(QList<GoodsInfo> newLines,
                                                                          QList<GoodsInfo> oldLines)
{
    if (_state.isEmpty())
        co_return true;
    QSet<QString> present;
    for (const GoodsInfo &line : std::as_const(newLines))
        if (line.verificationRecordId && !line.verificationRecordId->isEmpty())
            present.insert(*line.verificationRecordId);
    // Holds copies of the records, so a change to _state during the awaits below cannot disturb
    // the loop. With A and B stored and only A on a new line, B alone lands here.
    QList<CouponRecord> missing;
    for (auto it = _state.cbegin(); it != _state.cend(); ++it)
        if (!present.contains(it.key()))
            missing << it.value();
    if (missing.isEmpty())
        co_return true;
    // The new lines no longer carry the goods, so their names can only come from the old ones.
    // When two old lines share a record id, the later one wins.
    QMap<QString, GoodsInfo> oldById;
    for (const GoodsInfo &line : std::as_const(oldLines))
        if (line.verificationRecordId && !line.verificationRecordId->isEmpty())
            oldById.insert(*line.verificationRecordId, line);
    for (const CouponRecord &record : std::as_const(missing)) {
        const QString id = record.verificationRecordId.value_or(QString());
        QString name;
        if (auto found = oldById.constFind(id); found != oldById.cend()) {
            // The translated name is preferred, the plain SKU name is the fallback; with neither,
            // the voucher is revoked without a notice.
            name = found->languageSkuName.value_or(QString());
            if (name.isEmpty())
                name = found->skuName.value_or(QString());
        }
        if (!name.isEmpty()) {
            PayDialogs::MessageInputs inputs;
            const QStringList nameArg{name};
            inputs.message = Messages::text(QStringLiteral("coupon_delete_goods_change_tips"), nameArg);
            // Each notice is awaited before its revocation, so several missing vouchers are
            // handled strictly one after another.
            co_await DialogUtils::open(PayDialogs::iKnow, std::move(inputs));
        }
        co_await CouponVerifyUtil::instance().revokeVerificationCouponFirst(CouponRevokeType::record, std::nullopt,
                                                                            std::nullopt, id);
    }
    co_return true;
}

#include "moc_advance_coupon_provider.cpp"
