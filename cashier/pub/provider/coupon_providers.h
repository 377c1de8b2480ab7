#pragma once

// What every screen knows of the shop's group-buy voucher payment methods: whether a voucher may
// be verified before ordering, which voucher methods the shop has, and which one the cashier chose
// last. Filled by the data sync after login and kept for the whole run.

#include "pub/entity/shop_config/shop_payment_list.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

#include <optional>

// Verifying a voucher before ordering is allowed (the shop's "consumeCouponBeforeOrderFlag").
class CouponEnable : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool state READ state NOTIFY changed)
public:
    static CouponEnable &couponEnableProvider();
    bool state() const { return _state; }
    // None and "0" turn it off, any other text on.
    void updateCouponEnable(const std::optional<QString> &flag);
    void setState(bool on);

Q_SIGNALS:
    void changed();

private:
    CouponEnable() = default;
    bool _state = false;
};

// The voucher method chosen last: its position in the list, its coupon source and the method.
struct SelectedCouponType {
    QString couponSource = QStringLiteral("1");
    PayTypeInfo payTypeInfo;
    int index = 0;

    SelectedCouponType copyWith(std::optional<int> index, std::optional<QString> couponSource,
                                std::optional<PayTypeInfo> payTypeInfo) const;
};

class SelectedCoupon : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SelectedCouponState)
    QML_SINGLETON
    Q_PROPERTY(int index READ index NOTIFY changed)
    Q_PROPERTY(QString couponSource READ couponSource NOTIFY changed)
public:
    static SelectedCoupon &selectedCouponProvider();
    static SelectedCoupon *create(QQmlEngine *, QJSEngine *);
    const SelectedCouponType &state() const { return _state; }
    int index() const { return _state.index; }
    QString couponSource() const { return _state.couponSource; }
    void updateNewSelectedCouponType(int index, const QString &couponSource, const PayTypeInfo &payTypeInfo);
    // Back to the initial choice (tests and a new login).
    void reset();

Q_SIGNALS:
    void changed();

private:
    SelectedCoupon() = default;
    SelectedCouponType _state;
};

class CouponTypeList : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CouponTypes)
    QML_SINGLETON
    // The methods' "paymentName", in list order, for the platform chooser.
    Q_PROPERTY(QStringList names READ names NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
public:
    static CouponTypeList &couponTypeListProvider();
    static CouponTypeList *create(QQmlEngine *, QJSEngine *);
    const QList<PayTypeInfo> &state() const { return _state; }
    QStringList names() const;
    int count() const { return int(_state.size()); }
    // A copy of the list; a list that is not empty selects its first entry at once.
    void updateNewCouponType(const QList<PayTypeInfo> &list);
    // The chooser's tap: selects the entry at `index` with its coupon source.
    Q_INVOKABLE void select(int index);

Q_SIGNALS:
    void changed();

private:
    CouponTypeList() = default;
    QList<PayTypeInfo> _state;
};

namespace coupon_providers {
// The data sync's one call: the switch from the shop flag and, of the shop's payment methods,
// the voucher ones ordered by payment type (numerically: "5" before "14").
void fill(const std::optional<QString> &consumeCouponBeforeOrderFlag, const QList<PayTypeInfo> &paymentMethods);
// Only the voucher methods, ordered as fill() keeps them.
QList<PayTypeInfo> voucherMethods(const QList<PayTypeInfo> &paymentMethods);
} // namespace coupon_providers
