#include "module/order_detail/order_detail_dialogs.h"

#include "module/order_detail/refund_dialog_logic.h"
#include "pub/widget/dialog/dialog_registry.h"

namespace OrderDetailDialogs {

const DialogKind<RefundInputs, bool> refundDialog{
    QStringLiteral("showOrderRefundDialog"), QStringLiteral("RefundDialog"), {},
    DialogKind<RefundInputs, bool>::controllerOf<RefundDialogLogic>()};

const DialogKind<OrderPayInputs, void> orderPay{QStringLiteral("showOrderPayDialog"), QStringLiteral("OrderPayDialog")};

const DialogKind<ReprintInputs, void> reprint{QStringLiteral("showOrderDetailReprintDialog"),
                                              QStringLiteral("OrderDetailReprintDialog"),
                                              {.mechanism = DialogMechanism::contextDialog, .waits = false}};

const DialogKind<ReverseInputs, QVariantMap> fastFoodReverse{QStringLiteral("showFastFoodOrderReverseDialog"),
                                                             QStringLiteral("OrderReverseDialog")};
const DialogKind<ReverseInputs, QVariantMap> dinnerReverse{QStringLiteral("showDinnerOrderReverseDialog"),
                                                           QStringLiteral("OrderReverseDialog")};

const DialogKind<WaitPaymentInputs, void> waitPayment{QStringLiteral("showWaitPaymentDialog"),
                                                      QStringLiteral("QueryStatusDialog"), {.waits = false}};

const DialogKind<NoDialogInputs, void> orderScreen{QStringLiteral("showOrderScreenDialog"),
                                                   QStringLiteral("OrderScreenDialog")};

const DialogKind<SelectDateInputs, void> selectDate{QStringLiteral("showOrderSelectDateDialog"),
                                                    QStringLiteral("OrderSelectDateDialog")};

void add()
{
    for (const DialogKindBase *kind : std::initializer_list<const DialogKindBase *>{
             &refundDialog, &orderPay, &reprint, &fastFoodReverse, &dinnerReverse, &waitPayment, &orderScreen, &selectDate})
        DialogRegistry::add(*kind);
}

} // namespace OrderDetailDialogs

#include "moc_order_detail_dialogs.cpp"
