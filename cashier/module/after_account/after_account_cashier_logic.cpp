/*
 * Keeps one table's checkout in step with the server's bill and starts payments, scans and leaving
 * from that state. onInit subscribes to the event bus, waits for preOrderInfo, then loads payments
 * and activities. preOrderInfo numbers its request, drops a superseded reply and passes a readable
 * bill through _applyPreview and then _previewMember, which may start another preview. The amounts
 * written there are shared: loadPayList combines totalAmount with the paid sum and the deposits,
 * and the QML texts are formatted from the result.
 */
#include "module/after_account/after_account_cashier_logic.h"
#include "pub/widget/dialog/pay/unresolved_payment.h"

#include "pub/constants/flag_codes.h"
#include "pub/constants/payment_kinds.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/entity/table/table_utile.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/after_account/after_account_members.h"
#include "module/config/order_meal_hooks.h"
#include "module/after_payment_home/table/after_payment_reverse_order_flag_notifier.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "module/after_payment_home/table/table_open_utils.h"
#include "module/config/checkout_rules.h"
#include "module/member/member_information_logic.h"
#include "module/member/member_inquiry_port.h"
#include "module/scanner/blind_scan_handler.h"
#include "module/scanner/blind_scan_types.h"
#include "net/local/local_repository.h"
#include "net/repository/dine_in_checkout_api.h"
#include "net/repository/marketing_api.h"
#include "net/repository/member_api.h"
#include "pub/entity/cart/return_goods_calculate_entity.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/ext/int_formating.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/common_data_manager.h"
#include "utils/app_toast.h"

#include <QTimer>

namespace {


// Calls a slot of another screen's controller when that controller is registered and has it.
void callRegistered(const char *type, const char *method)
{
    ControllerRegistry &registry = ControllerRegistry::instance();
    if (!registry.contains(QString::fromLatin1(type)))
        return;
    QObject *controller = registry.find(QString::fromLatin1(type));
    // The lookup uses the signature with empty parentheses, so just a slot or invokable without
    // parameters is found. A method missing from the controller is skipped silently.
    if (controller && controller->metaObject()->indexOfMethod(QByteArray(method) + "()") >= 0)
        QMetaObject::invokeMethod(controller, method);
}

} // namespace

AfterAccountCashierLogic::AfterAccountCashierLogic(bool startFromRoute, QObject *parent)
    : QObject(parent)
{
    // The cart is made first by the route binding; a checkout made on its own takes the
    // registered one (or makes it) when it first needs it.
    if (AfterAccountShoppingTrolleyLogic::isRegistered())
        trolleyLogic = AfterAccountShoppingTrolleyLogic::to();
    // The title and the columns follow the two program-wide flags.
    connect(&AfterPaymentReverseOrderFlagNotifier::instance(), &AfterPaymentReverseOrderFlagNotifier::changed, this,
            &AfterAccountCashierLogic::updated);
    connect(&AaPayProviders::instance(), &AaPayProviders::aaPayBillFlagChanged, this, &AfterAccountCashierLogic::updated);
    // The member card and the discount entries are texts made here: a language switch redraws them.
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this, &AfterAccountCashierLogic::updated);
    // totalRefusal reads billStatus but is announced through updated, so without this link the pay
    // tiles would not react when a reading starts or ends.
    connect(&billStatus, &CartCalculationStatus::changed, this, &AfterAccountCashierLogic::updated);
    if (startFromRoute) {
        QPointer<AfterAccountCashierLogic> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->onInit();
        });
    }
}

AfterAccountCashierLogic::~AfterAccountCashierLogic() { onClose(); }

void AfterAccountCashierLogic::registerType()
{
    // The static local runs its initialiser once per process, so registerType can be called
    // repeatedly without registering the factory again.
    static const bool done = [] {
        ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] { return new AfterAccountCashierLogic(true); });
        return true;
    }();
    Q_UNUSED(done)
}

AfterAccountCashierLogic *AfterAccountCashierLogic::to() { return findPageController<AfterAccountCashierLogic>(); }

bool AfterAccountCashierLogic::isRegistered()
{
    return ControllerRegistry::instance().contains(QString::fromLatin1(typeName));
}

AfterAccountShoppingTrolleyLogic *AfterAccountCashierLogic::_trolley()
{
    // trolleyLogic is a QPointer and turns null when the cart is deleted, so the next call fetches
    // the current cart instead of using a dead one.
    if (!trolleyLogic)
        trolleyLogic = AfterAccountShoppingTrolleyLogic::to();
    return trolleyLogic;
}

// --- lifecycle -------------------------------------------------------------------------------------

QCoro::Task<> AfterAccountCashierLogic::onInit()
{
    // The controller can be deleted while the coroutine is suspended. Each co_await that is
    // followed by member access therefore needs a check of this pointer first; the same pattern is
    // used in the other coroutines here.
    QPointer<AfterAccountCashierLogic> self(this);
    eventSubscription.cancel();
    // One subscription for the bus: the price display's refresh and the members' changes.
    eventSubscription = EventBusUtil::listen<Event>(
        [self](const Event &event) {
            if (!self)
                return;
            if (dynamic_cast<const RefreshDigitalDisplayAmountShow *>(&event))
                self->digitalDisplayOpenRefreshShowAmount();
            else if (const auto *member = dynamic_cast<const MemberInfoRefreshEvent *>(&event))
                self->onMemberInfoRefresh(member->tel);
        },
        this);
    // The bill must come first: _applyPreview updates the table's member entry that is read next,
    // and loadPayList needs totalAmount to work out what the deposits have to cover.
    co_await preOrderInfo();
    if (!self)
        co_return;
    const std::shared_ptr<TableInfo> table = _trolley()->table();
    if (const auto entry = after_account_members::memberEntity(table ? table->tableId.value_or(QString()) : QString())) {
        memberInfo = entry->member;
        selectCouponEntity = entry->coupon;
        // The stored entry is shown at once, while this request runs unawaited and later replaces
        // memberInfo as a whole. If it fails, the stored entry stays.
        _getMemberInfo(entry->member.memberId.value_or(QString()));
        Q_EMIT updated();
    }
    queryPayList();
    queryActList();
    // A payment of this bill whose outcome is still unknown (its reply was lost, and the wait
    // ran out) is shown and asked about again.
    if (table)
        UnresolvedPayment::showOnReopen(BusinessModel::afterPay, false, table->busiOrderId.value_or(QString()));
}

void AfterAccountCashierLogic::onClose()
{
    if (_closed)
        return;
    // Both an explicit close and the destructor come through here. The flag is set before the
    // work, so the price display is reset once and a later call cannot wipe what another page has
    // written to it.
    _closed = true;
    eventSubscription.cancel();
    order_meal_out::resetPriceDisplay();
}

void AfterAccountCashierLogic::onMemberInfoRefresh(const QString &phoneOrId)
{
    // An empty key has to be turned away here: a member without a phone is compared as empty text
    // below, so the two would match.
    if (!memberInfo || phoneOrId.isEmpty())
        return;
    if (phoneOrId != memberInfo->tel.value_or(QString()) && phoneOrId != memberInfo->memberId.value_or(QString()))
        return;
    const std::shared_ptr<TableInfo> table = _trolley()->table();
    if (const auto entry = after_account_members::memberEntity(table ? table->tableId.value_or(QString()) : QString())) {
        memberInfo = entry->member;
        Q_EMIT updated();
    }
}

QCoro::Task<> AfterAccountCashierLogic::queryActList()
{
    QPointer<AfterAccountCashierLogic> self(this);
    // An unset actList means that no usable answer has arrived, while an empty list means that the
    // server answered without activities. Keep the two apart when reading it.
    actList.reset();
    NetResult<CashierActListEntity> reply = co_await MarketingApi::instance().cashierActList();
    if (!self || !reply || !reply->has_value())
        co_return;
    actList = (*reply)->data.value_or(QList<CashierActListEntityData>());
    Q_EMIT updated();
}

QCoro::Task<> AfterAccountCashierLogic::_getMemberInfo(QString memberId)
{
    QPointer<AfterAccountCashierLogic> self(this);
    NetResult<DetailMemberEntity> reply = co_await MemberApi::instance().queryMember(memberId);
    if (!self || !reply || !reply->has_value() || !(*reply)->data)
        co_return;
    memberInfo = *(*reply)->data;
    Q_EMIT updated();
}

void AfterAccountCashierLogic::queryPayList() { loadPayList(); }

QCoro::Task<> AfterAccountCashierLogic::loadPayList()
{
    QPointer<AfterAccountCashierLogic> self(this);
    const std::shared_ptr<TableInfo> table = _trolley()->table();
    const std::optional<QString> orderId = table ? table->busiOrderId : std::nullopt;
    // Without an order id nothing is requested, and the lists and sums of the last successful load
    // stay as they are.
    if (!orderId || orderId->isEmpty())
        co_return;
    NetResult<entity::Json> reply = co_await DineInCheckoutApi::instance().queryPayList(orderId);
    if (!self || !reply || !reply->has_value())
        co_return;
    const auto read = AfterQueryPayListEntity::fromJson(**reply);
    if (!read)
        co_return;
    payList = read->payList.value_or(QList<PayRowsInfo>());
    billPayList = read->billPayList.value_or(QList<BillPayList>());
    // The sums are rebuilt from zero on each load, so repeated loads do not add up. With rows of
    // 3000 paid and 2000 in another status, paidAmount becomes 3000; a total of 10000 then leaves
    // 7000 to spread over the deposits.
    paidAmount = 0;
    hasCreditPay = false;
    for (const PayRowsInfo &row : payList) {
        if (row.payStatus == PayStatus::paid)
            paidAmount += row.amount.value_or(0);
        // The row's status is not looked at here, unlike in the paid sum above: a row of this type
        // sets the flag even if it is not paid.
        hasCreditPay = hasCreditPay || row.payType == QLatin1String("d");
    }
    // The deposits cover what the payments leave open.
    _deductAmounts(totalAmount - paidAmount, depositList);
    depositDeductAmount = 0;
    for (const TessaryDepositList &deposit : depositList)
        depositDeductAmount += deposit.deductedAmount.value_or(0);
    if (AfterAccountShoppingTrolleyLogic::isRegistered())
        Q_EMIT AfterAccountShoppingTrolleyLogic::to()->updated();
    Q_EMIT updated();
}

void AfterAccountCashierLogic::digitalDisplayOpenRefreshShowAmount()
{
    order_meal_out::writePriceDisplay(IntFormating::currencyFormatWithDef(totalAmount));
}

void AfterAccountCashierLogic::setExpand(bool expand)
{
    isExpand = expand;
    Q_EMIT updated();
}

void AfterAccountCashierLogic::setCouponEntity(std::optional<entity::Json> coupon, bool refresh)
{
    selectCouponEntity = std::move(coupon);
    if (!selectCouponEntity)
        memberInfo.reset();
    Q_EMIT updated();
    if (refresh)
        preOrderInfo();
}

// --- the bill --------------------------------------------------------------------------------------

bool AfterAccountCashierLogic::isAliveTable(const TableInfo *table)
{
    return table && table->tableStatus && !table->tableStatus->isEmpty() && *table->tableStatus == TableUtile::stateToSettle;
}

void AfterAccountCashierLogic::setTable(const TableInfo &table)
{
    // The cart receives its own copy, so later changes to the caller's TableInfo do not reach it.
    _trolley()->setTable(std::make_shared<TableInfo>(table));
    Q_EMIT updated();
}

bool AfterAccountCashierLogic::aaPayBillFlag() const { return AaPayProviders::instance().aaPayBillFlag(); }

QCoro::Task<void> AfterAccountCashierLogic::preOrderInfo(bool cancelCoupon, bool logoutMember)
{
    QPointer<AfterAccountCashierLogic> self(this);
    const std::shared_ptr<TableInfo> tablePtr = _trolley()->table();
    // A table in another state returns before the preview is numbered or billStatus is started, so
    // a reading already under way is neither superseded nor ended by this call.
    if (!isAliveTable(tablePtr.get()))
        co_return;
    // The table is copied before the wait. If the cart moves to another table meanwhile, the reply
    // is still applied with the ids it was requested for.
    const TableInfo table = *tablePtr;
    const QString tableId = table.tableId.value_or(QString());
    const std::optional<QString> useMemberFlag = after_account_members::memberUseFlag(tableId);

    DineInCheckoutApi::PreOrderInfoOptions options;
    // Logging out takes precedence over a member still held in memberInfo: the request then
    // carries the logout mark and no phone. Otherwise the phone identifies the member, with the
    // member id standing in when the phone is missing or empty.
    if (logoutMember) {
        options.logoutMember = QStringLiteral("1");
    } else if (memberInfo) {
        options.tel = memberInfo->tel && !memberInfo->tel->isEmpty() ? memberInfo->tel : memberInfo->memberId;
        options.countryDialCode = memberInfo->countryDialCode;
    }
    options.couponEntity = selectCouponEntity;
    if (cancelCoupon)
        options.cancelCoupon = QStringLiteral("1");
    options.useMemberFlag = useMemberFlag;

    // Numbers rise with each request. If previews 4 and 5 overlap, the reply to 4 finds
    // _previewSeq at 5 and is dropped, whichever arrives first; the reply to 5 is applied. The
    // number also goes to billStatus, so that start and end can be matched.
    const quint64 seq = ++_previewSeq;
    billStatus.started(qint64(seq));
    NetResult<entity::Json> reply =
        co_await DineInCheckoutApi::instance().preOrderInfo(table.busiOrderId, tableId, std::move(options));
    if (!self)
        co_return;
    if (seq != _previewSeq) {
        // A newer preview was started meanwhile: its reply is the bill.
        LogWork::writeLog(QStringLiteral("AfterAccountCashierLogic.preOrderInfo: 丢弃较早的账单预览结果"), LogErrorType::logic);
        co_return;
    }
    std::optional<ReturnPreviewOrderInfoEntity> bill;
    if (reply && reply->has_value())
        if (auto read = ReturnPreviewOrderInfoEntity::fromJson(**reply))
            bill = std::move(*read);
    // A bill that could not be read, or a "00" without its total, leaves the last amounts on the
    // screen: they are not the bill's, and nothing is paid from them until a reading succeeds.
    if (bill && bill->totalAmount) {
        billStatus.ended(qint64(seq));
    } else {
        LogWork::writeLog(QStringLiteral("AfterAccountCashierLogic.preOrderInfo: 账单未读到, 不可支付"), LogErrorType::logic);
        // A failed request hands over its own error text. A reply that arrived but could not be
        // read, or lacks the total, hands over an empty text.
        billStatus.ended(qint64(seq), reply ? QString() : reply.error().toastText());
    }
    // A bill that was read but has no total is still applied: its other fields are refreshed,
    // totalAmount keeps its last value, and billStatus was ended above by the failure branch.
    if (bill) {
        _applyPreview(*bill, table, useMemberFlag);
        // The member is settled before updated is emitted and the customer screen is told, because
        // the lookup can attach a member or clear the one held.
        co_await _previewMember(*bill, tableId);
        if (!self)
            co_return;
        Q_EMIT updated();
        changeSubVipInfo();
        callRegistered("AccountOperationPanelLogic", "refreshGiftDishesTitle");
        callRegistered("AccountOperationPanelLogic", "refreshDiscountReductionName");
    }
    _refreshBatchSelection();
}

void AfterAccountCashierLogic::_applyPreview(const ReturnPreviewOrderInfoEntity &bill, const TableInfo &table,
                                             const std::optional<QString> &useMemberFlag)
{
    const QString tableId = table.tableId.value_or(QString());
    // The split-bill state.
    AaPayProviders &split = AaPayProviders::instance();
    // The split state lives in a process-wide object, so missing lists are written as empty ones.
    // Otherwise the bills and goods of the table opened before would stay visible here.
    split.setBillModelList(bill.billModelList.value_or(QList<BillData>()));
    split.setAaPayGoodsList(bill.allocatedBill ? bill.allocatedBill->goodsList.value_or(QList<GoodsInfo>())
                                               : QList<GoodsInfo>());
    split.setAaPayBillFlag(bill.aABillFlag == Flag::yes);
    split.setAaPayBusiOrderId(table.busiOrderId.value_or(QString()));
    if (ListCashierTableLogic::isRegistered())
        ListCashierTableLogic::to()->updateaABillFlag(bill.aABillFlag.value_or(QString()));

    // Two rules apply to the amounts below. Those guarded by an if keep their last value when the
    // bill omits them; from packageFeeAmount to guestNum they are assigned directly, so an omitted
    // one is cleared.
    if (bill.isUseAuto)
        isUseAuto = *bill.isUseAuto;
    if (bill.totalAmount)
        totalAmount = *bill.totalAmount;
    if (bill.totalGoodsAmount)
        totalGoodsAmount = *bill.totalGoodsAmount;
    if (bill.goodsAmount)
        goodsAmount = *bill.goodsAmount;
    packageFeeAmount = bill.packageFeeAmount;
    taxAmount = bill.taxAmount;
    includeTaxAmount = bill.includeTaxAmount;
    commissionStaffId = bill.commissionStaffId;
    commissionStaffName = bill.commissionStaffName;
    guestNum = bill.guestNum;

    after_account_members::updateEntityList(tableId, useMemberFlag);

    // The reply can raise this program-wide flag but not lower it. It is cleared in backAction,
    // once the user has confirmed leaving.
    if (bill.reverseOrderFlag == Flag::yes)
        AfterPaymentReverseOrderFlagNotifier::instance().changeReverseOrderFlag(true);

    // actId follows the server's answer. An activity with used 0 was turned down, so its message
    // is shown and the id dropped; otherwise a non-empty id is adopted, and a bill without one
    // clears it.
    if (bill.activity && bill.activity->used == 0) {
        AppToast::showToastCenter(bill.activity->msg.value_or(QString()));
        actId.reset();
    } else if (bill.activity && bill.activity->activityId && !bill.activity->activityId->isEmpty()) {
        actId = bill.activity->activityId;
    } else {
        actId.reset();
    }

    // A refused coupon is cleared without a refresh, because the bill in hand already answers for
    // it and a refresh would start a preview inside this one. Clearing also resets memberInfo, so
    // _previewMember, which runs next, may look up the bill's phone.
    if (bill.coupon && bill.coupon->used == Flag::no) {
        AppToast::showToastCenter(bill.coupon->msg.value_or(QString()));
        setCouponEntity(std::nullopt, false);
    } else if (bill.coupon && bill.coupon->used == Flag::yes && !selectCouponEntity) {
        // The server has a coupon in use that this page does not know, for instance after
        // reopening the order. It is rebuilt as JSON so that the next preview sends it along;
        // missing values become explicit nulls, and a coupon already chosen here is not
        // overwritten.
        entity::Json coupon = entity::Json::object();
        coupon["couponEntityId"] = bill.coupon->couponEntityId ? entity::Json(bill.coupon->couponEntityId->toStdString())
                                                               : entity::Json(nullptr);
        coupon["couponName"] =
            bill.coupon->couponName ? entity::Json(bill.coupon->couponName->toStdString()) : entity::Json(nullptr);
        coupon["used"] = "1";
        selectCouponEntity = std::move(coupon);
    }

    if (bill.orderDiscountAmount)
        orderDiscountAmount = *bill.orderDiscountAmount;
    _trolley()->updateAddGoods(bill.busiOrderId, bill.goodsAmount.value_or(0),
                               bill.goodsList.value_or(QList<GoodsInfo>()), bill.totalGoodsAmount.value_or(0),
                               bill.remark);

    orderDiscount = bill.orderDiscount;
    _setDiscountList(bill.discountList.value_or(QList<DiscountInfo>()));
    serviceFeeList = bill.serviceFeeList.value_or(QList<ServiceFeeList>());

    // Deposits are dropped first, so a bill without them leaves no old deduction in unpaidAmount.
    // During the first preview paidAmount is still 0; loadPayList repeats the split once the
    // payments are known. For example, a total of 10000 is first spread in full, then only 6000
    // after 4000 turns out to be paid.
    depositList.clear();
    depositDeductAmount = 0;
    if (bill.tessaryDepositList) {
        depositList = *bill.tessaryDepositList;
        _deductAmounts(totalAmount - paidAmount, depositList);
        for (const TessaryDepositList &deposit : depositList)
            depositDeductAmount += deposit.deductedAmount.value_or(0);
    }

    // Both displays read members such as totalAmount, goodsAmount and taxAmount, so they have to
    // come after the assignments above.
    _showCustomerOrderPage(bill);
    digitalDisplayOpenRefreshShowAmount();
}

void AfterAccountCashierLogic::_setDiscountList(const QList<DiscountInfo> &discounts) { setDiscountList(discounts); }

void AfterAccountCashierLogic::_showCustomerOrderPage(const ReturnPreviewOrderInfoEntity &bill)
{
    const QList<GoodsInfo> lines = bill.goodsList.value_or(QList<GoodsInfo>());
    AllStatisticGoods statistics;
    statistics.allOriginalPriceSum = goodsAmount;
    statistics.allDiscountPriceTotalSum = orderDiscountAmount;
    // This counts order lines, not pieces: two lines of three pieces each give 2.
    statistics.allGoodsNum = lines.size();
    ReturnGoodsCalculateDetail::Args args;
    args.allStatisticGoods = statistics;
    args.goodsList = lines;
    args.orderRealAmt = totalAmount;
    args.orderAmt = goodsAmount;
    args.packageFee = bill.totalPackageFee;
    args.serviceFee = bill.totalServiceFee;
    args.taxAmount = taxAmount;
    const ReturnGoodsCalculateDetail detail(std::move(args));
    order_meal_out::showSubOrderPage(detail.toJson());
}

QCoro::Task<> AfterAccountCashierLogic::_previewMember(ReturnPreviewOrderInfoEntity bill, QString tableId)
{
    QPointer<AfterAccountCashierLogic> self(this);
    const QString phone = bill.tel.value_or(QString());
    // Either the checkout already holds a member or the bill names none. No lookup is needed, and
    // just the member panels are refreshed.
    if (memberInfo || phone.isEmpty()) {
        after_account_members::refreshMemberInformation();
        after_account_members::setMemberBenefitsPayAmount();
        co_return;
    }
    // The order names a member the checkout does not hold: look it up once per phone.
    if (_silentLookups.contains(phone))
        co_return;
    // The phone is noted before the wait, so a preview that overlaps this lookup does not start a
    // second one for the same phone.
    _silentLookups.insert(phone);
    MemberInquiryPort &inquiry = MemberInquiryPort::current();
    inquiry.setMemberId(phone);
    MemberInquiryPort::SearchArgs args;
    args.showDialog = false;
    args.fromExistingOrder = true;
    const bool found = co_await inquiry.listSimpleMember(std::move(args));
    if (!self)
        co_return;
    if (found) {
        after_account_members::refreshMemberInformation();
        after_account_members::setMemberBenefitsPayAmount();
        co_return;
    }
    // The member could not be found, so it is removed from the table's entry and from this page
    // before the bill is requested again with the logout mark. setCouponEntity gets false because
    // its own refresh would ask without that mark. If the new bill still names the phone,
    // _silentLookups ends the cycle.
    after_account_members::deleteMemberEntity(tableId);
    setCouponEntity(std::nullopt, false);
    preOrderInfo(false, true);
}

void AfterAccountCashierLogic::_refreshBatchSelection()
{
    // _trolley() is avoided because it may make a cart that does not exist yet, and there would be
    // no selection in it to refresh. Without a cart, or outside batch operation, nothing happens.
    AfterAccountShoppingTrolleyLogic *cart = trolleyLogic ? trolleyLogic.data()
                                             : AfterAccountShoppingTrolleyLogic::isRegistered()
                                                 ? AfterAccountShoppingTrolleyLogic::to()
                                                 : nullptr;
    if (!cart || !cart->inBatchOperationValue)
        return;
    cart->refreshAllSelectCheckBoxStatus();
    Q_EMIT cart->updated();
}

// --- the pre-settlement statement ------------------------------------------------------------------

QCoro::Task<> AfterAccountCashierLogic::printPreOrder()
{
    QPointer<AfterAccountCashierLogic> self(this);
    const bool allowed = co_await CheckoutGate::ask(StaffPermissionType::orderPrintPreTicket);
    if (!allowed || !self)
        co_return;
    // The bill is read again after the permission is granted, so the request to print follows a
    // fresh preview.
    co_await preOrderInfo();
    if (!self)
        co_return;
    // The table and the member are taken after the wait, since the preview can attach or clear the
    // member whose name goes on the ticket.
    const std::shared_ptr<TableInfo> table = _trolley()->table();
    const std::optional<QString> orderId = table ? table->busiOrderId : std::nullopt;
    const std::optional<QString> memberName = memberInfo ? memberInfo->name : std::nullopt;
    const bool printed =
        co_await DineInCheckoutApi::instance().printPostOrderPreviewTicket(orderId, memberName, QStringLiteral("2"));
    if (printed)
        AppToast::showToastCenter(Messages::text("form_requestSuccess"));
}

// --- leaving ---------------------------------------------------------------------------------------

QCoro::Task<> AfterAccountCashierLogic::backAction()
{
    QPointer<AfterAccountCashierLogic> self(this);
    if (AfterPaymentReverseOrderFlagNotifier::instance().state() == true) {
        const std::optional<bool> answer = co_await AfterPaymentDialogUtils::showAfterPaymentUnSettleAccountsTipsAlert();
        // The answer is optional: a dialog closed without a choice counts like a no, and the page
        // stays open with the flag untouched.
        if (answer != true)
            co_return;
        // The flag outlives this page. Left set, it would give the next checkout the reverse title
        // and make it ask again on leaving.
        AfterPaymentReverseOrderFlagNotifier::instance().changeReverseOrderFlag(std::nullopt);
    }
    order_meal_out::showSubBannerPage();
    AppNavigator::instance().pop();
}

// --- blind scan ------------------------------------------------------------------------------------

void AfterAccountCashierLogic::handleBlindScanResult(const QString &code, const QString &kind, const QString &platform)
{
    if (kind == QLatin1String("paymentCode")) {
        handlePaymentCode(code);
        return;
    }
    if (kind == QLatin1String("memberLogin")) {
        BlindScanHandler::handleMemberLogin(code);
        return;
    }
    if (isGroupBuyScanKind(kind)) {
        // Vouchers at the dine-in checkout always pay through the checkout's voucher verification.
        const std::optional<GroupBuyPlatform> which = groupBuyPlatformFrom(platform);
        // A platform text that names no known platform ends here, before the voucher is sent for
        // verification.
        if (!which)
            return;
        // Verification may answer after the page has closed, so the callback holds a guarded
        // pointer and then does nothing.
        QPointer<AfterAccountCashierLogic> self(this);
        BlindScanHandler::handleGroupAfterVerify(code, [self](const PayTypeInfo &payType, const QString &voucher) {
            if (self)
                self->voucherVerification(payType, voucher);
        }, *which);
        return;
    }
    // Product barcodes, takeaway reports and unknown codes are not for this page.
}

void AfterAccountCashierLogic::handlePaymentCode(const QString &code)
{
    // The method is looked up first, so a shop without a scan payment method ignores the code
    // silently. With one, refusesPayment tells the user why an unread bill cannot be paid.
    const std::optional<PayTypeInfo> method = ScanPayMethod::first();
    if (!method || refusesPayment())
        return;
    _blindScanPay(code, *method);
}

// --- QML reads -------------------------------------------------------------------------------------

bool AfterAccountCashierLogic::reverseOrder() const
{
    // state() has three values; unset and false both mean an ordinary settlement.
    return AfterPaymentReverseOrderFlagNotifier::instance().state() == true;
}

QString AfterAccountCashierLogic::titleKey() const
{
    return reverseOrder() ? QStringLiteral("reverse_btn_title") : QStringLiteral("pay");
}

QString AfterAccountCashierLogic::totalAmountText() const { return IntFormating::currencyFormatWithDef(totalAmount); }
// The open amount is computed on each read rather than stored, so it follows the three sums behind
// it: a total of 10000 with 3000 paid and 2000 from deposits shows 5000.
QString AfterAccountCashierLogic::unpaidAmountText() const { return IntFormating::currencyFormatWithDef(unpaidAmount()); }
QString AfterAccountCashierLogic::paidAmountText() const { return IntFormating::currencyFormatWithDef(paidAmount); }

#include "moc_after_account_cashier_logic.cpp"
