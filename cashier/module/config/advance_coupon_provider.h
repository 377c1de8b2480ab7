#pragma once

// The group-buy vouchers verified first whose goods sit in the pay-first cart (the counter's or the
// fast-food one), by verification record id. It is an app-wide state: it outlives the counter
// screen and every change replaces the whole state, so watchers see each change.

#include "module/config/coupon_verify_util.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/coupon/coupon_record.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QObject>
#include <QString>

class AdvanceCouponProvider : public QObject, public CouponRecordStore {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY changed)
public:
    using Records = QMap<QString, CouponRecord>;

    static AdvanceCouponProvider &instance();

    const Records &state() const { return _state; }
    int count() const { return int(_state.size()); }
    // What the verified vouchers pay of the order, in fen: the sum of their amounts.
    qint64 couponPayAmount() const;

    // Ignored for an empty record id; otherwise stored under it (replacing one with the same id).
    void setRecord(CouponRecord record) override;
    void removeRecord(QString verificationRecordId) override;
    void clearRecords();
    // The state becomes a copy of `records`.
    void addRecordMap(const Records &records);

    // After a calculation: every stored record whose goods are no longer among `newLines` is
    // revoked on the server, with a notice naming the goods (taken from `oldLines`) first when the
    // name is known. Always answers true.
    QCoro::Task<bool> checkAndRevokeMissingCouponGoods(QList<GoodsInfo> newLines, QList<GoodsInfo> oldLines);

Q_SIGNALS:
    void changed();

private:
    AdvanceCouponProvider() = default;
    void _replace(Records next);
    Records _state;
};

// `advanceCouponProvider` of the global provider container.
inline AdvanceCouponProvider &advanceCouponProvider() { return AdvanceCouponProvider::instance(); }
