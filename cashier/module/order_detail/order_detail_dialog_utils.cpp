#include "module/order_detail/order_detail_dialog_utils.h"

#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/json_guard.h"

namespace {

DialogArgs reverseDialogArgs(const QString &busiOrderId, const QString &checkoutType)
{
    DialogArgs args;
    args.values.insert(QStringLiteral("busiOrderId"), busiOrderId);
    args.values.insert(QStringLiteral("checkoutType"), checkoutType);
    return args;
}

// The reverse dialog closes with the server's answer as its JSON text.
template <class T> std::optional<T> reverseAnswer(const std::optional<QVariant> &value)
{
    if (!value)
        return std::nullopt;
    const entity::Json json = JsonGuard::parseOrDiscarded(value->toString().toStdString());
    if (json.is_discarded()) {
        LogWork::writeLog(QStringLiteral("反结账结果无法读取"), LogErrorType::exceptionError);
        return std::nullopt;
    }
    auto record = T::fromJson(json);
    return record ? std::optional<T>(std::move(*record)) : std::nullopt;
}

} // namespace

QCoro::Task<std::optional<FastFoodReverseOrderModel>>
OrderDetailDialogUtils::showFastFoodOrderReverseDialog(QString busiOrderId, QString checkoutType)
{
    DialogArgs args = reverseDialogArgs(busiOrderId, checkoutType);
    const std::optional<QVariant> value = co_await DialogUtils::showFastFoodOrderReverseDialog(std::move(args));
    co_return reverseAnswer<FastFoodReverseOrderModel>(value);
}

QCoro::Task<std::optional<ReversePostOrderModel>>
OrderDetailDialogUtils::showDinnerOrderReverseDialog(QString busiOrderId, QString checkoutType)
{
    DialogArgs args = reverseDialogArgs(busiOrderId, checkoutType);
    const std::optional<QVariant> value = co_await DialogUtils::showDinnerOrderReverseDialog(std::move(args));
    co_return reverseAnswer<ReversePostOrderModel>(value);
}
