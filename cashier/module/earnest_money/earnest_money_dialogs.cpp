/*
 * Defines the constant descriptors through which the deposit dialogs are opened. Each one ties an
 * input struct and an answer type to two names, the dialog's own and that of its view, so the
 * compiler checks what a caller passes and gets back. A flow fills the struct and hands it with
 * the descriptor to DialogUtils::open, as the receive form does with receiveConfirm. Before that,
 * EarnestMoneyWiring::install has add() enter the descriptors in DialogRegistry.
 */
#include "module/earnest_money/earnest_money_dialogs.h"

#include "pub/widget/dialog/dialog_registry.h"

namespace EarnestMoneyDialogs {

// Opened without inputs. The answer is the text itself rather than a yes or no.
const DialogKind<NoDialogInputs, QString> searchOrder{QStringLiteral("showSearchEarnestMoneyOrderDialog"),
                                                      QStringLiteral("EarnestMoneyOrderSearchAlertView")};

const DialogKind<OrderListInputs, bool> orderList{QStringLiteral("showEarnestMoneyOrderListDialog"),
                                                  QStringLiteral("EarnestMoneyOrderListAlertView")};

const DialogKind<ConsumptionConfirmInputs, bool> consumptionConfirm{
    QStringLiteral("showEarnestMoneyConsumptionConfirmDialog"), QStringLiteral("EarnestMoneyConsumptionAlertView")};

const DialogKind<ConsumptionRefundInputs, bool> consumptionRefund{
    QStringLiteral("showEarnestMoneyConsumptionRefundDialog"), QStringLiteral("EarnestMoneyConsumptionRefundAlertView")};

// Its own white card with the warning picture.
const DialogKind<OrderRefundAlertInputs, bool> orderRefundAlert{QStringLiteral("showEarnestMoneyOrderRefundAlert"),
                                                                QStringLiteral("EarnestMoneyOrderRefundAlertView"),
                                                                {.card = false}};

const DialogKind<DetailDateInputs, bool> detailDate{QStringLiteral("showEarnestMoneyDetailDateDialog"),
                                                    QStringLiteral("EarnestMoneyDetailDateView")};

// The only kind here with waits off, which goes with its void answer: the payment goes on while
// the dialog stands.
const DialogKind<CashWaitPayInputs, void> cashWaitPay{QStringLiteral("showEarnestMoneyReceiveCashWaitPyDialog"),
                                                      QStringLiteral("CashWaitPayDialog"), {.waits = false}};

const DialogKind<ReceiveConfirmInputs, bool> receiveConfirm{QStringLiteral("showReceiveEarnestMoneyConfirmDialog"),
                                                            QStringLiteral("ReceiveEarnestMoneyConfirmDialog")};

const DialogKind<ConsumptionOrderInfoInputs, void> consumptionOrderInfo{
    QStringLiteral("showEarnestMoneyConsumptionOrderInfoDialog"), QStringLiteral("EarnestMoneyConsumptionInfoAlertView")};

const DialogKind<RefundDepositInputs, void> refundDeposit{QStringLiteral("showRefundEarnestMoneyDialog"),
                                                          QStringLiteral("EarnestMoneyDetailRefundAlertView")};

const DialogKind<ForwardDepositInputs, void> forwardDeposit{QStringLiteral("showForwardEarnestMoneyDialog"),
                                                      QStringLiteral("EarnestMoneyDetailForwardAlertView")};

// A kind defined above also needs its line here, or the registry does not learn of it from this
// function. Call it at run time, as install() does: during static initialisation the constants
// above might not be built yet.
void add()
{
    DialogRegistry::add(searchOrder);
    DialogRegistry::add(orderList);
    DialogRegistry::add(consumptionConfirm);
    DialogRegistry::add(consumptionRefund);
    DialogRegistry::add(orderRefundAlert);
    DialogRegistry::add(detailDate);
    DialogRegistry::add(cashWaitPay);
    DialogRegistry::add(receiveConfirm);
    DialogRegistry::add(consumptionOrderInfo);
    DialogRegistry::add(refundDeposit);
    DialogRegistry::add(forwardDeposit);
}

} // namespace EarnestMoneyDialogs

#include "moc_earnest_money_dialogs.cpp"
