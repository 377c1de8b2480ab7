#pragma once

// The fast-food payment engine: takes the fast-food cart to a paid, finished order. It holds no
// state of its own beyond a few process-wide flags; the order lives in QuickMealCartState and
// QuickMealCheckoutState. Every operation runs on the UI thread; operations interleave only at
// their awaits. One pay action runs at a time: a tile tapped while one runs is dropped (logged).

#include "module/config/pay_type.h"
#include "pub/constants/cashier_type.h"
#include "pub/entity/coupon/coupon_prepare_entity.h"
#include "pub/entity/member/coupon_entity.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/order/tessary_deposit_list.h"
#include "pub/entity/shop_config/shop_payment_list.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct TableInfo;

class QuickMealCheckoutPayUtils {
public:
    QuickMealCheckoutPayUtils() = delete;

    // ---- process-wide flags (read and written by the pay-status dialogs too) ----
    static bool isFinishingOrder;
    static bool isCancellingPayment;
    static qint64 _lastFinishClickMs;
    static QString _lastHandledRequestPayId;
    static bool _isBlindScanPaying;
    static bool _isScanCodePaying;
    // Set while a pay action runs (from the tap to its payment's answer).
    static bool _isPayActionRunning;

    // ---- the pay action of a pay-method tile ----
    static QCoro::Task<> toPay(PayTypeInfo method);
    static QCoro::Task<> _selectPaymentMethod(PayTypeInfo method);
    // The plate/table question of a first payment (asked when the conditions hold); false when the
    // cashier closed it without a number or a skip (the payment then stops).
    static QCoro::Task<bool> _askOrderShortCode();
    static bool _needsOrderShortCode();

    // ---- the order ----
    static QCoro::Task<bool> submitOrder(std::optional<QString> commissionStaffId,
                                         std::optional<QString> commissionStaffName, bool showLoading = true);
    // Submits the order when this is its first payment (with the chosen commission staff).
    static QCoro::Task<bool> _submitIfFirst(bool showLoading = true);
    static bool isFirstPayment();
    static bool onlyCouponPayInPayList();
    static bool _isNonFinalState();

    // ---- cash ----
    static QCoro::Task<> _crashPay(PayTypeInfo method);

    // ---- the payment request ----
    struct FirstPayArgs {
        std::optional<PayType> payType;
        std::optional<QString> payCode;
        std::optional<CouponPrepareDetail> couponInfo;
        std::optional<qint64> couponNum;
        std::optional<QString> creditUserId;
        std::optional<QStringList> itemIdList;
        std::optional<qint64> scoreToAmt;
        std::optional<qint64> useScore;
        std::optional<QString> token;
        bool openDrawer = false;
        bool showLoading = true;
    };
    static QCoro::Task<bool> firstPay(CashierType cashierType, qint64 amount, PayTypeInfo method,
                                      QString requestPayId, FirstPayArgs args);

    // ---- pay list and money ----
    static QCoro::Task<> addPayList(PayRowsInfo row, bool autoFinishOrder = false);
    // Due: order real amount less paid, deposits and verified coupons (may be negative); also
    // writes the price display.
    static qint64 getRemainMoney();
    static void _remainAmountShowToDigitalDisplay();
    static void voicePayPlay(std::optional<qint64> amount, std::optional<QString> payType,
                             std::optional<QString> paymentNameId);
    static bool _isVoiceCanPlay(const std::optional<QString> &paymentNameId);

    // ---- finishing ----
    static bool shouldProcessFinishClick();
    static bool shouldDirectSubmitOrder();
    static bool hasBusiOrderId();
    static bool onlyCouponFirstGoods();
    static QCoro::Task<> couponPay();
    static QCoro::Task<> zeroYuanPayment();
    static QCoro::Task<> orderFree(QString remark);
    struct FinishArgs {
        bool showLoading = true;
        std::optional<QString> refundMethod;
        std::optional<bool> printEarnestRefundTicket;
        std::optional<QList<TessaryDepositList>> tessaryDepositList;
    };
    static QCoro::Task<> finishOrder(FinishArgs args);
    static QCoro::Task<> finishOrder() { return finishOrder(FinishArgs{}); }
    static void clearData();

    // ---- scan ----
    static QCoro::Task<> _scanPay(PayTypeInfo method);
    static QCoro::Task<> blindScanPay(QString payCode, qint64 amount, PayTypeInfo method);
    static QCoro::Task<> _scanCodePay(QString payCode, qint64 amount, PayTypeInfo method);
    // The scan wait dialog's query (true: settled, the dialog may stop polling) and cancel.
    static QCoro::Task<bool> _scanQuery(PayTypeInfo method, QString requestPayId, PayRowsInfo row);
    static QCoro::Task<> _scanCancel(PayRowsInfo row);
    // Opens the scan wait dialog for the payment request `requestPayId` and completes when it
    // closes; closing a time-out that never heard of the payment reads the order's payments again.
    static QCoro::Task<> _showScanWaitDialog(PayTypeInfo method, QString requestPayId);
    static void _dealPayResult(PayTypeInfo method, PayRowsInfo row, QString payStatus);

    // ---- hand-over operations of the pay-status dialogs ----
    static void removePayListByPayId(const QString &payId);
    static void updatePayListByIndex(const PayRowsInfo &row);
    static QCoro::Task<> queryPayList();
    static void addNonFinalPayList(const PayRowsInfo &row);

    // ---- cancelling ----
    static QCoro::Task<> cancelPayment(PayRowsInfo row, bool isReduce = true);
    static QCoro::Task<> cancelScanPayment(PayRowsInfo row, QString refundReason);
    static QCoro::Task<> cancelJifenPay();
    static void _removePayList(const PayRowsInfo &row, bool isReduce);

    // ---- member ----
    static QCoro::Task<> _memberPay(PayTypeInfo method);
    static QCoro::Task<> memberPayRequest(qint64 amount, PayTypeInfo method, bool isSkip = false);
    static QCoro::Task<> memberJifenPayRequest(qint64 amount, PayTypeInfo method, qint64 scoreToAmt, qint64 useScore);

    // ---- on account ----
    static QCoro::Task<> onAccountPay(PayTypeInfo method);

    // ---- vouchers ----
    static QCoro::Task<> _voucherVerificationPay(PayTypeInfo method);
    static QCoro::Task<> _voucherVerification(PayTypeInfo method, std::optional<QString> code);

    // ---- deposits ----
    static QCoro::Task<> _depositPay(PayTypeInfo method);
    static void _resetExistDepositPayList();
    static QList<TessaryDepositList> _deductAmounts(qint64 available, QList<TessaryDepositList> deposits);
    static void removeDepositPay(const QString &depositId);

    // ---- order adjustments ----
    static QCoro::Task<> updateTel(std::optional<QString> countryDialCode, std::optional<QString> tel,
                                   std::optional<QString> name, bool isRefresh = true);
    static QCoro::Task<> updateActId(std::optional<QString> actId, bool act = false, bool isUser = true,
                                     bool refresh = true);
    static QCoro::Task<> updateCouponEntity(std::optional<CouponEntity> coupon);
    static bool isExistVipBenefits();
    static QCoro::Task<bool> userVipBenefits(bool on);
    static QCoro::Task<> updateOrderDiscount(std::optional<QString> discountType, std::optional<qint64> orderReduceAmt,
                                             std::optional<qint64> orderRate, std::optional<QString> remark,
                                             bool isRefresh = true);
    static QCoro::Task<> removeFavourableByUniqueId(QString uniqueId, bool isRefresh = true);
    static QCoro::Task<> updateTableId(std::optional<TableInfo> table);
    static QCoro::Task<> updateDishesCode(std::optional<QString> dishesCode);

    // Closes the dialog on top of the navigator, when a dialog is on top.
    static void _closeTopDialog();
    // Puts every flag back to its start value (a new process has them so).
    static void resetFlags();
};
