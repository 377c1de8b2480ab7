#pragma once

#include "module/config/pay_type.h"

#include <QString>

// Maps the short codes of payment methods and voucher platforms to what the selling screens need.
// Stateless; every comparison is exact.
class PayUtils {
public:
    static PayUtils &instance();

    // Payment-method kinds "5", "6", "7", "13", "14" are platform vouchers.
    bool isCouponPay(const QString &paymentType) const;
    // Voucher platform (coupon source) of a payment-method kind; "" for other kinds.
    QString getCouponSource(const QString &paymentType) const;
    // Letter pay type of the verify-first voucher request for a coupon source; "" otherwise.
    QString getCouponPayType(const QString &couponSource) const;
    QString getPaymentTypeImgPath(const QString &paymentType) const;
    // Translated platform name of a voucher kind; "" otherwise.
    QString getNameByPaymentType(const QString &paymentType) const;
    // Voucher payment kind; every code outside the table gives taoBao.
    PayType getPayTypeByPaymentType(const QString &paymentType) const;
    PayType getPayTypeByCouponSource(const QString &couponSource) const;
    // Label of a voucher payment in a bill.
    QString getCouponSourceDes(const QString &paymentType, const QString &voucherCode) const;
    // Label of a voucher platform in reports; the shop's own voucher for "0" and unknown sources.
    QString getStatisticsCouponSourceDes(const QString &couponSource) const;
    // Payment rows of payType "3", "4", "5" are scan payments.
    bool isScanPay(const QString &payType) const;
    bool isCashierShow(const QString &cashierShow) const;
    bool isIntegralDiscountable(const QString &flag) const;

private:
    PayUtils() = default;
};

PayUtils &payUtils();
