// The dine-in checkout's discounts, activities, member and vouchers. The checkout computes none of
// them: each change is one server request on the order, after which the bill is read again.

#include "module/after_account/after_account_cashier_logic.h"

#include "intl/messages.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/after_account/after_account_members.h"
#include "module/after_payment_home/table/after_payment_reverse_order_flag_notifier.h"
#include "module/checkout_dialogs/checkout_dialogs_dialogs.h"
#include "module/config/checkout_rules.h"
#include "module/config/voucher_dialog_openers.h"
#include "module/config/pay_utils.h"
#include "module/member/member_dialogs.h"
#include "module/member/member_information_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/dine_in_checkout_api.h"
#include "net/repository/voucher_api.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/discount_type.h"
#include "pub/entity/codes/member_benefit_type.h"
#include "pub/entity/codes/member_discount_rule.h"
#include "pub/entity/codes/member_level_discount_type.h"
#include "pub/entity/codes/voucher_type.h"
#include "pub/entity/order/request_divided_order_goods.h"
#include "pub/log/log_work.h"
#include "pub/provider/member_config_notifier.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "pub/entity/coupon/after_coupon_prepare_entity.h"


namespace {


QCoro::Task<> showIKnow(const char *key)
{
    PayDialogs::MessageInputs inputs;
    inputs.message = Messages::text(key);
    co_await DialogUtils::open(PayDialogs::iKnow, std::move(inputs));
}

QCoro::Task<bool> askConflict(QStringList names)
{
    CheckoutDialogs::DiscountConflictInputs inputs;
    inputs.names = std::move(names);
    const std::optional<bool> agreed = co_await DialogUtils::open(CheckoutDialogs::discountConflict, std::move(inputs));
    co_return agreed == true;
}

bool isManualLineDiscount(const QString &type)
{
    return type == QLatin1String("h2") || type == QLatin1String("h21") || type == QLatin1String("h22")
        || type == QLatin1String("h23");
}

} // namespace

// --- the discount request -------------------------------------------------------------------------

RequestOperateCashierDiscountEntity AfterAccountCashierLogic::discountRequest(QString opType, DiscountNamed named)
{
    const std::shared_ptr<TableInfo> table = _trolley()->table();
    const std::optional<QString> act = actId && !actId->isEmpty() ? actId : std::nullopt;
    return RequestOperateCashierDiscountEntity(act, table ? table->busiOrderId : std::nullopt, isUseAuto,
                                               std::move(opType), std::move(named));
}

QCoro::Task<bool> AfterAccountCashierLogic::_sendDiscount(RequestOperateCashierDiscountEntity request, bool awaitReload)
{
    QPointer<AfterAccountCashierLogic> self(this);
    const entity::Json body = request.toJson();
    const NetResult<entity::Json> reply = co_await DineInCheckoutApi::instance().operateCashierDiscount(body);
    if (!self || !reply)
        co_return false;
    if (awaitReload)
        co_await preOrderInfo();
    else
        preOrderInfo();
    co_return true;
}

QCoro::Task<bool> AfterAccountCashierLogic::setDiscountTask(std::optional<OrderDiscount> discount)
{
    QPointer<AfterAccountCashierLogic> self(this);
    const std::optional<OrderDiscount> before = orderDiscount;
    orderDiscount = discount;
    DiscountNamed named;
    named.orderDiscount = discount;
    RequestOperateCashierDiscountEntity request = discountRequest(QStringLiteral("1"), std::move(named));
    const bool done = co_await _sendDiscount(std::move(request), true);
    // A refused change leaves the order's discount as the server holds it.
    if (self && !done) {
        orderDiscount = before;
        Q_EMIT updated();
    }
    co_return done;
}

QCoro::Task<bool> AfterAccountCashierLogic::updateGoodsDiscount(QString itemId, CashierGoodsDiscount discount)
{
    DiscountNamed named;
    named.itemId = std::move(itemId);
    named.cashierGoodsDiscount = std::move(discount);
    named.orderDiscount = orderDiscount;
    RequestOperateCashierDiscountEntity request = discountRequest(QStringLiteral("2"), std::move(named));
    co_return co_await _sendDiscount(std::move(request), false);
}

QCoro::Task<bool> AfterAccountCashierLogic::revokeGoodsDiscount(std::optional<QString> id,
                                                                std::optional<QStringList> itemIdList)
{
    DiscountNamed named;
    named.itemId = std::move(id);
    named.itemIdList = std::move(itemIdList);
    RequestOperateCashierDiscountEntity request = discountRequest(QStringLiteral("3"), std::move(named));
    co_return co_await _sendDiscount(std::move(request), false);
}

QCoro::Task<bool> AfterAccountCashierLogic::giveGoodsDiscount(std::optional<QString> id, std::optional<QString> num,
                                                              bool isInBatchOperation,
                                                              std::optional<QStringList> itemIdList)
{
    DiscountNamed named;
    named.itemId = std::move(id);
    named.num = std::move(num);
    named.itemIdList = std::move(itemIdList);
    named.orderDiscount = orderDiscount;
    const QString opType = isInBatchOperation ? QStringLiteral("6") : QStringLiteral("4");
    RequestOperateCashierDiscountEntity request = discountRequest(opType, std::move(named));
    co_return co_await _sendDiscount(std::move(request), false);
}

QCoro::Task<bool> AfterAccountCashierLogic::operateManualWipe(QString kind, qint64 amount)
{
    DiscountNamed named;
    named.manualWipeType = std::move(kind);
    named.manualWipeAmt = amount;
    RequestOperateCashierDiscountEntity request = discountRequest(QStringLiteral("7"), std::move(named));
    co_return co_await _sendDiscount(std::move(request), false);
}

QCoro::Task<bool> AfterAccountCashierLogic::canOperateDiscounts()
{
    if (!hasVoucherPayment())
        co_return true;
    co_await showIKnow("coupon_conflict_tips");
    co_return false;
}

// --- the whole-order entries ----------------------------------------------------------------------

QCoro::Task<> AfterAccountCashierLogic::payDiscountItemTap(QString type)
{
    QPointer<AfterAccountCashierLogic> self(this);
    if (!payList.isEmpty() || !depositList.isEmpty()) {
        if (AaPayProviders::instance().aaPayBillFlag()) {
            co_await showIKnow("cannotChangeDiscountToast");
            co_return;
        }
        const bool reverse = AfterPaymentReverseOrderFlagNotifier::instance().state() == true;
        if (reverse && orderDiscount && orderDiscount->discountType == DiscountType::freeOrder) {
            setDiscountTask(std::nullopt);
            co_return;
        }
        if (type == DiscountType::freeOrder) {
            co_await showIKnow("cannotChangeDiscountToast");
            co_return;
        }
        const bool may = co_await canOperateDiscounts();
        if (!self || !may)
            co_return;
    }
    const bool rateApplied = orderDiscount && orderDiscount->orderRate;
    const bool reductionApplied = orderDiscount && orderDiscount->orderReduceAmt;
    if (type == DiscountType::orderRate) {
        const bool open = co_await _switchWholeOrderDiscount("account_authorization_finishOrderOrderDiscount",
                                                             StaffPermissionType::finishOrderOrderDiscount, rateApplied,
                                                             reductionApplied, "orderReduction");
        if (self && open)
            DialogUtils::present(PayDialogs::discountTotal, PayDialogs::DiscountInputs{});
        co_return;
    }
    if (type == DiscountType::orderReduction) {
        const bool open = co_await _switchWholeOrderDiscount("account_authorization_finishOrderOrderReduce",
                                                             StaffPermissionType::finishOrderOrderReduce, reductionApplied,
                                                             rateApplied, "orderDiscount");
        if (!self || !open)
            co_return;
        PayDialogs::ReductionInputs inputs;
        inputs.remainAmount = unpaidAmount();
        DialogUtils::present(PayDialogs::reductionTotal, inputs);
        co_return;
    }
    if (type == DiscountType::freeOrder) {
        const bool allowed = co_await CheckoutGate::ask(StaffPermissionType::finishOrderOrderFree);
        if (!self || !allowed)
            co_return;
        DialogUtils::present(CheckoutDialogs::orderFree, CheckoutDialogs::QuickMealInputs{});
    }
}

QCoro::Task<bool> AfterAccountCashierLogic::_switchWholeOrderDiscount(const char *titleKey, StaffPermissionType right,
                                                                     bool sameApplied, bool otherApplied,
                                                                     const char *otherKey)
{
    QPointer<AfterAccountCashierLogic> self(this);
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(Messages::text(titleKey), right);
    if (!self || !allowed)
        co_return false;
    // The entry of the discount in force cancels it.
    if (sameApplied) {
        co_await setDiscountTask(std::nullopt);
        co_return false;
    }
    // A rate and a reduction exclude each other: the one in force goes first, once agreed.
    if (otherApplied) {
        const QStringList names{Messages::text(otherKey)};
        const bool agreed = co_await askConflict(names);
        if (!self || !agreed)
            co_return false;
        const bool cancelled = co_await setDiscountTask(std::nullopt);
        if (!self || !cancelled)
            co_return false;
    }
    co_return true;
}

// --- activities -----------------------------------------------------------------------------------

QCoro::Task<> AfterAccountCashierLogic::activityTap(QString activityId)
{
    QPointer<AfterAccountCashierLogic> self(this);
    const bool may = co_await canOperateDiscounts();
    if (!self || !may)
        co_return;
    const bool applied = actId && !actId->isEmpty();
    if (applied && *actId != activityId) {
        AppToast::showToastCenter(Messages::text("alreadyParticipatingInMarketingActivitiesToast"));
        co_return;
    }
    if (applied) {
        co_await revokeActId(true);
        co_return;
    }
    std::optional<CashierActListEntityData> activity;
    for (const CashierActListEntityData &act : actList.value_or(QList<CashierActListEntityData>()))
        if (act.activityId.value_or(QString()) == activityId)
            activity = act;
    if (!activity)
        co_return;
    QStringList conflicts;
    bool logoutMember = false;
    if (activity->isUnionVip == Flag::no && memberInfo && memberInfo->tel) {
        conflicts << Messages::text("vipDiscount");
        logoutMember = true;
    }
    const bool noManual = activity->isUnionManual == Flag::no;
    if (noManual) {
        const QString whole = orderDiscount ? orderDiscount->discountType.value_or(QString()) : QString();
        if (whole == DiscountType::orderRate || whole == DiscountType::orderReduction)
            conflicts << Messages::text("dialog_cashierWholeDiscount");
        for (const DiscountInfo &discount : payDiscountList)
            if (isManualLineDiscount(discount.discountType.value_or(QString())))
                conflicts << discount.discountTypeDesc.value_or(QString());
    }
    if (conflicts.isEmpty()) {
        co_await switchActId(activityId, false);
        co_return;
    }
    const bool agreed = co_await askConflict(conflicts);
    if (!self || !agreed)
        co_return;
    if (noManual)
        co_await actRevokeDiscount(activityId, logoutMember);
    else
        co_await switchActId(activityId, logoutMember);
}

QCoro::Task<bool> AfterAccountCashierLogic::_sendActivity(QString opType, std::optional<QString> newActId,
                                                          bool dropOrderDiscount, bool logoutMember)
{
    QPointer<AfterAccountCashierLogic> self(this);
    const std::optional<QString> actBefore = actId;
    const QString autoBefore = isUseAuto;
    const std::optional<OrderDiscount> discountBefore = orderDiscount;
    actId = std::move(newActId);
    isUseAuto = QStringLiteral("0");
    if (dropOrderDiscount)
        orderDiscount.reset();
    DiscountNamed named;
    if (!dropOrderDiscount)
        named.orderDiscount = orderDiscount;
    const entity::Json body = discountRequest(opType, std::move(named)).toJson();
    const NetResult<entity::Json> reply = co_await DineInCheckoutApi::instance().operateCashierDiscount(body);
    if (!self)
        co_return false;
    if (!reply) {
        // Nothing changed on the server: the tiles and the next tap stay as they were.
        actId = actBefore;
        isUseAuto = autoBefore;
        orderDiscount = discountBefore;
        Q_EMIT updated();
        co_return false;
    }
    preOrderInfo(false, logoutMember);
    co_return true;
}

QCoro::Task<bool> AfterAccountCashierLogic::switchActId(QString activityId, bool logoutMember)
{
    co_return co_await _sendActivity(QStringLiteral("1"), activityId, false, logoutMember);
}

QCoro::Task<bool> AfterAccountCashierLogic::revokeActId(bool isRemoveActId)
{
    // Named before the co_await: GCC 12 may destroy a ?: temporary of a co_await expression twice.
    const std::optional<QString> keep = isRemoveActId ? std::nullopt : actId;
    co_return co_await _sendActivity(QStringLiteral("1"), keep, false, false);
}

QCoro::Task<bool> AfterAccountCashierLogic::actRevokeDiscount(QString activityId, bool logoutMember)
{
    co_return co_await _sendActivity(QStringLiteral("5"), activityId, true, logoutMember);
}

void AfterAccountCashierLogic::setDiscountList(const QList<DiscountInfo> &discounts)
{
    payDiscountList.clear();
    for (const DiscountInfo &discount : discounts) {
        DiscountInfo entry;
        entry.discountTypeDesc = discount.discountTypeDesc.value_or(QString());
        entry.discountType = discount.discountType.value_or(QString());
        entry.discountPrice = discount.discountPrice.value_or(0);
        const QList<DiscountGoodsInfo> goods = discount.goodsList.value_or(QList<DiscountGoodsInfo>());
        entry.uniqueId = goods.isEmpty() ? QString() : goods.first().uuid.value_or(QString());
        payDiscountList << entry;
    }
}

// --- the member -----------------------------------------------------------------------------------

QCoro::Task<> AfterAccountCashierLogic::loginOrOutMemberTask(bool isOnlyLogoutOperator)
{
    QPointer<AfterAccountCashierLogic> self(this);
    const bool revoked = co_await cancelJifenPay();
    if (!self || !revoked)
        co_return;
    const std::shared_ptr<TableInfo> table = _trolley()->table();
    const QString tableId = table ? table->tableId.value_or(QString()) : QString();
    if (memberInfo || isOnlyLogoutOperator) {
        memberInfo.reset();
        after_account_members::deleteMemberEntity(tableId);
        co_await setCouponEntityTask(std::nullopt, std::nullopt, std::nullopt, false);
        if (!self)
            co_return;
        preOrderInfo(false, true);
        co_return;
    }
    MemberDialogs::InquiryInputs inputs;
    inputs.tableId = tableId;
    co_await DialogUtils::open(MemberDialogs::memberInquiry, std::move(inputs));
}

QCoro::Task<bool> AfterAccountCashierLogic::userVipBenefits(bool use)
{
    QPointer<AfterAccountCashierLogic> self(this);
    const std::shared_ptr<TableInfo> table = _trolley()->table();
    const QString tableId = table ? table->tableId.value_or(QString()) : QString();
    MemberInformationLogic *members = MemberInformationLogic::to();
    DetailInquiryEntity entry = members->getDetailMemberEntityByTableId(tableId);
    entry.useMemberFlag = use ? QStringLiteral("1") : QStringLiteral("0");
    members->updateEntityList(entry, tableId);
    if (!use || !actId || actId->isEmpty()) {
        co_await preOrderInfo();
        co_return true;
    }
    // Member benefits and the cashier activity do not stack: a level discount keeps the activity
    // chosen (the server decides again), a member price drops it.
    const MemberInfo *info = entry.info();
    const bool levelDiscount = info && info->memberLevel && info->memberLevel->discountType == MemberLevelDiscountType::levelDiscount;
    co_await revokeActId(!levelDiscount);
    co_return self != nullptr;
}

bool AfterAccountCashierLogic::isExistVipBenefits() const
{
    for (const DiscountInfo &discount : payDiscountList) {
        const QString type = discount.discountType.value_or(QString());
        if (type == MemberBenefitType::memberPrice || type == MemberBenefitType::memberDiscount || type == MemberBenefitType::memberCoupon)
            return true;
    }
    return false;
}

void AfterAccountCashierLogic::changeSubVipInfo()
{
    const MemberInformationLogic::VipInfoSender &send = MemberInformationLogic::vipInfoSender();
    if (!send)
        return;
    if (!memberInfo) {
        send(std::nullopt, std::nullopt);
        return;
    }
    const QString name = memberInfo->name.value_or(QString());
    send(name.isEmpty() ? memberInfo->tel : std::optional<QString>(name), memberInfo->levelName);
}

bool AfterAccountCashierLogic::_isMemberDiscountRuleSufficient() const
{
    return MemberConfigNotifier::memberConfigProvider().memberDiscountRule() == MemberDiscountRule::fullPayment;
}

std::optional<QString> AfterAccountCashierLogic::memberTableId() const
{
    const std::shared_ptr<TableInfo> table = trolleyLogic ? trolleyLogic->table() : nullptr;
    return table ? table->tableId : std::nullopt;
}

QList<RequestCouponPreCheck::Goods> AfterAccountCashierLogic::couponGoodsLines() const
{
    return trolleyLogic ? CheckoutCoupons::preCheckLinesOf(trolleyLogic->goodsList) : QList<RequestCouponPreCheck::Goods>();
}

QList<PayRowsInfo> AfterAccountCashierLogic::portPayList() const { return payList; }

std::optional<CouponEntity> AfterAccountCashierLogic::portSelectCouponEntity() const
{
    if (!selectCouponEntity)
        return std::nullopt;
    std::expected<CouponEntity, entity::ReadError> coupon = CouponEntity::fromJson(*selectCouponEntity);
    return coupon ? std::optional<CouponEntity>(std::move(*coupon)) : std::nullopt;
}

QCoro::Task<void> AfterAccountCashierLogic::setCouponEntity(std::optional<CouponEntity> coupon,
                                                            std::optional<QString> cancelCoupon,
                                                            std::optional<MemberInfo> info)
{
    std::optional<entity::Json> json;
    if (coupon)
        json = coupon->toJson();
    co_await setCouponEntityTask(std::move(json), std::move(cancelCoupon), std::move(info), true);
}

QCoro::Task<> AfterAccountCashierLogic::setCouponEntityTask(std::optional<entity::Json> coupon,
                                                            std::optional<QString> cancelCoupon,
                                                            std::optional<MemberInfo> info, bool refresh)
{
    QPointer<AfterAccountCashierLogic> self(this);
    selectCouponEntity = coupon;
    const bool withMember = info.has_value();
    memberInfo = std::move(info);
    std::optional<CouponEntity> stored;
    if (coupon)
        if (std::expected<CouponEntity, entity::ReadError> read = CouponEntity::fromJson(*coupon))
            stored = std::move(*read);
    const std::optional<QString> tableId = memberTableId();
    MemberInformationLogic::to()->updateCouponEntityList(stored, tableId.value_or(QString()));
    if (withMember || refresh) {
        co_await preOrderInfo(cancelCoupon.has_value() && !cancelCoupon->isEmpty());
        if (!self)
            co_return;
    }
    Q_EMIT updated();
}

QCoro::Task<void> AfterAccountCashierLogic::updateTel(std::optional<QString> countryDialCode, std::optional<QString> tel,
                                                      std::optional<QString> name)
{
    // The dine-in bill takes its member from the table's entry: only a cleared phone detaches.
    Q_UNUSED(countryDialCode)
    Q_UNUSED(name)
    if (!tel || tel->isEmpty())
        co_await loginOrOutMemberTask(true);
    else
        co_await preOrderInfo();
}

// --- vouchers -------------------------------------------------------------------------------------

QCoro::Task<> AfterAccountCashierLogic::voucherVerification(PayTypeInfo method, std::optional<QString> code)
{
    QPointer<AfterAccountCashierLogic> self(this);
    if (!code || code->trimmed().isEmpty()) {
        AppToast::showToast(Messages::text("vip_scanFailedToast"));
        co_return;
    }
    const QString source = PayUtils::instance().getCouponSource(method.paymentType.value_or(QString()));
    const std::shared_ptr<TableInfo> table = _trolley()->table();
    const QString orderId = table ? table->busiOrderId.value_or(QString()) : QString();
    const NetResult<AfterCouponPrepareEntity> reply =
        co_await VoucherApi::instance().postPayOrderCouponPrepare(orderId, *code, source);
    if (!self)
        co_return;
    if (!reply) {
        AppToast::showToastCenter(reply.error().retMsg);
        co_return;
    }
    if (!reply->has_value())
        co_return;
    const AfterCouponPrepareEntity &prepared = **reply;
    if (prepared.type == VoucherType::package && hasVoucherPayment()) {
        co_await showIKnow("coupon_conflict_tips");
        co_return;
    }
    const QStringList skuIds = prepared.skuIdList.value_or(QStringList());
    QList<GoodsInfo> goods;
    QSet<QString> taken;
    for (const GoodsInfo &line : _trolley()->goodsList) {
        const QString itemId = line.itemId.value_or(QString());
        if (!line.skuId || !skuIds.contains(*line.skuId) || taken.contains(itemId))
            continue;
        taken.insert(itemId);
        goods << line;
    }
    co_await VoucherDialogOpeners::showAfterInformation(prepared, method, std::move(goods), false);
}

QCoro::Task<void> AfterAccountCashierLogic::voucherPostOrderPay(PayTypeInfo method, QString requestPayId,
                                                              VoucherOrderPayArgs args)
{
    PayOptions options;
    options.couponNum = args.couponNum;
    options.itemIdList = args.itemIdList;
    options.couponInfo = args.couponInfo;
    options.payType = args.payType;
    options.couponCode = args.couponCode;
    options.couponType = args.couponType;
    options.originPrice = args.originPrice;
    options.couponCodeList = args.couponCodeList;
    options.isCloseDialog = args.isCloseDialog;
    co_await postOrderPay(CashierType::voucher, 0, std::move(method), std::move(requestPayId), std::move(options));
}

QCoro::Task<bool> AfterAccountCashierLogic::voucherRemoveDiscount(QStringList itemIds)
{
    if (itemIds.isEmpty())
        co_return true;
    DiscountNamed named;
    named.itemIdList = std::move(itemIds);
    named.orderDiscount = orderDiscount;
    const entity::Json body = discountRequest(QStringLiteral("3"), std::move(named)).toJson();
    const NetResult<entity::Json> reply = co_await DineInCheckoutApi::instance().operateCashierDiscount(body);
    co_return bool(reply);
}

QCoro::Task<std::optional<QMap<QString, QString>>> AfterAccountCashierLogic::dividedOrderGoods(QString itemId,
                                                                                             qint64 stay,
                                                                                             qint64 moved)
{
    const std::shared_ptr<TableInfo> table = _trolley()->table();
    RequestDividedOrderGoods request;
    request.busiOrderId = table ? table->busiOrderId : std::nullopt;
    request.dividedItemList << DividedItem{std::move(itemId), stay, moved};
    const QString body = requestDividedOrderGoodsToJson(request);
    const NetResult<entity::Json> reply = co_await DineInCheckoutApi::instance().dividedOrderGoods(body);
    if (!reply || !reply->has_value())
        co_return std::nullopt;
    const std::optional<DividedOrderGoodsEntity> divided = DividedOrderGoodsEntity::fromJson(**reply);
    if (!divided)
        co_return std::nullopt;
    co_return divided->itemMap;
}

// --- the bill detail's switches --------------------------------------------------------------------

void AfterAccountCashierLogic::setOpen(bool open)
{
    isOpen = open;
    Q_EMIT updated();
}

void AfterAccountCashierLogic::changeOpenInvoice(bool open)
{
    openInvoice = open ? QStringLiteral("1") : QStringLiteral("0");
    Q_EMIT updated();
}

void AfterAccountCashierLogic::changePrintAccountTicket(bool print)
{
    isPrintAccountTicket = print ? QStringLiteral("1") : QStringLiteral("0");
}

// --- refunding a scan payment ---------------------------------------------------------------------

QCoro::Task<> AfterAccountCashierLogic::revokePostOrderScanPay(PayRowsInfo row, QString reason, DialogHandle dialog)
{
    QPointer<AfterAccountCashierLogic> self(this);
    const bool shiftOpen = co_await CommonUtils::isOpenShift();
    if (!self || !shiftOpen)
        co_return;
    const qint64 amount = row.amount.value_or(0);
    const NetResult<entity::Json> reply =
        co_await DineInCheckoutApi::instance().revokePostOrderScanPay(row.orderPayId, amount, reason);
    // The reason dialog goes whatever the answer; the server's error has been shown.
    dialog.close();
    if (!self)
        co_return;
    if (reply) {
        co_await PayDialogUtils::instance().showCancelScanPayIKnowDialog(QString::number(amount),
                                                                         row.paymentName.value_or(QString()));
        if (!self)
            co_return;
    }
    co_await preOrderInfo();
    if (self && reply)
        removePayList(row);
}
