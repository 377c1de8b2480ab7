/*
 * Collects a reason for undoing an order's settlement and sends it to the server under the
 * protection of a recorded money action. `start` must run first, as it supplies the order, the
 * checkout type and the reasons; chips and typed text then compete for one selection, which
 * `remark` resolves. `confirm` records the action, sends it by the route of the checkout type and
 * closes the view only when the answer names the reopened order. The recording and the list update
 * do not depend on the dialog still being there.
 */
#include "module/order_detail/order_reverse_dialog_state.h"

#include "intl/messages.h"
#include "module/order_detail/order_detail_dialog_args.h"
#include "module/order_detail/order_detail_goods_logic.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "module/payment_recovery/money_action_guard.h"
#include "net/repository/order_record_api.h"
#include "pub/entity/codes/order_checkout_type.h"
#include "pub/entity/order/after_pay_list_entity.h"
#include "pub/entity/order/fast_food_reverse_order_model.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_toast.h"

namespace {

OrderDetailMainLogic *listedRecords()
{
    // Null when no such controller is registered, so callers must test it.
    return qobject_cast<OrderDetailMainLogic *>(
        ControllerRegistry::instance().find(QString::fromLatin1(OrderDetailMainLogic::typeName)));
}

// The number of the order shown in the detail, when it is the order `busiOrderId`: the order's
// detail is asked for by its number, not its id.
QString shownOrderNumber(const QString &busiOrderId)
{
    const auto *shown = qobject_cast<OrderDetailGoodsLogic *>(
        ControllerRegistry::instance().find(QString::fromLatin1(OrderDetailGoodsLogic::typeName)));
    // The detail may show another order or none; an empty label is then better than another
    // order's number.
    if (!shown || !shown->orderDetail() || !shown->orderDetail()->detail
        || shown->orderDetail()->detail->busiOrderId.value_or(QString()) != busiOrderId)
        return QString();
    return shown->shownOrderNo();
}

// A "00" that does not name the reopened order says nothing of what the server did.
bool namesReopenedOrder(const entity::Json &answer, bool fastFood)
{
    // The two routes answer in different shapes: fast food nests the order id under `detail`,
    // dine-in has it at the top level.
    if (fastFood) {
        const auto model = FastFoodReverseOrderModel::fromJson(answer);
        return model && model->detail && model->detail->busiOrderId.has_value();
    }
    const auto model = ReversePostOrderModel::fromJson(answer);
    return model && model->busiOrderId.has_value();
}

} // namespace

OrderReverseDialogState::OrderReverseDialogState(QObject *parent)
    : QObject(parent)
{
}

void OrderReverseDialogState::start(QQuickItem *view, const QString &busiOrderId, const QString &checkoutType)
{
    _view = view;
    _busiOrderId = busiOrderId;
    _checkoutType = checkoutType;
    const LocalRemarkLogic *remarks = LocalRemarkLogic::to();
    _reasons = remarks->builtInReverseReasons();
    QStringList builtInTexts;
    for (const ShopRemarks &reason : _reasons)
        builtInTexts << reason.remark.value_or(QString());
    // Shop reasons that repeat a built-in text are skipped: built-in A, B with shop B, C gives A,
    // B, C. Repeats within the shop's own list stay.
    for (const ShopRemarks &reason : remarks->reverseReasonList())
        if (!builtInTexts.contains(reason.remark.value_or(QString())))
            _reasons.append(reason);
    _select(_reasons.isEmpty() ? -1 : 0);
}

QStringList OrderReverseDialogState::reasonTexts() const
{
    QStringList out;
    // A reason without text still takes its place, so positions here match the indexes `tapReason`
    // receives.
    for (const ShopRemarks &reason : _reasons)
        out << reason.remark.value_or(QString());
    return out;
}

QString OrderReverseDialogState::remark() const
{
    if (_selectedIndex >= 0 && _selectedIndex < _reasons.size())
        return _reasons.at(_selectedIndex).remark.value_or(QString());
    return _customText;
}

void OrderReverseDialogState::_select(int index)
{
    for (ShopRemarks &reason : _reasons)
        reason.isSelected = false;
    // An index outside the list becomes -1: with three reasons, 3 selects none and `remark` falls
    // back to the typed text.
    _selectedIndex = index >= 0 && index < _reasons.size() ? index : -1;
    if (_selectedIndex >= 0)
        _reasons[_selectedIndex].isSelected = true;
    Q_EMIT changed();
}

void OrderReverseDialogState::tapReason(int index) { _select(index); }

void OrderReverseDialogState::customTextEdited(const QString &text)
{
    // Stored before `_select`, whose signal makes listeners read the state again.
    _customText = text;
    _select(text.isEmpty() && !_reasons.isEmpty() ? 0 : -1);
}

QCoro::Task<> OrderReverseDialogState::confirm()
{
    if (_confirming)
        co_return;
    const QString reason = remark();
    if (reason.isEmpty()) {
        AppToast::showToast(Messages::text("reverse_order_empty_reason_tips"));
        co_return;
    }
    QPointer<OrderReverseDialogState> self(this);
    const SingleFlight<OrderReverseDialogState> flight(this, &_confirming);
    // Copied, like the reason above, so the request and its record name the same order however the
    // dialog changes while waiting.
    const QString busiOrderId = _busiOrderId;
    const bool fastFood = _checkoutType == OrderCheckoutType::counter;
    if (!fastFood && _checkoutType != OrderCheckoutType::table)
        co_return;
    // Reopening a settled order undoes its payment: kept before it leaves, and an answer that may
    // hide a success is looked up by the order's state; until one answers, this order's confirm
    // asks the server again instead of sending.
    MoneyAction kept = MoneyActionBook::action(MoneyAction::Kind::reverse, busiOrderId, 0);
    kept.label = shownOrderNumber(busiOrderId);
    // When the guard declines, nothing is sent and the dialog stays open.
    if (!co_await money_action_guard::begin(kept))
        co_return;
    NetResult<entity::Json> reply;
    if (fastFood)
        reply = co_await OrderRecordApi::instance().reverseFastFoodPostOrder(busiOrderId, reason);
    else
        reply = co_await OrderRecordApi::instance().reversePostOrder(busiOrderId, reason);
    std::optional<entity::Json> answer;
    if (reply)
        answer = reply->take();
    const bool named = answer && namesReopenedOrder(*answer, fastFood);
    // The last argument marks a success that names no order as unclear; a failure is described by
    // the error instead. This runs before `self` is tested, so the record is completed even if the
    // dialog has gone.
    const bool known = co_await money_action_guard::end(kept, moneyActionError(reply), reply && !named);
    if (!known || !named)
        co_return;
    // The list shows a fast-food order as reopened until it is loaded again.
    if (fastFood)
        if (OrderDetailMainLogic *records = listedRecords())
            records->showSelectedAsReopened();
    // `self` is tested first because `_view` is a member and cannot be read once the state is
    // destroyed.
    if (self && _view)
        DialogsQml::handleOf(_view).close(OrderDetailDialogArgs::variantOf(*answer));
}

void OrderReverseDialogState::closeTapped()
{
    // Closes without a value, which tells a cancelled dialog from one that reopened the order.
    if (_view)
        DialogsQml::handleOf(_view).close();
}

#include "moc_order_reverse_dialog_state.cpp"
