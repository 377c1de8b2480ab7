#include "module/order_detail/order_detail_goods_logic.h"
#include "module/checkout_dialogs/checkout_dialogs_dialogs.h"
#include "pub/constants/flag_codes.h"

#include "intl/messages.h"
#include "module/checkout_dialogs/checkout_dialog_entries.h"
#include "module/config/order_list_settle_port.h"
#include "module/order_detail/order_detail_dialog_args.h"
#include "module/order_detail/order_detail_dialogs.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "module/order_detail/order_reverse_flow.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/print_api.h"
#include "net/repository/order_record_api.h"
#include "pub/entity/codes/order_checkout_type.h"
#include "pub/entity/codes/order_status_code.h"
#include "pub/entity/codes/service_type.h"
#include "pub/entity/print/list_print_flow.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

#include <QJsonDocument>

namespace {

namespace DetailStatus = OrderStatusCodes::values;

using OrderDetailDialogArgs::variantOf;

// The records controller only when its page has one: a missing one skips what needs its row.
OrderDetailMainLogic *recordsController()
{
    return qobject_cast<OrderDetailMainLogic *>(
        ControllerRegistry::instance().find(QString::fromLatin1(OrderDetailMainLogic::typeName)));
}

QString minusMoney(std::optional<qint64> fen)
{
    return QStringLiteral("-") + CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(fen);
}

} // namespace

OrderDetailGoodsLogic::OrderDetailGoodsLogic(QObject *parent)
    : QObject(parent)
{
    // The left button hides for the order the fast-food checkout holds; it follows that order.
    order_list_settle::onFastFoodHeldOrderChanged(this, [this] { Q_EMIT updated(); });
}

void OrderDetailGoodsLogic::registerType()
{
    ControllerRegistry::registerOnce<OrderDetailGoodsLogic>();
}

OrderDetailGoodsLogic *OrderDetailGoodsLogic::to() { return findPageController<OrderDetailGoodsLogic>(); }

const OrderDetail::Detail *OrderDetailGoodsLogic::detail() const
{
    return _orderDetail && _orderDetail->detail ? &*_orderDetail->detail : nullptr;
}

QString OrderDetailGoodsLogic::field(std::optional<QString> OrderDetail::Detail::*member) const
{
    const OrderDetail::Detail *d = detail();
    return d ? (d->*member).value_or(QString()) : QString();
}

void OrderDetailGoodsLogic::fetchApi(const QString &orderNo) { fetch(orderNo); }

QCoro::Task<> OrderDetailGoodsLogic::fetch(QString orderNo)
{
    if (orderNo.isEmpty())
        co_return;
    _shownOrderNo = orderNo;
    const quint64 sequence = ++_loadSequence;
    QPointer<OrderDetailGoodsLogic> self(this);
    std::optional<OrderDetail> reply = co_await OrderRecordApi::instance().orderDetailH5(orderNo);
    if (!self || sequence != _loadSequence)
        co_return;
    _orderDetail = std::move(reply);
    Q_EMIT updated();
    co_await _fetchOperationLogs();
}

qint64 OrderDetailGoodsLogic::refundableAmount() const
{
    const OrderDetail::Detail *d = detail();
    return d ? d->refundableAmount() : 0;
}

QCoro::Task<> OrderDetailGoodsLogic::reload()
{
    const QString orderNo = _shownOrderNo;
    co_await fetch(orderNo);
}

QCoro::Task<> OrderDetailGoodsLogic::_fetchOperationLogs()
{
    const QString busiOrderId = field(&OrderDetail::Detail::busiOrderId);
    if (busiOrderId.isEmpty())
        co_return;
    const quint64 sequence = _loadSequence;
    QPointer<OrderDetailGoodsLogic> self(this);
    std::optional<OperationLogEntity> reply = co_await OrderRecordApi::instance().listOperationLog(busiOrderId);
    if (!self || sequence != _loadSequence)
        co_return;
    _operationLogs = reply && reply->rows ? *reply->rows : QList<OperationLogItem>();
    Q_EMIT updated();
}

void OrderDetailGoodsLogic::update() { Q_EMIT updated(); }

QString OrderDetailGoodsLogic::shownBusiOrderId() const { return field(&OrderDetail::Detail::busiOrderId); }

bool OrderDetailGoodsLogic::showBottomBtn() const
{
    const QString status = field(&OrderDetail::Detail::status);
    return status == DetailStatus::unpaidNew || status == DetailStatus::unpaid || status == DetailStatus::paid;
}

QString OrderDetailGoodsLogic::getServiceTypeStr(const std::optional<QString> &serviceType)
{
    const QString code = serviceType.value_or(QString());
    if (code == ServiceTypes::code(ServiceType::ts))
        return Messages::text("tangShiDingDan");
    if (code == ServiceTypes::code(ServiceType::zt))
        return Messages::text("pickUpOrder");
    if (code == ServiceTypes::code(ServiceType::wm))
        return Messages::text("takeoutOrder");
    return QString();
}

QString OrderDetailGoodsLogic::serviceTypeStr() const
{
    const OrderDetail::Detail *d = detail();
    return d ? getServiceTypeStr(d->serviceType) : QString();
}

bool OrderDetailGoodsLogic::showLeftBtn() const
{
    const ShopManager &shop = ShopManager::instance();
    const QString busiOrderId = shownBusiOrderId();
    if (shop._shopBusinessModeType == ShopBusinessModeType::fastFood && !busiOrderId.isEmpty()) {
        if (shop.isAdvancePayShop()) {
            if (order_list_settle::payFirstHeldOrder() == busiOrderId)
                return false;
        } else if (shop.isMixedPayShop() && order_list_settle::fastFoodHeldOrder() == busiOrderId) {
            return false;
        }
    }
    const QString type = field(&OrderDetail::Detail::checkoutType);
    const QString status = field(&OrderDetail::Detail::status);
    if (type.isEmpty())
        return false;
    if (status == DetailStatus::paid)
        return true;
    if (status != DetailStatus::unpaid)
        return false;
    if (type == OrderCheckoutType::table)
        return true;
    const QString flag = field(&OrderDetail::Detail::orderFlag);
    return OrderFlag::allowsPayingFromDetail(flag);
}

std::optional<QString> OrderDetailGoodsLogic::leftButtonDesc() const
{
    const QString status = field(&OrderDetail::Detail::status);
    if (status == DetailStatus::paid)
        return Messages::text("tuiKuan");
    if (status == DetailStatus::unpaidNew || status == DetailStatus::unpaid)
        return Messages::text("goToPay");
    return std::nullopt;
}

void OrderDetailGoodsLogic::tapLeft() { jumpAction(); }

QCoro::Task<> OrderDetailGoodsLogic::jumpAction()
{
    const QString status = field(&OrderDetail::Detail::status);
    const QString type = field(&OrderDetail::Detail::checkoutType);
    if (status.isEmpty()) {
        AppToast::showToast(Messages::text("order_status_abnormal_contact_service"));
        co_return;
    }
    if (status == DetailStatus::paid)
        co_await _refund();
    else if (status == DetailStatus::unpaid && type == OrderCheckoutType::counter)
        co_await _payCounterOrder();
    else if (status == DetailStatus::unpaid && type == OrderCheckoutType::table)
        co_await _settleTableOrder();
}

QCoro::Task<> OrderDetailGoodsLogic::_refund()
{
    QPointer<OrderDetailGoodsLogic> self(this);
    const QString title = Messages::text("account_authorization_orderOrderRefund");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::orderOrderRefund);
    if (!allowed || !self)
        co_return;
    const bool shiftOpen = co_await CommonUtils::isOpenShift();
    if (!shiftOpen || !self || !detail())
        co_return;
    // The check works on a copy: the shown order keeps its refund rows.
    const OrderDetail::Detail order = *detail();
    if (order.isCombinationPayForRefund()) {
        const QString tips = Messages::text("reverse_order_combination_pay_refund_tips");
        const QString button = Messages::text("dialog_iKnow");
        DialogAction close([](const DialogHandle &handle) { handle.close(); });
        co_await DialogUtils::showIKnowAlertDialog(tips, close, button);
        co_return;
    }
    const QList<OrderDetail::PaymentNameVoList> payments = refundPayments();
    OrderDetailMainLogic *records = recordsController();
    const QString orderNo = records ? records->selectedOrderNo() : QString();
    OrderDetailDialogs::RefundInputs inputs;
    inputs.orderNo = orderNo;
    inputs.refundableAmount = order.refundableAmount();
    for (const OrderDetail::PaymentNameVoList &payment : payments)
        inputs.paymentNameVoList << variantOf(payment.toJson());
    if (order.isShowPrintRefund)
        inputs.isShowPrintRefund = *order.isShowPrintRefund;
    if (order.isSelectRefundGoods)
        inputs.isSelectRefundGoods = *order.isSelectRefundGoods;
    const std::optional<bool> refunded = co_await DialogUtils::open(OrderDetailDialogs::refundDialog, std::move(inputs));
    if (refunded == std::optional<bool>(true)) {
        if (OrderDetailMainLogic *after = recordsController())
            after->refreshData();
    }
}

QCoro::Task<> OrderDetailGoodsLogic::_payCounterOrder()
{
    const QString flag = field(&OrderDetail::Detail::orderFlag);
    if (!OrderFlag::allowsPayingFromDetail(flag))
        co_return;
    QPointer<OrderDetailGoodsLogic> self(this);
    const QString title = Messages::text("account_authorization_finishOrder");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::finishOrder);
    if (!allowed || !self)
        co_return;
    const bool shiftOpen = co_await CommonUtils::isOpenShift();
    if (!shiftOpen || !self || !_orderDetail)
        co_return;
    OrderDetailMainLogic *records = recordsController();
    const bool reverse = records && records->selectedOrder()
                         && records->selectedOrder()->reverseOrderFlag.value_or(QString()) == Flag::yes;
    OrderDetailDialogs::OrderPayInputs inputs = OrderDetailDialogArgs::orderPayDialog(*_orderDetail, reverse);
    co_await DialogUtils::open(OrderDetailDialogs::orderPay, std::move(inputs));
}

QCoro::Task<> OrderDetailGoodsLogic::_settleTableOrder()
{
    QPointer<OrderDetailGoodsLogic> self(this);
    const QString title = Messages::text("account_authorization_finishOrder");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::finishOrder);
    if (!allowed || !self)
        co_return;
    ShopManager &shop = ShopManager::instance();
    if (shop.isAdvancePayShop()) {
        AppToast::showToast(Messages::text("please_change_table_mode_settle_tips"));
        co_return;
    }
    const bool shiftOpen = co_await CommonUtils::isOpenShift();
    if (!shiftOpen || !self)
        co_return;
    bool changeMode = false;
    if (shop.isMixedPayShop() && shop._shopBusinessModeType == ShopBusinessModeType::fastFood) {
        changeMode = true;
    } else if (!shop.isAfterPayShop() && !shop.isMixedPayShop()) {
        co_return;
    }
    order_list_settle::openTables();
    if (changeMode)
        OrderReverseFlow::switchToDinnerMode();
    AppClock::singleShot(settleDelayMs, this, [changeMode] {
        OrderDetailMainLogic *records = recordsController();
        if (!records || !records->selectedOrder())
            return;
        const DetailMainEntity row = *records->selectedOrder();
        order_list_settle::settleTableOrder(row, changeMode);
    });
}

bool OrderDetailGoodsLogic::showRightButton() const
{
    return !field(&OrderDetail::Detail::checkoutType).isEmpty() && rightButtonDesc().has_value();
}

std::optional<QString> OrderDetailGoodsLogic::rightButtonDesc() const
{
    const QString type = field(&OrderDetail::Detail::checkoutType);
    const QString status = field(&OrderDetail::Detail::status);
    if (type == OrderCheckoutType::table || (type == OrderCheckoutType::counter && status == DetailStatus::paid))
        return Messages::text("buDa");
    if (type == OrderCheckoutType::counter && (status == DetailStatus::unpaidNew || status == DetailStatus::unpaid))
        return Messages::text("cancelOrder");
    return std::nullopt;
}

void OrderDetailGoodsLogic::tapRight(QQuickItem *context) { rightButtonJumpAction(QPointer<QQuickItem>(context)); }

QCoro::Task<> OrderDetailGoodsLogic::rightButtonJumpAction(QPointer<QQuickItem> context)
{
    const QString type = field(&OrderDetail::Detail::checkoutType);
    const QString status = field(&OrderDetail::Detail::status);
    if (type.isEmpty())
        co_return;
    if (type == OrderCheckoutType::table || (type == OrderCheckoutType::counter && status == DetailStatus::paid)) {
        co_await _reprint(context);
    } else if (type == OrderCheckoutType::counter && (status == DetailStatus::unpaidNew || status == DetailStatus::unpaid)) {
        NoDialogInputs inputs;
        co_await DialogUtils::open(CheckoutDialogs::closeOrder, std::move(inputs));
    }
}

QCoro::Task<> OrderDetailGoodsLogic::_reprint(QPointer<QQuickItem> context)
{
    QPointer<OrderDetailGoodsLogic> self(this);
    const QString title = Messages::text("account_authorization_orderOrderRePrint");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::orderOrderRePrint);
    if (!allowed || !self)
        co_return;
    OrderDetailMainLogic *records = recordsController();
    if (!records)
        co_return;
    const QString orderNo = records->selectedOrderNo();
    std::optional<ListPrintedFlow> printed = co_await PrintApi::instance().listPrintedFlow(orderNo);
    if (!printed || !self)
        co_return;
    if (!printed->rows) {
        AppToast::showToast(Messages::text("orderHasNotBeenPrintedYetToast"));
        co_return;
    }
    if (!context)
        co_return;
    OrderDetailDialogs::ReprintInputs inputs;
    inputs.busiOrderId = orderNo;
    inputs.listPrintedFlow = variantOf(printed->toJson()).toMap();
    DialogPlacement placement;
    placement.context = context;
    DialogUtils::present(OrderDetailDialogs::reprint, inputs, placement);
}

QList<OrderDetail::PaymentNameVoList> OrderDetailGoodsLogic::refundPayments() const
{
    const OrderDetail::Detail *d = detail();
    return d && d->paymentNameVoList ? d->paymentsForRefund() : QList<OrderDetail::PaymentNameVoList>();
}

bool OrderDetailGoodsLogic::isShowInvoiceButton() const
{
    return field(&OrderDetail::Detail::electronicInvoice) == Flag::yes;
}

void OrderDetailGoodsLogic::tapInvoice() { openInvoice(); }

QCoro::Task<> OrderDetailGoodsLogic::openInvoice()
{
    const OrderDetail::Detail *d = detail();
    if (!d)
        co_return;
    std::optional<QList<PayRowsInfo>> rows;
    if (d->paymentNameVoList) {
        rows.emplace();
        for (const OrderDetail::PaymentNameVoList &payment : *d->paymentNameVoList)
            rows->append(PayRowsInfo{.payAmount = payment.payAmountFen(), .payType = payment.payType,
                                     .paymentName = payment.paymentName});
    }
    const QString busiOrderId = d->busiOrderId.value_or(QString());
    QPointer<OrderDetailGoodsLogic> self(this);
    DialogAction confirm([self, busiOrderId](const DialogHandle &handle) {
        handle.close();
        // The reply is awaited after the dialog has gone.
        [](QPointer<OrderDetailGoodsLogic> logic, QString id) -> QCoro::Task<> {
            const bool created = co_await OrderRecordApi::instance().createElectronicInvoice(id);
            if (!created || !logic)
                co_return;
            logic->reload();
            AppToast::showToast(Messages::text("open_invoice_success"));
        }(self, busiOrderId);
    });
    checkout_dialogs::OpenVoiceOptions options;
    options.negative = DialogAction([] {});
    options.negativeDes = Messages::text("cancel");
    const QString confirmText = Messages::text("confirm_open_invoice");
    co_await checkout_dialogs::showOpenVoiceDialog(std::move(rows), std::move(confirm), confirmText, std::move(options));
}

bool OrderDetailGoodsLogic::isShowReverseButton() const
{
    return ShopManager::instance().isEnableReverseOrder() && field(&OrderDetail::Detail::status) == DetailStatus::paid;
}

QStringList OrderDetailGoodsLogic::firstRowButtons() const
{
    QStringList row;
    if (!showBottomBtn())
        return row;
    const bool reverse = isShowReverseButton();
    const bool invoice = isShowInvoiceButton();
    if (invoice && !reverse)
        row << QStringLiteral("invoice");
    if (showLeftBtn() && !leftButtonText().isEmpty())
        row << QStringLiteral("left");
    if (reverse && !invoice)
        row << QStringLiteral("reverse");
    if (showRightButton())
        row << QStringLiteral("right");
    return row;
}

QStringList OrderDetailGoodsLogic::secondRowButtons() const
{
    if (showBottomBtn() && isShowReverseButton() && isShowInvoiceButton())
        return {QStringLiteral("invoice"), QStringLiteral("reverse")};
    return {};
}

void OrderDetailGoodsLogic::tapReverse()
{
    if (!isShowReverseButton())
        return;
    Q_EMIT reverseRequested();
    OrderReverseFlow::run(_orderDetail);
}

QVariantMap OrderDetailGoodsLogic::detailData() const
{
    const OrderDetail::Detail *d = detail();
    return d ? variantOf(d->toJson()).toMap() : QVariantMap();
}

bool OrderDetailGoodsLogic::isTakeaway() const
{
    return field(&OrderDetail::Detail::serviceType) == ServiceTypes::code(ServiceType::wm);
}

void OrderDetailGoodsLogic::setOpen(bool open)
{
    _isOpen = open;
    Q_EMIT discountUpdated();
}

bool OrderDetailGoodsLogic::hasDiscounts() const
{
    const OrderDetail::Detail *d = detail();
    return d && d->discountList && !d->discountList->isEmpty();
}

QString OrderDetailGoodsLogic::discountTotalText() const
{
    const OrderDetail::Detail *d = detail();
    return minusMoney(d ? d->orderDiscountAmount : std::nullopt);
}

QVariantList OrderDetailGoodsLogic::discountRows() const
{
    QVariantList out;
    const OrderDetail::Detail *d = detail();
    if (!d || !d->discountList)
        return out;
    for (const DetailItemInfo &row : *d->discountList)
        out << QVariantMap{{QStringLiteral("name"), row.name.value_or(QString())},
                           {QStringLiteral("amount"), minusMoney(row.amt)}};
    return out;
}

QVariantList OrderDetailGoodsLogic::operationLogRows() const
{
    QVariantList out;
    for (const OperationLogItem &item : _operationLogs)
        out << QVariantMap{{QStringLiteral("optTime"), item.optTime.value_or(QString())},
                           {QStringLiteral("optUser"), item.optUser.value_or(QString())},
                           {QStringLiteral("optDevice"), item.optDevice.value_or(QString())},
                           {QStringLiteral("optContent"), item.optContent.value_or(QString())}};
    return out;
}

#include "moc_order_detail_goods_logic.cpp"
