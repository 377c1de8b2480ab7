#include "module/order_detail/order_detail_dialog_utils.h"

#include "module/order_detail/order_detail_dialog_args.h"
#include "module/order_detail/order_detail_dialogs.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {

OrderDetailDialogs::ReverseInputs reverseDialogInputs(const QString &busiOrderId, const QString &checkoutType)
{
    OrderDetailDialogs::ReverseInputs inputs;
    inputs.busiOrderId = busiOrderId;
    inputs.checkoutType = checkoutType;
    return inputs;
}

// The reverse dialog closes with the server's answer in its JSON form.
template <class T> std::optional<T> reverseAnswer(const std::optional<QVariantMap> &value)
{
    if (!value)
        return std::nullopt;
    std::optional<T> record = OrderDetailDialogArgs::recordOf<T>(*value);
    if (!record)
        LogWork::writeLog(QStringLiteral("反结账结果无法读取"), LogErrorType::exceptionError);
    return record;
}

} // namespace

QCoro::Task<std::optional<FastFoodReverseOrderModel>>
OrderDetailDialogUtils::showFastFoodOrderReverseDialog(QString busiOrderId, QString checkoutType)
{
    OrderDetailDialogs::ReverseInputs inputs = reverseDialogInputs(busiOrderId, checkoutType);
    const std::optional<QVariantMap> value = co_await DialogUtils::open(OrderDetailDialogs::fastFoodReverse, std::move(inputs));
    co_return reverseAnswer<FastFoodReverseOrderModel>(value);
}

QCoro::Task<std::optional<ReversePostOrderModel>>
OrderDetailDialogUtils::showDinnerOrderReverseDialog(QString busiOrderId, QString checkoutType)
{
    OrderDetailDialogs::ReverseInputs inputs = reverseDialogInputs(busiOrderId, checkoutType);
    const std::optional<QVariantMap> value = co_await DialogUtils::open(OrderDetailDialogs::dinnerReverse, std::move(inputs));
    co_return reverseAnswer<ReversePostOrderModel>(value);
}
