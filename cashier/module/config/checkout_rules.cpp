/*
 * Answers the questions a checkout asks while an order is paid, settled or revoked, mostly from
 * the pay rows, cart lines and remaining amount passed in. The staff, payment methods and switches
 * are read from shared managers and local storage. Voucher-first rows tie several rules together:
 * voucherFirstRowOf builds such a row, isVoucherFirstRow recognises it, the first-payment and
 * submit rules look past it, and roadOf chooses how it is revoked. A change to the fields that
 * mark the row affects each of these steps.
 */
#include "module/config/checkout_rules.h"

#include "intl/messages.h"
#include "module/config/optional_text.h"
#include "module/config/pay_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "module/config/pay_type.h"
#include "pub/constants/app_edition.h"
#include "pub/constants/flag_codes.h"
#include "pub/constants/payment_kinds.h"
#include "pub/constants/payment_method_source.h"
#include "pub/entity/codes/pay_row_coupon_type.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/user_info_manager.h"
#include "utils/app_toast.h"

#include <algorithm>

// ---- the permission gate ----------------------------------------------------------------------------

std::optional<StaffPermissionType> CheckoutGate::rightForPayment(const QString &paymentType)
{
    if (paymentType == PaymentType::cash || paymentType == PaymentType::scan)
        return StaffPermissionType::finishOrder;
    if (paymentType == PaymentType::onAccount)
        return StaffPermissionType::finishOrderDebtPending;
    if (PayUtils::instance().isCouponPay(paymentType))
        return StaffPermissionType::finishOrderGroupPurchase;
    // None means that no right guards this type; askForPayment then lets it pass without asking.
    return std::nullopt;
}

QString CheckoutGate::titleOf(StaffPermissionType type) { return Messages::text(StaffPermissionTypes::titleKey(type)); }

QCoro::Task<bool> CheckoutGate::ask(StaffPermissionType type)
{
    co_return co_await StaffPermissionHelper::staffPermissionQuery(titleOf(type), type);
}

QCoro::Task<bool> CheckoutGate::askForPayment(QString paymentType)
{
    const std::optional<StaffPermissionType> right = rightForPayment(paymentType);
    if (!right)
        co_return true;
    co_return co_await ask(*right);
}

// ---- the commission staff ---------------------------------------------------------------------------

std::optional<QString> CommissionStaff::id()
{
    const std::optional<StaffInfo> &staff = UserInfoManager::instance().commissionStaff;
    // None has two causes: no staff was chosen, or the chosen one carries no id.
    return staff ? staff->staffId : std::nullopt;
}

std::optional<QString> CommissionStaff::name()
{
    const std::optional<StaffInfo> &staff = UserInfoManager::instance().commissionStaff;
    return staff ? staff->staffName : std::nullopt;
}

bool CommissionStaff::isAsked(bool hasPayments, bool hasDeposits)
{
    // The question belongs before any money is on the order: a single deposit is enough to
    // suppress it, even with no payment row.
    return UserInfoManager::instance().isOpenEmployeeCommission() && !hasPayments && !hasDeposits;
}

void CommissionStaff::choose(const std::optional<StaffInfo> &answer)
{
    // An absent answer keeps the earlier choice; removing it takes clear().
    if (answer)
        UserInfoManager::instance().commissionStaff = answer;
}

void CommissionStaff::clear() { UserInfoManager::instance().commissionStaff.reset(); }

// ---- the payment voice ------------------------------------------------------------------------------

bool PaymentVoice::isMethodAnnounced(const std::optional<QString> &paymentNameId)
{
    // A payment that names no method cannot be checked against the shop's list and counts as
    // announced.
    if (!OptionalText::filled(paymentNameId))
        return true;
    const CommonDataManager::PayTypeListPtr methods = CommonDataManager::instance().shopPaymentList();
    // Without a list a named method cannot be confirmed, so it stays silent, as does one missing
    // from the list.
    if (!methods)
        return false;
    for (const std::shared_ptr<PayTypeInfo> &method : *methods)
        if (method && method->id == paymentNameId)
            return OptionalText::is(method->source, PaymentMethodSource::system);
    return false;
}

std::optional<VoicePlayPayType> PaymentVoice::announcementOf(std::optional<qint64> amount,
                                                             const std::optional<QString> &payType,
                                                             const std::optional<QString> &paymentNameId)
{
    // Only the presence of the amount is tested, not its value: an amount of 0 goes on to the
    // checks below.
    if (!amount || !OptionalText::filled(payType) || !isMethodAnnounced(paymentNameId))
        return std::nullopt;
    static const std::pair<QLatin1StringView, VoicePlayPayType> kinds[] = {{PayTypeCode::cash, VoicePlayPayType::cash},
                                                                           {PayTypeCode::weChat, VoicePlayPayType::weChat},
                                                                           {PayTypeCode::aliPay, VoicePlayPayType::alipay},
                                                                           {PayTypeCode::unionPay, VoicePlayPayType::unionPay},
                                                                           {PayTypeCode::memberBalance, VoicePlayPayType::membershipCard}};
    std::optional<VoicePlayPayType> kind;
    for (const auto &[code, value] : kinds)
        if (*payType == code)
            kind = value;
    // A pay type outside the table has no voice and stays silent whatever the switch says.
    if (!kind || !AppEdition::isOMBRIX)
        return std::nullopt;
    // A switch that was never stored counts as on.
    if (!SpManager::getBool(QString::fromLatin1(SpKeys::cashierPaymentVoicePlaySwitch), true).value_or(true))
        return std::nullopt;
    return kind;
}

QString PaymentVoice::kindName(VoicePlayPayType kind) { return VoicePlayPayTypes::name(kind); }

// ---- the pay list -----------------------------------------------------------------------------------

bool PayListRules::isVoucherFirstRow(const PayRowsInfo &row)
{
    // Both marks are needed: a coupon row without a verification record is treated as an ordinary
    // payment.
    return OptionalText::is(row.couponType, PayRowCouponType::couponVerification) && OptionalText::filled(row.verificationRecordId);
}

bool PayListRules::onlyVoucherFirstRows(const QList<PayRowsInfo> &rows)
{
    // The empty test is needed because all_of is true for an empty list, which would make an order
    // without payments look paid by vouchers.
    return !rows.isEmpty() && std::all_of(rows.begin(), rows.end(), isVoucherFirstRow);
}

bool PayListRules::isFirstPayment(const QList<PayRowsInfo> &rows, bool hasDeposits)
{
    // Vouchers verified before ordering do not count as a payment: two such rows still give true,
    // while one cash row beside them, or a deposit, gives false.
    return (rows.isEmpty() || onlyVoucherFirstRows(rows)) && !hasDeposits;
}

bool PayListRules::allowsMemberChange(const QList<PayRowsInfo> &rows, bool hasDeposits)
{
    return (rows.isEmpty() || onlyVoucherFirstRows(rows)) && !hasDeposits;
}

bool PayListRules::hasOrderedPayment(const QList<PayRowsInfo> &rows)
{
    // Rows with a verification record are left out because a voucher-first row can carry an order
    // id too, copied from its record, without being a payment on a submitted order.
    return std::any_of(rows.begin(), rows.end(), [](const PayRowsInfo &row) {
        return !OptionalText::filled(row.verificationRecordId) && OptionalText::filled(row.busiOrderId);
    });
}

bool PayListRules::onlyVoucherGoods(const QList<GoodsInfo> &lines, qsizetype voucherRecords)
{
    // Guards the comparison below: with no lines and no records, all_of would hold and 0 would
    // equal 0.
    if (lines.isEmpty() || voucherRecords == 0)
        return false;
    const bool allVoucherSetMeals = std::all_of(lines.begin(), lines.end(), [](const GoodsInfo &line) {
        return OptionalText::filled(line.verificationRecordId) && OptionalText::is(line.isPackageCouponDeduction, Flag::yes);
    });
    // The counts must match as well: 2 voucher lines with 2 records pass, but with 3 records one
    // voucher has no line of its own and the answer is false.
    return allVoucherSetMeals && voucherRecords == lines.size();
}

bool PayListRules::submitsBeforeSettling(const QList<PayRowsInfo> &rows, bool hasDeposits, bool onlyVoucherGoods)
{
    // Comes first because it overrules the rest: a payment that already has an order id means the
    // order was submitted, and a second submission must not follow.
    if (hasOrderedPayment(rows))
        return false;
    if (onlyVoucherGoods)
        return true;
    // Deposits matter only here, since voucher-only goods have already returned true. With no rows
    // at all the answer is false.
    return onlyVoucherFirstRows(rows) && !hasDeposits;
}

bool PayListRules::hasPendingPayment(const QList<PayRowsInfo> &rows)
{
    // Any status but paid counts as pending. It reads status and not payStatus, which is why
    // voucherFirstRowOf fills both.
    return std::any_of(rows.begin(), rows.end(), [](const PayRowsInfo &row) { return !OptionalText::is(row.status, PayStatus::paid); });
}

bool PayListRules::refusesWhilePending(bool hasPendingPayment)
{
    // Besides answering, this shows the toast, so call it once per attempt and use
    // hasPendingPayment for a silent check.
    if (hasPendingPayment)
        AppToast::showToastCenter(Messages::text("nonFinalPaymentToast"));
    return hasPendingPayment;
}

bool PayListRules::refusesWhenCovered(qint64 remain)
{
    // Exactly 0 is covered, and a negative remainder means more was taken than was due; both
    // refuse a further payment.
    if (remain > 0)
        return false;
    AppToast::showToastCenter(Messages::text("paymentSufficientToast"));
    return true;
}

PayRowsInfo PayListRules::voucherFirstRowOf(const CouponRecord &record)
{
    // payType is left unset on purpose: roadOf recognises a voucher-first row by its absence
    // together with the coupon type. The row counts as one in isVoucherFirstRow only if the record
    // has its verification id.
    PayRowsInfo row;
    row.paymentName = record.paymentName;
    row.amount = record.amount;
    row.verificationRecordId = record.verificationRecordId;
    row.paymentNameId = record.paymentNameId;
    row.busiOrderId = record.busiOrderId;
    row.payStatus = QString(PayStatus::paid);
    row.couponType = QString(PayRowCouponType::couponVerification);
    row.status = QString(PayStatus::paid);
    return row;
}

void PayListRules::dropVoucherRecordFromLines(QList<GoodsInfo> &lines, const QString &verificationRecordId)
{
    for (GoodsInfo &line : lines) {
        // A line without a record compares as the empty text, so the id passed in must not be
        // empty, or ordinary lines would match too.
        if (line.verificationRecordId.value_or(QString()) != verificationRecordId)
            continue;
        line.verificationRecordId.reset();
        line.isPackageCouponDeduction.reset();
        // The pass-through data holds its own copy of both marks; clearing only the line would
        // leave the revoked voucher there.
        if (line.passThroughFiled) {
            line.passThroughFiled->verificationRecordId.reset();
            line.passThroughFiled->isPackageCouponDeduction.reset();
        }
    }
}

// ---- coupons ------------------------------------------------------------------------------------

QList<RequestCouponPreCheck::Goods> CheckoutCoupons::preCheckLinesOf(const QList<GoodsInfo> &lines)
{
    QList<RequestCouponPreCheck::Goods> out;
    for (const GoodsInfo &line : lines) {
        RequestCouponPreCheck::Goods goods;
        goods.skuId = line.skuId;
        goods.groupId = line.groupId;
        // A line without a calculated sum is still listed, with its amount left unset, so the
        // result keeps the number and order of the cart's lines.
        if (line.statisticGoods && line.statisticGoods->allRealPriceSum)
            goods.realAmount = QString::number(*line.statisticGoods->allRealPriceSum);
        out << goods;
    }
    return out;
}

// ---- revoking a payment row -------------------------------------------------------------------------

PaymentRevocation::Road PaymentRevocation::roadOf(const PayRowsInfo &row)
{
    // The missing pay type is what sets this road apart: a coupon row that has one goes on to the
    // checks below and normally ends as a refund.
    if (!OptionalText::filled(row.payType) && OptionalText::is(row.couponType, PayRowCouponType::couponVerification))
        return Road::voucherFirst;
    if (OptionalText::is(row.payType, PayTypeCode::cardTerminal))
        return Road::cardTerminal;
    return Road::refund;
}

bool PaymentRevocation::givesMemberBalanceBack(const PayRowsInfo &row) { return OptionalText::is(row.payType, PayTypeCode::memberBalance); }

bool PaymentRevocation::isMemberPayment(const PayRowsInfo &row)
{
    // Wider than givesMemberBalanceBack: points count as a member payment but return nothing to
    // the balance.
    return OptionalText::is(row.payType, PayTypeCode::memberPoints) || OptionalText::is(row.payType, PayTypeCode::memberBalance);
}

// ---- settling -------------------------------------------------------------------------------------

SettleRule::Step SettleRule::stepFor(qint64 remain, bool paymentsTaken, bool hasOnAccountPayment)
{
    if (remain > 0)
        return Step::nothing;
    // With nothing taken, only a remainder of exactly 0 can settle, as a zero payment; -200
    // without payments does nothing.
    if (!paymentsTaken)
        return remain == 0 ? Step::zeroPayment : Step::nothing;
    // Overpaying is refused only with an on-account payment among the rows: -200 then gives
    // noChangeOnCredit, while 0 with the same payment, or -200 paid otherwise, finishes.
    if (remain < 0 && hasOnAccountPayment)
        return Step::noChangeOnCredit;
    return Step::finish;
}

// ---- finishing ------------------------------------------------------------------------------------

void FinishRequest::putDepositSettlement(RepositoryFinishOptions &options,
                                         const std::optional<QList<TessaryDepositList>> &deposits,
                                         std::optional<bool> printEarnestRefundTicket, std::optional<QString> refundMethod)
{
    // No list and an empty list stay different: the first resets the option, the second passes on
    // an empty list. The reset also removes deposits left in options from an earlier use.
    if (deposits) {
        std::vector<entity::Json> used;
        for (const TessaryDepositList &deposit : *deposits)
            used.push_back(deposit.toJson());
        options.tessaryDepositList = std::move(used);
    } else {
        options.tessaryDepositList.reset();
    }
    // Both values are overwritten even when absent, so nothing from an earlier settlement remains.
    options.printEarnestRefundTicket = printEarnestRefundTicket;
    options.refundMethod = std::move(refundMethod);
}

std::optional<PayTypeInfo> ScanPayMethod::first()
{
    const CommonDataManager::PayTypeListPtr methods = CommonDataManager::instance().shopPaymentList();
    if (!methods)
        return std::nullopt;
    for (const std::shared_ptr<PayTypeInfo> &method : *methods) {
        if (!method || !OptionalText::is(method->paymentType, PaymentType::scan))
            continue;
        // Works on a copy because the method belongs to the shared payment list; setting the flag
        // on the original would change it for other readers.
        PayTypeInfo copy = method->copyWith();
        // Read on each call, so a changed auto-pay setting applies from the next scan payment.
        copy.autoFinishOrder = LocalRepository::instance().readAutoPay() == Flag::yes;
        return copy;
    }
    return std::nullopt;
}
