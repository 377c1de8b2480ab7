#include "pub/provider/coupon_providers.h"

#include "pub/constants/flag_codes.h"
#include "pub/constants/payment_kinds.h"

#include <algorithm>

CouponEnable &CouponEnable::couponEnableProvider()
{
    static auto *provider = new CouponEnable();
    return *provider;
}

void CouponEnable::updateCouponEnable(const std::optional<QString> &flag)
{
    setState(flag.has_value() && *flag != Flag::no);
}

void CouponEnable::setState(bool on)
{
    if (_state == on)
        return;
    _state = on;
    Q_EMIT changed();
}

SelectedCouponType SelectedCouponType::copyWith(std::optional<int> newIndex, std::optional<QString> newSource,
                                                std::optional<PayTypeInfo> newPayType) const
{
    SelectedCouponType out = *this;
    if (newIndex)
        out.index = *newIndex;
    if (newSource)
        out.couponSource = *newSource;
    if (newPayType)
        out.payTypeInfo = *newPayType;
    return out;
}

SelectedCoupon &SelectedCoupon::selectedCouponProvider()
{
    static auto *provider = new SelectedCoupon();
    return *provider;
}

SelectedCoupon *SelectedCoupon::create(QQmlEngine *, QJSEngine *)
{
    SelectedCoupon *p = &selectedCouponProvider();
    QQmlEngine::setObjectOwnership(p, QQmlEngine::CppOwnership);
    return p;
}

void SelectedCoupon::updateNewSelectedCouponType(int index, const QString &couponSource, const PayTypeInfo &payTypeInfo)
{
    _state = _state.copyWith(index, couponSource, payTypeInfo);
    Q_EMIT changed();
}

void SelectedCoupon::reset()
{
    _state = SelectedCouponType();
    Q_EMIT changed();
}

CouponTypeList &CouponTypeList::couponTypeListProvider()
{
    static auto *provider = new CouponTypeList();
    return *provider;
}

CouponTypeList *CouponTypeList::create(QQmlEngine *, QJSEngine *)
{
    CouponTypeList *p = &couponTypeListProvider();
    QQmlEngine::setObjectOwnership(p, QQmlEngine::CppOwnership);
    return p;
}

QStringList CouponTypeList::names() const
{
    QStringList out;
    for (const PayTypeInfo &method : _state)
        out << method.paymentName.value_or(QString());
    return out;
}

void CouponTypeList::updateNewCouponType(const QList<PayTypeInfo> &list)
{
    _state = list;
    if (!_state.isEmpty())
        select(0);
    Q_EMIT changed();
}

void CouponTypeList::select(int index)
{
    if (index < 0 || index >= _state.size())
        return;
    const PayTypeInfo &method = _state.at(index);
    SelectedCoupon::selectedCouponProvider().updateNewSelectedCouponType(
        index, PaymentKinds::couponSource(method.paymentType.value_or(QString())), method);
}

QList<PayTypeInfo> coupon_providers::voucherMethods(const QList<PayTypeInfo> &paymentMethods)
{
    QList<PayTypeInfo> out;
    for (const PayTypeInfo &method : paymentMethods)
        if (PaymentKinds::isCoupon(method.paymentType.value_or(QString())))
            out << method;
    // Payment types are whole numbers: "5" comes before "14".
    std::stable_sort(out.begin(), out.end(), [](const PayTypeInfo &a, const PayTypeInfo &b) {
        return a.paymentType.value_or(QString()).toLongLong() < b.paymentType.value_or(QString()).toLongLong();
    });
    return out;
}

void coupon_providers::fill(const std::optional<QString> &consumeCouponBeforeOrderFlag,
                            const QList<PayTypeInfo> &paymentMethods)
{
    CouponEnable::couponEnableProvider().updateCouponEnable(consumeCouponBeforeOrderFlag);
    CouponTypeList::couponTypeListProvider().updateNewCouponType(voucherMethods(paymentMethods));
}

#include "moc_coupon_providers.cpp"
