#include "module/earnest_money/earnest_money_wiring.h"

#include "intl/messages.h"
#include "module/config/bill/advance_deposit_services.h"
#include "module/after_account/after_account_pay_hooks.h"
#include "module/checkout_rows/checkout_deposit_hooks.h"
#include "module/earnest_money/detail/earnest_money_detail_view_model.h"
#include "module/earnest_money/earnest_money_consumption_utils.h"
#include "module/earnest_money/earnest_money_consumption_view_model.h"
#include "module/earnest_money/earnest_money_deposit_services.h"
#include "module/earnest_money/earnest_money_dialogs.h"
#include "module/earnest_money/receive/receive_earnest_money_view_model.h"
#include "module/order_detail/order_detail_deposit_hooks.h"
#include "module/quick_meal/quick_meal_deposit_hooks.h"
#include "pub/widget/dialog/date_select_logic.h"
#include "pub/widget/navigation/routers.h"
#include "utils/app_toast.h"

namespace {

EarnestMoneyConsumptionViewModel &wiringVm() { return EarnestMoneyConsumptionViewModel::instance(); }

// The refund check before finishing, as the checkouts that take the choice back want it.
template <class Refund>
QCoro::Task<std::optional<Refund>> askRefund(QList<TessaryDepositList> deposits)
{
    const bool mayFinish = co_await EarnestMoneyConsumptionUtils::earnestMoneyConsumptionRefund(std::move(deposits));
    if (!mayFinish)
        co_return std::nullopt;
    Refund refund;
    refund.refundMethod = QString(wiringVm().state().refundMethod.value);
    refund.printTicket = wiringVm().state().printEarnestRefundTicket;
    co_return refund;
}

// Paying an open order: the confirmation binds the deposit; the order takes the picked one.
QCoro::Task<std::optional<TessaryDepositList>> consumeForOpenOrder(qint64 remain, QString busiOrderId,
                                                                    QStringList boundDepositIds)
{
    const bool confirmed = co_await EarnestMoneyConsumptionUtils::earnestMoneyConsumption(
        remain, std::move(busiOrderId), false, std::move(boundDepositIds));
    if (!confirmed)
        co_return std::nullopt;
    const std::optional<DepositInPayModel> &picked = wiringVm().state().depositInPayModel;
    if (!picked) {
        AppToast::showToastCenter(Messages::text("earnest_money_consumption_select_valid_deposit_order_title"));
        co_return std::nullopt;
    }
    co_return picked->toDepositEntry(std::min(picked->remainAmount.value_or(0), remain));
}

QCoro::Task<bool> warnBeforeRevoking(QString confirmText, QString message)
{
    const std::optional<bool> agreed =
        co_await EarnestMoneyConsumptionUtils::showEarnestMoneyOrderRefundAlert(std::move(confirmText), std::move(message));
    co_return agreed.value_or(false);
}

} // namespace

void EarnestMoneyWiring::install()
{
    // One deposit state for the whole run, made before any checkout asks for it.
    wiringVm();

    static EarnestMoneyDepositServices depositServices;
    AdvanceDepositServices::install(&depositServices);

    AfterAccountPayHooks &dineIn = AfterAccountPayHooks::instance();
    dineIn.earnestMoneyConsumption = [](qint64 remain, QString busiOrderId) -> QCoro::Task<bool> {
        co_return co_await EarnestMoneyConsumptionUtils::earnestMoneyConsumption(remain, std::move(busiOrderId), false);
    };
    dineIn.earnestMoneyConsumptionCancel = &EarnestMoneyConsumptionUtils::earnestMoneyConsumptionCancel;
    dineIn.earnestMoneyConsumptionRefund = &askRefund<AfterAccountPayHooks::DepositRefund>;
    dineIn.showEarnestMoneyOrderRefundAlert = &warnBeforeRevoking;

    QuickMealDepositHooks::instance().earnestMoneyConsumptionCancel =
        &EarnestMoneyConsumptionUtils::earnestMoneyConsumptionCancel;

    OrderDetailDepositHooks &openOrder = OrderDetailDepositHooks::instance();
    openOrder.earnestMoneyConsumption = &consumeForOpenOrder;
    openOrder.earnestMoneyConsumptionCancel = &EarnestMoneyConsumptionUtils::earnestMoneyConsumptionCancel;
    openOrder.earnestMoneyConsumptionRefund = &askRefund<OrderDetailDepositHooks::DepositRefund>;
    // (confirm text, message, heading): the revoke warning always carries its title.
    openOrder.showOrderRefundAlert = [](QString confirmText, QString message, QString) -> QCoro::Task<bool> {
        co_return co_await warnBeforeRevoking(std::move(confirmText), std::move(message));
    };

    // A tap on a deposit row of any checkout shows that deposit's card.
    CheckoutDepositHooks::instance().showEarnestMoneyConsumptionOrderInfoDialog = [](TessaryDepositList deposit) {
        EarnestMoneyUtils::showEarnestMoneyConsumptionOrderInfoDialog(std::move(deposit));
    };

    registerControllers();
}

void EarnestMoneyWiring::registerControllers()
{
    // The receive-deposit form's state, made for the views that watch it and released with them.
    ReceiveEarnestMoneyViewModel::registerType();
    // The deposit records' state, put by the deposits page and released with it.
    EarnestMoneyDetailViewModel::registerType();

    EarnestMoneyDialogs::add();
    // The deposits page (the records beside the receive form) and the receive form opened from a
    // table.
    Routers::add(Routes::route("/earnestMoneyMain", "EarnestMoneyMain",
                               Routes::binding("EarnestMoneyMainBinding", {Routes::c<DateSelectLogic>(),
                                                                            Routes::lazy<EarnestMoneyDetailViewModel>()})));
    Routers::add(Routes::route("/tableOpenReceiveEarnestMoneyMain", "TableOpenReceiveEarnestMoneyMain"));
}
