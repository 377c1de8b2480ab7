#include "module/takeaway/take_away_detail_logic.h"

#include "module/takeaway/take_away_list_logic.h"
#include "module/takeaway/takeaway_dialogs.h"

#include "intl/messages.h"
#include "module/order_detail/order_detail_dialog_args.h"
#include "module/order_detail/order_detail_dialogs.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/print_api.h"
#include "net/repository/delivery_api.h"
#include "net/repository/order_record_api.h"
#include "pub/entity/codes/delivery_platform.h"
#include "pub/entity/codes/takeaway_order_status.h"
#include "pub/entity/print/list_print_flow.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

#include <QScopeGuard>

#include <array>

namespace {

using Action = TakeAwayDetailLogic::Action;
using Step = TakeAwayDetailLogic::Step;
using P = StaffPermissionType;

// Ticket kinds of a confirmed refund.
const QString kRefundTicket = QStringLiteral("12");
const QString kDishRefundTicket = QStringLiteral("13");
// syncDeliveryStatus's behaviours.
const QString kSendDelivery = QStringLiteral("1");
const QString kDelivered = QStringLiteral("4");

QString orEmpty(const std::optional<QString> &value) { return value.value_or(QString()); }

QStringList detailLabels(std::initializer_list<const char *> keys)
{
    QStringList out;
    for (const char *key : keys)
        out << Messages::text(key);
    return out;
}

// The reason dialog of an action.
struct ReasonDialog {
    const char *titleKey;
    const char *contentTitleKey; // nullptr: none
    const char *promptKey;       // nullptr: none
    std::initializer_list<const char *> reasons;
    bool isRefund;
};

const ReasonDialog kRejectRefund{"takeaway_reject_refund_title", "hc_reject_ref_n_yin", nullptr,
                                 {"hc_already_te__kuan", "hc_already_co_g_dai", "hc_use_mercha__text", "hc_text"},
                                 false};
const ReasonDialog kAgreeRefund{"hc_ti_shi", nullptr, "takeaway_agree_refund_prompt", {}, true};
const ReasonDialog kRejectOrder{"takeaway_reject_order_title", "hc_reject_ord_n_yin", nullptr,
                                {"hc_dian_pu_text", "hc_merchant_p_d_out", "hc_again_copy_order", "hc_text"},
                                false};
const ReasonDialog kRefund{"hc_text_confi__text", "hc_refund_reason", nullptr,
                           {"hc_merchant_p_d_out", "hc_none_fa_co_ivery", "hc_config_del__slow",
                            "hc_config_del__meal", "hc_again_copy_order"},
                           true};

const ReasonDialog *dialogOf(Action action)
{
    switch (action) {
    case Action::rejectRefund:
        return &kRejectRefund;
    case Action::agreeRefund:
        return &kAgreeRefund;
    case Action::rejectOrder:
        return &kRejectOrder;
    case Action::refund:
        return &kRefund;
    default:
        return nullptr;
    }
}

} // namespace

TakeAwayDetailLogic::TakeAwayDetailLogic(QObject *parent)
    : QObject(parent)
    , _buttonTitles(detailLabels({"hc_refund", "hc_reprint"}))
{
}

void TakeAwayDetailLogic::registerType()
{
    ControllerRegistry::registerOnce<TakeAwayDetailLogic, ControllerRegistry::Start::withOnInit>();
}

TakeAwayDetailLogic *TakeAwayDetailLogic::to() { return findPageController<TakeAwayDetailLogic>(); }

void TakeAwayDetailLogic::onInit()
{
    _isPrintRefundTicket = false;
    _isPrintDishRefundTicket = false;
    fetchApi();
}

const OrderDetail::Detail *TakeAwayDetailLogic::detail() const
{
    return _orderDetail && _orderDetail->detail ? &*_orderDetail->detail : nullptr;
}

QVariantMap TakeAwayDetailLogic::detailData() const
{
    const OrderDetail::Detail *d = detail();
    return d ? OrderDetailDialogArgs::variantOf(d->toJson()).toMap() : QVariantMap();
}

void TakeAwayDetailLogic::fetchApi() { fetchTask(); }

QCoro::Task<> TakeAwayDetailLogic::fetchTask()
{
    TakeAwayListLogic *list = TakeAwayListLogic::to();
    if (!list || !list->selectedOrder()) {
        Q_EMIT updated();
        co_return;
    }
    QPointer<TakeAwayDetailLogic> self(this);
    const quint64 generation = ++_generation;
    const ServerArea::Text id(orEmpty(list->selectedOrder()->busiOrderId));
    std::optional<OrderDetail> reply = co_await OrderRecordApi::instance().orderDetailH5(id, false);
    if (!self || generation != _generation)
        co_return;
    _orderDetail = std::move(reply);
    _detailFor = id.value_or(QString());
    Q_EMIT updated();
}

// ---- the buttons ---------------------------------------------------------------------------------

int TakeAwayDetailLogic::buttonRow() const
{
    const OrderDetail::Detail *d = detail();
    if (!d)
        return 12;
    const QString state = orEmpty(d->deliveryStatus);
    const QString refund = orEmpty(d->refundStatus);
    const QString platform = orEmpty(d->deliveryType);
    const bool own = d->isSelfDelivery.value_or(false);
    namespace S = TakeawayOrderStatus;
    if (refund == TakeawayRefundStatus::waiting)
        return 1;
    if (state == S::pending)
        return 2;
    if (state == S::toBeServed)
        return platform == DeliveryPlatform::jd ? 3 : 4;
    const bool onTheWay = state == S::toDeliver || state == S::delivering;
    if (onTheWay && platform == DeliveryPlatform::meituan)
        return 5;
    if (state == S::toDeliver && platform == DeliveryPlatform::douyin && own)
        return 6;
    if (state == S::delivering && platform == DeliveryPlatform::douyin && own)
        return 7;
    if (state == S::delivering && platform == DeliveryPlatform::jd && own)
        return 8;
    if (onTheWay)
        return 9;
    if (state == S::refund)
        return refund == TakeawayRefundStatus::refunded ? 10 : 11;
    return 12;
}

QStringList TakeAwayDetailLogic::buttonKeys(int row)
{
    switch (row) {
    case 1:
    case 11:
        return {QStringLiteral("hc_reject_ref__kuan"), QStringLiteral("hc_sync_pay_a__kuan")};
    case 2:
        return {QStringLiteral("hc_reject_order"), QStringLiteral("hc_interface_order")};
    case 3:
        return {QStringLiteral("hc_refund"), QStringLiteral("hc_reprint"), QStringLiteral("tips_report_meal_completed")};
    case 4:
        return {QStringLiteral("hc_reprint"), QStringLiteral("tips_report_meal_completed")};
    case 5:
        return {QStringLiteral("hc_refund"), QStringLiteral("hc_reprint")};
    case 6:
        return {QStringLiteral("hc_refund"), QStringLiteral("hc_reprint"), QStringLiteral("hc_develop_co_ivery")};
    case 7:
        return {QStringLiteral("hc_refund"), QStringLiteral("hc_reprint"), QStringLiteral("hc_already_delivery_da")};
    case 8:
        return {QStringLiteral("hc_charge_xia_order"), QStringLiteral("hc_reprint"), QStringLiteral("hc_already_delivery_da")};
    default:
        // 补打 and 重打 say the same: the detail's reprint is one key in every state.
        return {QStringLiteral("hc_reprint")};
    }
}

TakeAwayDetailLogic::Step TakeAwayDetailLogic::stepOf(int row, int position)
{
    // Every button does what its label says, with the permission that names that action.
    const Step reprint{Action::reprint, P::orderOrderPrint};
    const Step refund{Action::refund, P::orderOrderAgreeRefund};
    switch (row) {
    case 1:
    case 11:
        if (position == 0)
            return {Action::rejectRefund, P::orderOrderDisagreeRefund};
        if (position == 1)
            return {Action::agreeRefund, P::orderOrderAgreeRefund};
        break;
    case 2:
        if (position == 0)
            return {Action::rejectOrder, P::orderOrderDisagreeOrder};
        if (position == 1)
            return {Action::acceptOrder, P::orderOrderAcceptOrder};
        break;
    case 3:
        if (position == 0)
            return {Action::jdRefund, P::orderOrderAgreeRefund};
        if (position == 1)
            return reprint;
        if (position == 2)
            return {Action::mealCompleted, P::orderOrderUploadFinish};
        break;
    case 4:
        if (position == 0)
            return reprint;
        if (position == 1)
            return {Action::mealCompleted, P::orderOrderUploadFinish};
        break;
    case 5:
    case 6:
    case 7:
    case 8:
        if (position == 0)
            return refund;
        if (position == 1)
            return reprint;
        if (position == 2 && row == 6)
            return {Action::sendDelivery, std::nullopt};
        if (position == 2 && row == 7)
            return {Action::deliveredDouyin, std::nullopt};
        if (position == 2 && row == 8)
            return {Action::deliveredJd, std::nullopt};
        break;
    default:
        if (position == 0)
            return reprint;
        break;
    }
    return {};
}

bool TakeAwayDetailLogic::showBottomBtn()
{
    QStringList titles;
    for (const QString &key : buttonKeys(buttonRow()))
        titles << Messages::text(key);
    if (titles != _buttonTitles) {
        _buttonTitles = titles;
        Q_EMIT updated();
    }
    return true;
}

// ---- the actions ---------------------------------------------------------------------------------

TakeAwayDetailLogic::Target TakeAwayDetailLogic::_currentTarget(int position) const
{
    Target target;
    target.row = buttonRow();
    target.position = position;
    if (TakeAwayListLogic *list = TakeAwayListLogic::to(); list && list->selectedOrder()) {
        target.rowId = orEmpty(list->selectedOrder()->busiOrderId);
        target.rowPlatform = orEmpty(list->selectedOrder()->deliveryType);
    }
    if (const OrderDetail::Detail *d = detail()) {
        target.detailId = orEmpty(d->busiOrderId);
        target.detailPlatform = orEmpty(d->deliveryType);
    }
    return target;
}

void TakeAwayDetailLogic::jumpAction(QQuickItem *context, int position)
{
    jumpActionTask(QPointer<QQuickItem>(context), position);
}

void TakeAwayDetailLogic::_setBusyFlag(bool TakeAwayDetailLogic::*flag, bool on)
{
    const bool before = busy();
    this->*flag = on;
    if (busy() != before)
        Q_EMIT busyChanged();
}

QCoro::Task<> TakeAwayDetailLogic::jumpActionTask(QPointer<QQuickItem> context, int position)
{
    QPointer<TakeAwayDetailLogic> self(this);
    _clickIndex = position;
    // Between a new selection and its detail the pane still shows the previous order's buttons:
    // a press then would act on the newly selected order by the state of another one.
    if (TakeAwayListLogic *list = TakeAwayListLogic::to(); list && list->selectedOrder()) {
        const QString selected = orEmpty(list->selectedOrder()->busiOrderId);
        if (selected != _detailFor) {
            LogWork::writeLog(QStringLiteral("TakeAwayDetailLogic: press ignored, the detail of order %1 is still "
                                             "loading (the pane shows order %2)")
                                  .arg(selected, _detailFor),
                              LogErrorType::logic);
            co_return;
        }
    }
    const Target target = _currentTarget(position);
    const Step step = stepOf(target.row, position);
    if (step.action == Action::none)
        co_return;
    // One call on the order at a time, from the press (its gate and dialog included) to the
    // answer: a second press meanwhile (a loading cover tapped away does not end the first) would
    // send it twice. The reprint only reads, and the JD refund dialog guards its own refund.
    const bool changesOrder = step.action != Action::reprint && step.action != Action::jdRefund;
    if (changesOrder && busy()) {
        LogWork::writeLog(QStringLiteral("TakeAwayDetailLogic: press ignored, an action on the order is under way"),
                          LogErrorType::logic);
        co_return;
    }
    if (changesOrder)
        _setBusyFlag(&TakeAwayDetailLogic::_acting, true);
    const auto done = qScopeGuard([self, changesOrder] {
        if (self && changesOrder)
            self->_setBusyFlag(&TakeAwayDetailLogic::_acting, false);
    });
    if (step.gate) {
        const QString title = Messages::text(StaffPermissionTypes::titleKey(*step.gate));
        const StaffPermissionType gate = *step.gate;
        const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, gate);
        if (!allowed || !self)
            co_return;
    }
    DeliveryApi &net = DeliveryApi::instance();
    const ServerArea::Text rowId(target.rowId);
    const ServerArea::Text rowPlatform(target.rowPlatform);
    const ServerArea::Text detailId(target.detailId);
    switch (step.action) {
    case Action::rejectRefund:
    case Action::agreeRefund:
    case Action::rejectOrder:
    case Action::refund:
        _pending = target;
        co_await _openReasonDialog(context, step.action);
        // A dialog closed without its confirm leaves no order for a later confirm.
        if (self)
            _pending.reset();
        break;
    case Action::acceptOrder: {
        const bool ok = co_await net.acceptOrder(rowId, rowPlatform);
        if (ok && self) {
            AppToast::showToastCenter(Messages::text("tips_received_order"));
            _reload();
        }
        break;
    }
    case Action::mealCompleted: {
        const bool ok = co_await net.cookingFinished(rowId, rowPlatform);
        if (ok && self) {
            AppToast::showToastCenter(Messages::text("tips_report_meal_completed"));
            _reload();
        }
        break;
    }
    case Action::jdRefund: {
        const OrderDetail::Detail *d = detail();
        OrderDetailDialogs::RefundInputs inputs;
        inputs.orderNo = target.detailId;
        inputs.deliveryType = QString(DeliveryPlatform::jd);
        inputs.refundableAmount = d ? d->refundableAmount() : 0;
        // The refund dialog carries out the JD refund itself.
        DialogUtils::present(OrderDetailDialogs::refundDialog, inputs);
        break;
    }
    case Action::reprint:
        co_await selectPrint(target.detailId, context);
        break;
    case Action::sendDelivery:
    case Action::deliveredDouyin: {
        const QString behaviour = step.action == Action::sendDelivery ? kSendDelivery : kDelivered;
        const ServerArea::Text behavior(behaviour);
        co_await net.syncDeliveryStatus(behavior, detailId);
        if (self)
            _reload();
        break;
    }
    case Action::deliveredJd:
        // Reloaded like the other delivery calls, whatever the answer.
        co_await net.jdSelfFinishedOrder(detailId);
        if (self)
            _reload();
        break;
    case Action::none:
        break;
    }
}

QCoro::Task<> TakeAwayDetailLogic::_openReasonDialog(QPointer<QQuickItem> context, Action action)
{
    const ReasonDialog *dialog = dialogOf(action);
    if (!dialog)
        co_return;
    TakeawayDialogs::ManagerInputs inputs;
    inputs.title = Messages::text(dialog->titleKey);
    if (dialog->contentTitleKey)
        inputs.contentTile = Messages::text(dialog->contentTitleKey);
    if (dialog->promptKey)
        inputs.reasonString = Messages::text(dialog->promptKey);
    for (const char *key : dialog->reasons)
        inputs.reasonlist << Messages::text(key);
    inputs.isRefund = dialog->isRefund;
    inputs.pageLogic = this;
    DialogPlacement placement;
    placement.context = context;
    co_await DialogUtils::open(TakeawayDialogs::manager, std::move(inputs), std::move(placement));
}

void TakeAwayDetailLogic::confirmDialog(const QVariant &isPrintRefundTicket, const QVariant &isPrintDishRefundTicket)
{
    const std::optional<bool> refund =
        isPrintRefundTicket.isValid() ? std::optional<bool>(isPrintRefundTicket.toBool()) : std::nullopt;
    const std::optional<bool> dish =
        isPrintDishRefundTicket.isValid() ? std::optional<bool>(isPrintDishRefundTicket.toBool()) : std::nullopt;
    operationClick(refund, dish);
}

bool TakeAwayDetailLogic::confirmReasonDialog(bool isRefund, bool hasReasons, const QString &typed,
                                              const QString &chosen)
{
    if (isRefund && !_isPrintRefundTicket && !_isPrintDishRefundTicket) {
        AppToast::showToastCenter(Messages::text("takeaway_please_select_print_receipt_tips"));
        return false;
    }
    if (hasReasons)
        _reason = typed.isEmpty() ? chosen : typed;
    if (isRefund)
        operationClick(_isPrintRefundTicket, _isPrintDishRefundTicket);
    else
        operationClick();
    return true;
}

QStringList TakeAwayDetailLogic::_ticketKinds(std::optional<bool> refundTicket, std::optional<bool> dishTicket)
{
    QStringList kinds;
    if (refundTicket.value_or(false))
        kinds << kRefundTicket;
    if (dishTicket.value_or(false))
        kinds << kDishRefundTicket;
    return kinds;
}

QCoro::Task<bool> TakeAwayDetailLogic::operationClick(std::optional<bool> isPrintRefundTicket,
                                                      std::optional<bool> isPrintDishRefundTicket)
{
    // The dialog acts on the order it was opened for, even when the list reloaded meanwhile, and
    // only once: a second confirm, or one without its dialog's order, never falls back on
    // whatever is selected by then.
    if (_committing || !_pending) {
        LogWork::writeLog(QStringLiteral("TakeAwayDetailLogic: confirm ignored, no order waits for it"), LogErrorType::logic);
        co_return false;
    }
    const Target target = *_pending;
    _pending.reset();
    const Step step = stepOf(target.row, target.position);
    QPointer<TakeAwayDetailLogic> self(this);
    _setBusyFlag(&TakeAwayDetailLogic::_committing, true);
    const auto done = qScopeGuard([self] {
        if (self)
            self->_setBusyFlag(&TakeAwayDetailLogic::_committing, false);
    });
    DeliveryApi &net = DeliveryApi::instance();
    const ServerArea::Text rowId(target.rowId);
    const ServerArea::Text rowPlatform(target.rowPlatform);
    const ServerArea::Text reason(_reason.value_or(QString()));
    const QStringList kinds = _ticketKinds(isPrintRefundTicket, isPrintDishRefundTicket);
    switch (step.action) {
    case Action::rejectRefund: {
        if (target.rowPlatform == DeliveryPlatform::jd) {
            // The platforms' refusal calls have no JD path: refusing on another platform's path
            // would act on the wrong order.
            LogWork::writeLog(QStringLiteral("拒绝退款: 京东订单 ") + target.rowId + QStringLiteral(" 没有拒绝退款的接口, 未发送"),
                              LogErrorType::logic);
            AppToast::showToastCenter(Messages::text("takeaway_jd_refund_refusal_unsupported"));
            break;
        }
        const bool ok = co_await net.cancelMeituanRefundOrder(rowId, rowPlatform, reason);
        if (ok && self)
            _reload();
        break;
    }
    case Action::agreeRefund: {
        // No reason: the request carries its default one.
        const ServerArea::Text noReason;
        const bool ok = co_await net.acceptRefundOrder(rowId, rowPlatform, noReason, kinds);
        if (ok && self)
            _reload();
        break;
    }
    case Action::rejectOrder: {
        const std::optional<QStringList> noKinds;
        bool ok = false;
        if (target.detailPlatform == DeliveryPlatform::douyin)
            ok = co_await net.douyinDisagreeAcceptOrder(rowId, reason);
        else if (target.detailPlatform == DeliveryPlatform::jd)
            ok = co_await net.jDDisAcceptOrder(rowId, reason);
        else
            ok = co_await net.cancelMeituanOrder(rowId, rowPlatform, reason, noKinds);
        if (ok && self) {
            AppToast::showToastCenter(Messages::text("tips_cancel_order_success"));
            _reload();
        }
        break;
    }
    case Action::refund: {
        const std::optional<QStringList> typeList(kinds);
        co_await net.cancelMeituanOrder(rowId, rowPlatform, reason, typeList);
        if (self)
            _reload();
        break;
    }
    default:
        break;
    }
    co_return true;
}

QCoro::Task<> TakeAwayDetailLogic::selectPrint(QString orderId, QPointer<QQuickItem> context)
{
    QPointer<TakeAwayDetailLogic> self(this);
    const ServerArea::Text id(orderId);
    std::optional<ListPrintedFlow> printed = co_await PrintApi::instance().listPrintedFlow(id);
    if (!printed || !self)
        co_return;
    if (!printed->rows || printed->rows->isEmpty()) {
        AppToast::showToastCenter(Messages::text("orderHasNotBeenPrintedYetToast"));
        co_return;
    }
    OrderDetailDialogs::ReprintInputs inputs;
    inputs.busiOrderId = orderId;
    inputs.listPrintedFlow = OrderDetailDialogArgs::variantOf(printed->toJson()).toMap();
    DialogPlacement placement;
    placement.context = context;
    DialogUtils::present(OrderDetailDialogs::reprint, inputs, placement);
}

void TakeAwayDetailLogic::durationFetchApi()
{
    // The list outlives this pane; the reload is never cancelled.
    TakeAwayListLogic *list = TakeAwayListLogic::to();
    if (!list)
        return;
    QPointer<TakeAwayListLogic> target(list);
    AppClock::singleShot(reloadDelayMs, list, [target] {
        if (target)
            target->load(true);
    });
}

void TakeAwayDetailLogic::_reload()
{
    durationFetchApi();
    Q_EMIT updated();
}

void TakeAwayDetailLogic::changePrintRefundTicket(bool on)
{
    _isPrintRefundTicket = on;
    Q_EMIT updated();
}

void TakeAwayDetailLogic::changePrintDishRefundTicket(bool on)
{
    _isPrintDishRefundTicket = on;
    Q_EMIT updated();
}

#include "moc_take_away_detail_logic.cpp"
