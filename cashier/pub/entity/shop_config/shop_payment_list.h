#pragma once

// The shop's payment methods and the method lists the selling and paying screens offer.

#include "pub/constants/flag_codes.h"
#include "pub/constants/payment_kinds.h"
#include "pub/entity/base/record_io.h"

#include <cstdint>

// One payment method of the shop.
struct PayTypeInfo {
    std::optional<QString> cashierShow;
    std::optional<QString> cashierVipStored;
    std::optional<qint64> createTime;
    std::optional<QString> createUser;
    std::optional<QString> depositSupport;
    std::optional<QString> id;
    std::optional<QString> invoiceSupport;
    std::optional<QString> merchId;
    std::optional<QString> padShow;
    std::optional<QString> padVipStored;
    std::optional<QString> paymentName;
    std::optional<QString> paymentType;
    std::optional<QString> repaymentSupport;
    std::optional<QString> revenueRule;
    std::optional<QString> shopId;
    std::optional<QString> status;
    std::optional<QString> color;
    std::optional<QString> source;
    std::optional<qint64> updateTime;
    std::optional<QString> cashBoxOpen;
    std::optional<qint64> defaultPaymentAmount;

    // Finish the order as soon as this payment covers the amount due. Set on a copy just before
    // paying; no JSON key, always false after reading, constructing or copying.
    std::optional<bool> autoFinishOrder = false;

    // The id of the built-in exact-cash method.
    static constexpr const char *exactCashId = "898989";
    // The built-in exact-cash method: cash, named `name`, every other field empty.
    static PayTypeInfo exactCash(const QString &name);

    // The same 21 JSON fields; `autoFinishOrder` false.
    PayTypeInfo copyWith() const;

    bool shows() const { return cashierShow == Flag::yes; }
    bool isCash() const { return paymentType == PaymentType::cash; }
    bool isExactCash() const { return id == QLatin1String(exactCashId); }
    // Group-buy voucher kinds: "5", "6", "7", "13", "14".
    static bool isVoucherKind(const std::optional<QString> &paymentType);
    // The coupon source of a voucher kind ("1" Meituan ... "7" Alipay); "" for other kinds.
    static QString voucherCouponSource(const std::optional<QString> &paymentType);

    // Tile colour (0xAARRGGBB): "color" as six hexadecimal digits, opaque, or 0xFFEE576A when it
    // cannot be read; without "color" the colour of the method's source and kind.
    std::uint32_t tileColor() const;
    // The quick-pay buttons' colour: by source and kind only.
    std::uint32_t quickPayColor() const;

    CASHIER_RECORD(PayTypeInfo)
};

// The reply of "shop/shopManage/v1/shopPaymentList".
struct ShopPaymentList {
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<QList<PayTypeInfo>> rows;
    std::optional<qint64> total;
    CASHIER_RECORD(ShopPaymentList)
};

// The method lists derived from the shop's methods, each in server order.
struct PaymentMethodLists {
    QList<PayTypeInfo> shopPayments;       // shown, not "9"
    QList<PayTypeInfo> memberRecharge;     // shown, neither "3" nor "9"
    QList<PayTypeInfo> creditRepayment;    // shown, "1" or "2"
    QList<PayTypeInfo> splitBill;          // shown, no voucher kind, not "3"
    QList<PayTypeInfo> vouchers;           // voucher kinds, shown or not, by kind in natural order
    QList<PayTypeInfo> orderPayments;      // shown, not "9"

    static PaymentMethodLists fromRows(const std::optional<QList<PayTypeInfo>> &rows);

    // Whether the shop payment list holds a cash method of source "3".
    bool hasSourceThreeCash() const;
    // Whether a payment with this method id is announced: an empty id, or a shop method of that id
    // and source "3".
    bool announces(const std::optional<QString> &paymentNameId) const;
};

// The device's quick payment methods, kept as the JSON texts of the methods.
struct QuickPayment {
    QList<PayTypeInfo> methods;
    bool storeAgain = false; // the kept entries differ in number from the stored ones

    // The quick list from the stored texts and the shop payment list. Stored texts that cannot be
    // read count as none stored (logged); then cash of source "3" and scan-code methods are the
    // defaults.
    static QuickPayment resolve(const QStringList &stored, const PaymentMethodLists &lists);
    // The choices of the quick-pay settings: the shop payment list without "5", "6", "7" and "9",
    // with `exactCash` first when they hold a cash method of source "3".
    static QList<PayTypeInfo> choices(const PaymentMethodLists &lists, const PayTypeInfo &exactCash);
    // The texts to store for a quick list.
    static QStringList storedTexts(const QList<PayTypeInfo> &methods);
};
