#pragma once

// The rules the three checkouts (the pay-first counter, fast food and the dine-in checkout) apply
// alike before, during and after a payment: which right a payment method asks for, who earns the
// commission, which payments are announced by voice, what the pay list says about the order, how
// a payment row is revoked and what the settle button does with the amount still due. Each road
// keeps its own state and its own calls to the server; it asks these rules where they are the same.

#include "module/staff_permission/model/staff_permission_type.h"
#include "net/repository/order_finish_options.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/entity/codes/voice_play_pay_type.h"
#include "pub/entity/coupon/coupon_record.h"
#include "pub/entity/member/request_coupon_pre_check.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/order/tessary_deposit_list.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

struct StaffInfo;

// ---- the permission gate ----------------------------------------------------------------------------

namespace CheckoutGate {
// The right a payment of method kind `paymentType` asks for: cash and scan finishOrder, on account
// finishOrderDebtPending, platform vouchers finishOrderGroupPurchase. Member balance, the card
// terminal and deposits ask none here (their own dialogs ask theirs).
std::optional<StaffPermissionType> rightForPayment(const QString &paymentType);
// The translated title the gate shows for `type` (its own title key).
QString titleOf(StaffPermissionType type);
// The gate of `type` under its own title: true when the operation may run.
QCoro::Task<bool> ask(StaffPermissionType type);
// The gate of a payment of kind `paymentType`; true at once for a kind that asks none.
QCoro::Task<bool> askForPayment(QString paymentType);
} // namespace CheckoutGate

// ---- the commission staff ---------------------------------------------------------------------------

namespace CommissionStaff {
// The staff member chosen to earn the commission of the order being sold (none chosen: none).
std::optional<QString> id();
std::optional<QString> name();
// Whether the picker is shown before a payment: the shop pays commission and the order has no
// payment and no deposit yet. It is asked at every first payment, also when someone is chosen.
bool isAsked(bool hasPayments, bool hasDeposits);
// What the picker answered: a staff member becomes the chosen one; none (closed) keeps the choice.
void choose(const std::optional<StaffInfo> &answer);
// A finished order forgets the choice.
void clear();
} // namespace CommissionStaff

// ---- the payment voice ------------------------------------------------------------------------------

namespace PaymentVoice {
// The announcement of a payment of `amount` with pay kind `payType` made by the method
// `paymentNameId`: none unless the amount and the kind are given, the method may be announced
// (no method id, or the shop's method of that id comes from source "3"), the kind is one the voice
// knows ("1" cash, "3" WeChat, "4" Alipay, "5" UnionPay, "6" member card), the edition announces
// payments and the device's voice switch is on.
std::optional<VoicePlayPayType> announcementOf(std::optional<qint64> amount, const std::optional<QString> &payType,
                                               const std::optional<QString> &paymentNameId);
// Whether payments of the method `paymentNameId` are announced at all.
bool isMethodAnnounced(const std::optional<QString> &paymentNameId);
// The kind's name as the voice player takes it ("cash", "weChat", ...).
QString kindName(VoicePlayPayType kind);
} // namespace PaymentVoice

// ---- the pay list -----------------------------------------------------------------------------------

// The payment method a blind-scanned payment code pays with: a copy of the shop's first scan
// method, finishing the order by itself when the register's auto-pay is on; none without one.
namespace ScanPayMethod {
std::optional<PayTypeInfo> first();
} // namespace ScanPayMethod

namespace PayListRules {
// A row of a group-buy voucher verified before the payment (coupon type "0" with its record).
bool isVoucherFirstRow(const PayRowsInfo &row);
// The list holds rows and every one of them is a voucher-first row.
bool onlyVoucherFirstRows(const QList<PayRowsInfo> &rows);
// No payment but voucher-first ones and no deposit: the order is submitted before this payment.
bool isFirstPayment(const QList<PayRowsInfo> &rows, bool hasDeposits);
// A member can still be attached or changed: nothing is paid but voucher-first rows (an empty list
// pays nothing) and no deposit is applied.
bool allowsMemberChange(const QList<PayRowsInfo> &rows, bool hasDeposits);
// Some row other than a voucher-first one belongs to an order of the server.
bool hasOrderedPayment(const QList<PayRowsInfo> &rows);
// The whole order is paid by group-buy set-meal vouchers: every cart line is a set meal of a
// verified voucher and there are as many voucher records as lines (no lines or no records: no).
bool onlyVoucherGoods(const QList<GoodsInfo> &lines, qsizetype voucherRecords);
// The settle button submits the order before finishing it: no payment of an order of the server
// yet, and either the vouchers pay the whole order or the pay list holds voucher rows only and
// there is no deposit.
bool submitsBeforeSettling(const QList<PayRowsInfo> &rows, bool hasDeposits, bool onlyVoucherGoods);
// A payment whose outcome is not known yet (its `status` is not "2").
bool hasPendingPayment(const QList<PayRowsInfo> &rows);
// The refusals before a new payment, each told by a centred toast; true when refused: a payment
// still pending ("nonFinalPaymentToast"), checked first, and nothing left to pay
// ("paymentSufficientToast").
bool refusesWhilePending(bool hasPendingPayment);
bool refusesWhenCovered(qint64 remain);
// The paid row of a group-buy voucher verified before the payment (paid, coupon type "0").
PayRowsInfo voucherFirstRowOf(const CouponRecord &record);
// The cart lines paid by the voucher of `verificationRecordId` are no longer marked as its goods.
void dropVoucherRecordFromLines(QList<GoodsInfo> &lines, const QString &verificationRecordId);
} // namespace PayListRules

// ---- coupons ------------------------------------------------------------------------------------

namespace CheckoutCoupons {
// The cart lines as the coupon pre-check takes them: SKU, group and, once the cart was calculated,
// the line's real amount in fen as text.
QList<RequestCouponPreCheck::Goods> preCheckLinesOf(const QList<GoodsInfo> &lines);
} // namespace CheckoutCoupons

// ---- revoking a payment row -------------------------------------------------------------------------

namespace PaymentRevocation {
enum class Road {
    voucherFirst, // no pay kind and coupon type "0": the voucher's verification is revoked
    cardTerminal, // pay kind "10": refunded on the card terminal's own road
    refund,       // any other row: refunded through the server
};
Road roadOf(const PayRowsInfo &row);
// A refunded member-balance row ("6") gives the money back to the member.
bool givesMemberBalanceBack(const PayRowsInfo &row);
// A payment of the member's own: points ("s") or balance ("6"). These go when the member leaves.
bool isMemberPayment(const PayRowsInfo &row);
} // namespace PaymentRevocation

// ---- settling -------------------------------------------------------------------------------------

namespace SettleRule {
enum class Step {
    nothing,        // money is still due, or an unpaid order is overpaid
    noChangeOnCredit, // overpaid with an on-account payment: no change is given, the cashier is told
    finish,         // paid in full (or more): the order is finished
    zeroPayment,    // nothing due and nothing paid: the order is paid with a zero payment
};
// What the settle button does with `remain` still due, whether payments (or deposits) were taken
// and whether one of them is on account.
Step stepFor(qint64 remain, bool paymentsTaken, bool hasOnAccountPayment);
} // namespace SettleRule

// ---- finishing ------------------------------------------------------------------------------------

namespace FinishRequest {
// The deposit settlement a finish request carries: the deposits used (their JSON forms; none sends
// null), whether the refund ticket is printed and how the rest of the deposits is refunded.
void putDepositSettlement(RepositoryFinishOptions &options, const std::optional<QList<TessaryDepositList>> &deposits,
                          std::optional<bool> printEarnestRefundTicket, std::optional<QString> refundMethod);
} // namespace FinishRequest
