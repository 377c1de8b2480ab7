/*
 * Drives the tabs and the confirm button of the refund dialog with coroutines that can outlast the
 * dialog. start() supplies the view, the refund controller and the payment rows; until it has run,
 * confirm() does nothing. The deposit flag is worked out once there, and both the tab change and
 * the confirm branch on it. After each question to the user, the code checks that this state still
 * exists before it touches a member.
 */
#include "module/order_detail/refund_dialog_state.h"

#include "intl/messages.h"
#include "module/order_detail/order_detail_deposit_hooks.h"
#include "module/order_detail/order_detail_dialog_args.h"
#include "module/order_detail/order_detail_goods_logic.h"
#include "module/order_detail/order_reverse_flow.h"
#include "pub/entity/codes/deposit_pay_type.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_toast.h"

namespace {

// One matching row is enough: an order paid by two rows, one of them with the deposit code, gives
// true. An empty list gives false.
bool holdsDepositPayment(const QVariant &payments)
{
    for (const QVariant &row : OrderDetailDialogArgs::plainValue(payments).toList())
        if (row.toMap().value(QStringLiteral("payType")).toString() == DepositPayType::code)
            return true;
    return false;
}

} // namespace

RefundDialogState::RefundDialogState(QObject *parent)
    : QObject(parent)
{
}

RefundDialogState::~RefundDialogState()
{
    // The pointer is a QPointer, so it is null if start() never ran or the controller was
    // destroyed first.
    if (_logic)
        _logic->onClose();
}

void RefundDialogState::start(QQuickItem *view, RefundDialogLogic *logic, const QVariant &paymentNameVoList)
{
    _view = view;
    _hasDepositPayment = holdsDepositPayment(paymentNameVoList);
    _logic = logic;
    Q_EMIT changed();
}

DialogHandle RefundDialogState::_handle() const { return _view ? DialogsQml::handleOf(_view) : DialogHandle(); }

QCoro::Task<> RefundDialogState::onTabChanged(int index)
{
    // A tap on the current tab, or an index such as 2, ends here without a signal.
    if (index == _currentIndex || index < wholeTab || index > partialTab)
        co_return;
    const int previous = _currentIndex;
    _currentIndex = index;
    Q_EMIT changed();
    if (index != partialTab || !_hasDepositPayment)
        co_return;
    // A deposit order is not refunded in part: back to where it was, and the reverse settlement
    // is offered instead.
    _currentIndex = previous;
    // Going from tab 0 to 1 signals twice, first with 1 and then with 0, so a view that has
    // already moved is told to move back.
    Q_EMIT changed();
    QPointer<RefundDialogState> self(this);
    const bool reverse = co_await OrderDetailDepositHooks::confirmRefund(
        Messages::text("reverse_btn_title"),
        Messages::text("earnest_money_order_refund_partial_tips"), QString());
    if (!reverse || !self)
        co_return;
    // The order the detail pane holds, taken before the dialog (and this state) goes.
    const auto *detail = qobject_cast<OrderDetailGoodsLogic *>(
        ControllerRegistry::instance().find(QString::fromLatin1(OrderDetailGoodsLogic::typeName)));
    const std::optional<OrderDetail> order = detail ? detail->orderDetail() : std::nullopt;
    _handle().close();
    OrderReverseFlow::run(order);
}

QCoro::Task<> RefundDialogState::confirm()
{
    if (_confirming || !_logic)
        co_return;
    QPointer<RefundDialogState> self(this);
    const SingleFlight<RefundDialogState> flight(this, &_confirming);
    // Read once before any wait, so a tab change during the deposit question cannot alter which
    // refund is sent.
    const int tab = _currentIndex;
    if (tab != wholeTab) {
        _logic->calculateCommitInfo();
        // Fees alone make a partial refund; only two empty lists are refused.
        if (_logic->selectedRefundGoods().isEmpty() && _logic->refundFees().isEmpty()) {
            AppToast::showToast(Messages::text("selectRefundProduct"));
            co_return;
        }
    } else if (_hasDepositPayment) {
        const bool goOn = co_await OrderDetailDepositHooks::confirmRefund(
            Messages::text("earnest_money_order_refund_all_confirm_title"),
            Messages::text("earnest_money_order_refund_all_tips"),
            Messages::text("earnest_money_order_refund_important_title"));
        if (!goOn || !self || !_logic)
            co_return;
    }
    const DialogHandle handle = _handle();
    // Captures the handle and not this state, so it can run after the state is gone.
    std::function<void(bool)> done = [handle](bool) {
        AppToast::showToast(Messages::text("refundSuccess"));
        handle.close(true);
    };
    QPointer<RefundDialogLogic> logic = _logic;
    co_await logic->commitRefundInfo(std::move(done), tab);
}

void RefundDialogState::closeTapped() { _handle().close(); }

#include "moc_refund_dialog_state.cpp"
