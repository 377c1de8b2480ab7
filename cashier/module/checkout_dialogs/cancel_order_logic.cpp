/*
 * Runs the confirm button of two reason dialogs as coroutines: one cancels a table's order or
 * closes the table, the other closes the order shown in the detail screen. Both confirm methods
 * emit dropFocus, then start a task that reads the reason, waits for the server and closes the
 * dialog. Since the controller or the view may be destroyed during that wait, both are held by
 * QPointer and tested afterwards. A busy flag, set before the wait, keeps a second tap from
 * sending the call twice.
 */
#include "module/checkout_dialogs/cancel_order_logic.h"

#include "pub/entity/table/table_utile.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "module/cart_dialogs/cart_dialog_support.h"
#include "module/checkout_dialogs/cancel_order_hooks.h"
#include "module/config/table_ptr.h"
#include "net/repository/pay_first_order_api.h"
#include "net/repository/table_order_api.h"
#include "pub/log/unset_seam_log.h"

#include <QQuickItem>

#include <memory>

namespace checkout_dialogs {

std::optional<TableInfo> tableFromVariant(const QVariant &value)
{
    // The exact stored type decides, with the two typed forms tested before the JSON reading; a
    // null TablePtr yields no table and is not dereferenced.
    if (value.metaType() == QMetaType::fromType<TablePtr>()) {
        const auto table = value.value<TablePtr>();
        return table ? std::optional<TableInfo>(*table) : std::nullopt;
    }
    if (value.metaType() == QMetaType::fromType<TableInfo>())
        return value.value<TableInfo>();
    const std::optional<entity::Json> json = cart_dialogs::jsonObjectOf(value);
    if (!json)
        return std::nullopt;
    auto table = TableInfo::fromJson(*json);
    if (!table)
        return std::nullopt;
    return *table;
}

} // namespace checkout_dialogs

namespace cancel_the_order {

CancelOrderLogic::CancelOrderLogic(QObject *parent)
    : ReasonChoice(LocalRemarkLogic::List::cancelReasonList, parent)
{
}

void CancelOrderLogic::onInit(const QVariant &table) { _table = checkout_dialogs::tableFromVariant(table); }

QCoro::Task<bool> CancelOrderLogic::close()
{
    // Both fields are required on either path, even though the cancellation itself sends only the
    // order id and the reason.
    if (!_table || !_table->tableId || !_table->tableStatus)
        co_return false;
    const QString remark = reason();
    if (*_table->tableStatus == TableUtile::stateToSettle) {
        const QString order = _table->busiOrderId.value_or(QString());
        if (order.isEmpty())
            co_return false;
        co_return co_await TableOrderApi::instance().cancelPostOrder(order, remark);
    }
    const QString tableId = *_table->tableId;
    co_return co_await TableOrderApi::instance().closeTable(tableId, remark);
}

void CancelOrderLogic::confirm(QQuickItem *view)
{
    Q_EMIT dropFocus();
    confirmTask(QPointer<QQuickItem>(view));
}

QCoro::Task<bool> CancelOrderLogic::confirmTask(QPointer<QQuickItem> view)
{
    if (_busy)
        co_return false;
    _busy = true;
    Q_EMIT busyChanged();
    QPointer<CancelOrderLogic> self(this);
    const bool done = co_await close();
    // With the controller gone the result still goes back to the caller, but no hook runs and no
    // dialog is closed from here.
    if (!self)
        co_return done;
    // Reset before the outcome is looked at, so a failed call leaves the dialog open and ready for
    // another try.
    _busy = false;
    Q_EMIT busyChanged();
    if (!done)
        co_return false;
    cancel_order_out::showCustomerBanner();
    // Over the table screen the table screen keeps the display; the dialog closes all the same.
    if (AppNavigator::instance().currentRoute() != QLatin1String("/table"))
        cancel_order_out::resetPriceDisplay();
    if (view)
        cart_dialogs::closeDialogOf(view, true);
    co_return true;
}

} // namespace cancel_the_order

namespace close_order {

CancelOrderLogic::CancelOrderLogic(QObject *parent)
    : ReasonChoice(LocalRemarkLogic::List::cancelReasonList, parent)
{
}

QString CancelOrderLogic::shownBusiOrderId()
{
    QObject *detail = ControllerRegistry::instance().find(QStringLiteral("OrderDetailGoodsLogic"));
    if (!detail)
        return QString();
    QString id;
    // The method is reached by name through the meta-object, so it must stay invokable under
    // exactly this name and return a QString. The direct connection is needed because the value is
    // read at once.
    if (!QMetaObject::invokeMethod(detail, "shownBusiOrderId", Qt::DirectConnection, Q_RETURN_ARG(QString, id))) {
        UnsetSeamLog::once(QStringLiteral("OrderDetailGoodsLogic.shownBusiOrderId"));
        return QString();
    }
    return id;
}

void CancelOrderLogic::confirm(QQuickItem *view)
{
    Q_EMIT dropFocus();
    confirmTask(QPointer<QQuickItem>(view));
}

QCoro::Task<> CancelOrderLogic::confirmTask(QPointer<QQuickItem> view)
{
    if (_busy)
        co_return;
    _busy = true;
    const QString order = shownBusiOrderId();
    const QString remark = reason();
    QPointer<CancelOrderLogic> self(this);
    co_await PayFirstOrderApi::instance().closeOrder(order, remark);
    // Only the flag needs the controller; the view is closed even if the controller has gone.
    if (self)
        _busy = false;
    if (view)
        cart_dialogs::closeDialogOf(view, QVariant());
}

} // namespace close_order

#include "moc_cancel_order_logic.cpp"
