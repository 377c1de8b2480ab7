/*
 * Backs one open pay dialog. start() registers a payment controller and a customer search under an
 * owner number of this object, copies the order's id and amounts into the controller and begins
 * the first reading of its payments. The getters compute their answer from the controller when
 * asked, and its updated signal is passed on as changed so that QML asks again. Taps check their
 * index and the controller before handing on to it. The flows that wait for a question or a reply
 * hold the controller in a QPointer, because the dialog can be gone by the time they go on.
 */
#include "module/order_detail/order_pay_dialog_state.h"

#include "intl/messages.h"
#include "module/checkout_rows/bill_detail_state.h"
#include "module/checkout_rows/pay_type_tiles.h"
#include "module/config/checkout_rules.h"
#include "module/on_account/search_on_account_logic.h"
#include "module/order_detail/order_detail_deposit_hooks.h"
#include "module/order_detail/order_detail_dialog_args.h"
#include "module/order_detail/order_detail_dialogs.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/order/order_detail.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_toast.h"
#include "utils/json_guard.h"

#include <QJSValue>
#include <QJsonDocument>

namespace {
// Each open pay dialog owns its controllers under an owner of its own, released with its view.
int nextOwner()
{
    // Counts down, so the first dialog gets -200001 and the next -200002. Two dialogs never share
    // a number, and releasing the one leaves the controllers of the other in place.
    static int last = -200000;
    return --last;
}

} // namespace

OrderPayDialogState::OrderPayDialogState(QObject *parent)
    : QObject(parent)
{
    // Set here rather than in start(), so the destructor has a number to release even if start()
    // never ran.
    setProperty("registryOwner", nextOwner());
}

OrderPayDialogState::~OrderPayDialogState()
{
    // The poll ends before the controllers are released, so no further tick asks for the status of
    // a payment on behalf of a closed dialog.
    if (_logic)
        _logic->stopPolling();
    ControllerRegistry::instance().releaseOwner(property("registryOwner").toInt());
}

void OrderPayDialogState::start(QQuickItem *view, const QVariant &orderDetail)
{
    _view = view;
    const int owner = property("registryOwner").toInt();
    ControllerRegistry &registry = ControllerRegistry::instance();
    OrderPayLogic::registerType();
    registry.put(QString::fromLatin1(OrderPayLogic::typeName), QString(), owner);
    // A fresh credit search: the on-account road starts without a chosen customer.
    SearchOnAccountLogic::registerType();
    registry.put(QString::fromLatin1(SearchOnAccountLogic::typeName), QString(), owner);
    if (SearchOnAccountLogic *search = SearchOnAccountLogic::find())
        search->clearSelected();
    // Looked up by type name, the way other code finds it. If nothing is found the getters answer
    // with their values for no controller and the taps do nothing.
    _logic = OrderPayLogic::to();
    if (!_logic)
        return;
    // The registry holds the controller until the destructor releases it, so the QML engine must
    // not garbage-collect it while the dialog still reads from it.
    QQmlEngine::setObjectOwnership(_logic.data(), QQmlEngine::CppOwnership);
    connect(_logic.data(), &OrderPayLogic::updated, this, &OrderPayDialogState::changed);
    // Given before any payment can start: the controller closes this dialog when the order is
    // settled or cancelled, and uses it as the flow dialog of payments that are not scanned.
    _logic->setPayDialog(_handle());
    const std::optional<OrderDetail> record = OrderDetailDialogArgs::recordOf<OrderDetail>(orderDetail);
    const std::optional<OrderDetail::Detail> detail = record ? record->detail : std::nullopt;
    if (detail) {
        _logic->busiOrderId = detail->busiOrderId;
        _logic->orderAmount = detail->orderAmount.value_or(0);
        // A missing amount is shown as 0. totalKnown below keeps a missing total apart from an
        // order that really costs 0.
        _logic->totalAmount = detail->totalAmount.value_or(0);
    }
    // An order whose detail has no total has nothing known to pay against.
    _logic->totalKnown = detail && detail->totalAmount.has_value();
    // Must follow the id and the total: the reading asks by busiOrderId and shares the deposits
    // out against totalAmount. It is not awaited; its result arrives through the updated signal.
    _logic->listPayList();
    if (detail && detail->userMobile && !detail->userMobile->isEmpty())
        _logic->fetchVipMemberInfo(*detail->userMobile);
    Q_EMIT changed();
}

// An empty handle once the view is gone.
DialogHandle OrderPayDialogState::_handle() const { return _view ? DialogsQml::handleOf(_view) : DialogHandle(); }

// ---- what the panels show -------------------------------------------------------------------------

const MemberInfo *OrderPayDialogState::_member() const
{
    // Null until the member lookup has answered, and also when the order has no member; the tile
    // texts are asked with that null.
    return _logic && _logic->orderMember ? _logic->orderMember->info() : nullptr;
}

bool OrderPayDialogState::hasMember() const { return _logic && _logic->orderMember.has_value(); }
QString OrderPayDialogState::memberLevelName() const { return pay_type_tiles::memberLevelName(_member()); }
QString OrderPayDialogState::memberLineText() const { return pay_type_tiles::memberLineText(_member()); }
QString OrderPayDialogState::memberBalanceText() const { return pay_type_tiles::memberBalanceText(_member()); }

QString OrderPayDialogState::memberCouponText() const
{
    return pay_type_tiles::memberCouponText(_member(), _logic ? int(_logic->memberCouponCount.value_or(0)) : 0);
}

QVariantList OrderPayDialogState::payMethods() const
{
    QVariantList out;
    const CommonDataManager::PayTypeListPtr methods = CommonDataManager::instance().shopOrderPayList();
    if (!methods)
        return out;
    // A null entry keeps its place as an empty variant, so a tile's index stays equal to its
    // position in the list.
    for (const std::shared_ptr<PayTypeInfo> &method : *methods)
        out << (method ? QVariant::fromValue(*method) : QVariant());
    return out;
}

QString OrderPayDialogState::closeKey() const
{
    // closeOrCancelTask() makes the same test on payRows, so the button's label and what a tap
    // does agree.
    return _logic && !_logic->payRows.isEmpty() ? QStringLiteral("close") : QStringLiteral("cancelOrder");
}

QString OrderPayDialogState::originalPriceText() const { return BillDetailState::money(_logic ? _logic->orderAmount : 0); }
QString OrderPayDialogState::receivableText() const { return BillDetailState::money(_logic ? _logic->totalAmount : 0); }

QVariantList OrderPayDialogState::depositRows() const
{
    return _logic ? BillDetailState::depositRowsOf(_logic->depositList) : QVariantList();
}

QVariantList OrderPayDialogState::payRows() const
{
    return _logic ? BillDetailState::payRowsOf(_logic->payRows, &PayRowsInfo::status) : QVariantList();
}

QVariant OrderPayDialogState::payRowAt(int index) const
{
    return _logic ? BillDetailState::payRowPointer(_logic->payRows, index) : QVariant();
}

bool OrderPayDialogState::invoiceShown() const { return ShopManager::instance().isOpenInvoice(); }
bool OrderPayDialogState::invoiceChecked() const { return _logic && _logic->openInvoice == Flag::yes; }
// Without a controller the print box counts as ticked, while the invoice box counts as clear.
bool OrderPayDialogState::printChecked() const { return !_logic || _logic->printAccountTicket == Flag::yes; }
QString OrderPayDialogState::settleText() const
{
    // A refusal takes the place of the amount on the button, because what is left cannot be relied
    // on while the total or the payments are unknown.
    const QString refusal = totalRefusal();
    return refusal.isEmpty() ? BillDetailState::getDescribe(_logic ? _logic->remain() : 0) : refusal;
}
// Nothing may be left to pay: a remainder of 0 or -500 turns the button blue, a remainder of 1
// does not. settleTask() stops at the same bound.
bool OrderPayDialogState::settleBlue() const { return _logic && _logic->remain() < 1 && totalRefusal().isEmpty(); }
QString OrderPayDialogState::totalRefusal() const { return _logic ? _logic->totalRefusal() : QString(); }

// ---- taps -------------------------------------------------------------------------------------------

void OrderPayDialogState::tapPayMethod(int index)
{
    // The list is fetched again for the tap, so the index is checked against the methods as they
    // are now.
    const QVariantList methods = payMethods();
    if (!_logic || index < 0 || index >= methods.size())
        return;
    _logic->selectPaymentMethod(methods.at(index).value<PayTypeInfo>());
}

void OrderPayDialogState::revokePayment(int index)
{
    // cancelPayment() takes the row by value. It waits for an answer, and a reading in the
    // meantime clears and refills payRows.
    if (_logic && !_logic->revoking() && index >= 0 && index < _logic->payRows.size())
        _logic->cancelPayment(_logic->payRows.at(index));
}

void OrderPayDialogState::queryPayment(int index)
{
    if (!_logic || index < 0 || index >= _logic->payRows.size())
        return;
    const PayRowsInfo &row = _logic->payRows.at(index);
    OrderDetailDialogs::WaitPaymentInputs inputs;
    inputs.busiOrderId = _logic->busiOrderId.value_or(QString());
    inputs.requestPayId = row.requestPayId.value_or(QString());
    // Stays unset for a row without a pay id; the request id is then what names the payment.
    if (row.payId)
        inputs.payId = *row.payId;
    DialogUtils::present(OrderDetailDialogs::waitPayment, inputs);
}

QCoro::Task<> OrderPayDialogState::revokeDepositTask(int index)
{
    QPointer<OrderPayLogic> logic = _logic;
    if (!logic || index < 0 || index >= logic->depositList.size())
        co_return;
    // Both ids are copied before the wait. A reading during it rebuilds depositList, and the same
    // index could then mean another deposit; the removal below goes by id for the same reason.
    const QString depositId = logic->depositList.at(index).depositId.value_or(QString());
    const QString orderId = logic->busiOrderId.value_or(QString());
    const bool unbound = co_await OrderDetailDepositHooks::cancel(orderId, depositId);
    if (!logic || !unbound)
        co_return;
    AppToast::showToastCenter(Messages::text("earnest_money_consumption_cancel_deposit_order_success"));
    logic->removeDepositPay(depositId);
}

QCoro::Task<> OrderPayDialogState::invoiceTask()
{
    QPointer<OrderPayLogic> logic = _logic;
    if (!logic)
        co_return;
    // Switching the invoice off asks nothing; switching it on goes through askOpenInvoice().
    if (logic->openInvoice == Flag::yes) {
        logic->setOpenInvoice(false);
        co_return;
    }
    // The flag changes only when this callback runs, and it checks the controller itself since
    // that may be gone by then.
    std::function<void()> confirmed = [logic] {
        if (logic)
            logic->setOpenInvoice(true);
    };
    co_await BillDetailState::askOpenInvoice(logic->payRows, logic->remain(), std::move(confirmed));
}

void OrderPayDialogState::printToggled(bool checked)
{
    if (_logic)
        _logic->setPrintAccountTicket(checked);
}

QCoro::Task<> OrderPayDialogState::settleTask()
{
    QPointer<OrderPayLogic> logic = _logic;
    if (!logic || _settling)
        co_return;
    // Only a failed reading is worth repeating. An unknown total comes from the order record,
    // which no reading of payments fills in, so that case goes on to refusesPayment() and its
    // message.
    if (logic->totalKnown && logic->payListStatus.failed()) {
        // The button says what is due could not be read; a tap reads the payments again, and only
        // a later tap on what was read settles.
        logic->listPayList();
        co_return;
    }
    if (logic->refusesPayment())
        co_return;
    // Something must have been paid or bound. With 0 left and one payment row the order settles;
    // with 0 left and neither row nor deposit the tap does nothing.
    if (logic->remain() >= 1 || (logic->payRows.isEmpty() && logic->depositList.isEmpty()))
        co_return;
    // One settlement at a time: a second tap while the first is asking or sending does nothing.
    _settling = true;
    // This object can be destroyed during the waits below, so _settling is cleared only if it
    // still exists.
    QPointer<OrderPayDialogState> self(this);
    // A negative remainder means change is due, which is not given on an on-account payment: the
    // cashier is told and the order stays open.
    if (logic->remain() < 0 && BillDetailState::hasOnAccountPayment(logic->payRows)) {
        co_await BillDetailState::tellNoChangeOnAccount();
        if (self)
            _settling = false;
        co_return;
    }
    if (!logic->depositList.isEmpty()) {
        // A copy, since the controller's list can be rebuilt while the refund question is open.
        const QList<TessaryDepositList> deposits = logic->depositList;
        const std::optional<OrderDetailDepositHooks::DepositRefund> refund = co_await OrderDetailDepositHooks::refund(deposits);
        // Without an answer nothing is sent; _settling is cleared below and the button can be
        // tapped again.
        if (logic && refund) {
            OrderFinishArgs args;
            args.refundMethod = refund->refundMethod;
            args.printEarnestRefundTicket = refund->printTicket;
            args.tessaryDepositList = logic->depositList;
            const QString invoice = logic->openInvoice;
            co_await logic->finishOrder(invoice, std::move(args));
        }
    } else {
        logic->logoutMember();
        const QString invoice = logic->openInvoice;
        co_await logic->finishOrder(invoice);
    }
    if (self)
        _settling = false;
}

bool OrderPayDialogState::_refusesClosing() const
{
    // Asks about a payment this controller follows itself. A row the server merely lists as
    // pending does not hold the dialog open.
    return _logic && PayListRules::refusesWhilePending(_logic->followingPayment());
}

QCoro::Task<> OrderPayDialogState::closeOrCancelTask()
{
    QPointer<OrderPayLogic> logic = _logic;
    if (!logic || _refusesClosing())
        co_return;
    logic->logoutMember();
    // An order with payment rows is left open and only the dialog closes. Without rows the order
    // itself is cancelled, which needs the staff right asked for below.
    if (!logic->payRows.isEmpty()) {
        _handle().close();
        co_return;
    }
    // Cancelling closes the order on the server: the same right as cancelling it elsewhere.
    const bool allowed = co_await CheckoutGate::ask(StaffPermissionType::orderCancel);
    if (!logic || !allowed)
        co_return;
    co_await logic->closeOrder();
}

void OrderPayDialogState::closeTapped()
{
    // The same refusal as for the close-or-cancel button, but this tap never changes the order on
    // the server.
    if (_refusesClosing())
        return;
    if (_logic)
        _logic->logoutMember();
    _handle().close();
}

#include "moc_order_pay_dialog_state.cpp"
