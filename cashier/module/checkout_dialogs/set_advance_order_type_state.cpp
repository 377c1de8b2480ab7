/*
 * Holds the chosen order way while the dialog is open and carries it through saving: onInit()
 * copies the shop's way, determine() sends the choice, and only after an accepted reply are the
 * shop's way and the selling screen updated. _busy spans the request and keeps a second save from
 * starting.
 */
#include "module/checkout_dialogs/set_advance_order_type_state.h"

#include "module/cart_dialogs/cart_dialog_support.h"
#include "net/repository/shop_config_api.h"
#include "pub/log/log_work.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/pay/checkout_ports.h"

#include <QQuickItem>

void SetAdvanceOrderTypeState::onInit() { setCashierOrderWay(UserInfoManager::instance().cashierOrderWay); }

void SetAdvanceOrderTypeState::setCashierOrderWay(const QString &way)
{
    if (_cashierOrderWay == way)
        return;
    _cashierOrderWay = way;
    Q_EMIT changed();
}

QVariantList SetAdvanceOrderTypeState::ways()
{
    const QStringList labels = {QStringLiteral("select_plate_way"), QStringLiteral("select_table_way"),
                                QStringLiteral("select_plate_table_way"), QStringLiteral("select_no_cashier_way")};
    QVariantList out;
    // The codes are the positions counted from 1, so reordering the labels would change what gets
    // saved.
    for (int i = 0; i < labels.size(); ++i)
        out << QVariantMap{{QStringLiteral("code"), QString::number(i + 1)}, {QStringLiteral("label"), labels[i]}};
    return out;
}

void SetAdvanceOrderTypeState::determine(QQuickItem *view) { determineTask(QPointer<QQuickItem>(view)); }

QCoro::Task<> SetAdvanceOrderTypeState::determineTask(QPointer<QQuickItem> view)
{
    // Checked here as well as in save(): otherwise a second tap would get an immediate false and
    // close the dialog while the first save is still running.
    if (_busy)
        co_return;
    co_await save();
    if (view)
        cart_dialogs::closeDialogOf(view);
}

QCoro::Task<bool> SetAdvanceOrderTypeState::save()
{
    if (_busy)
        co_return false;
    _busy = true;
    Q_EMIT changed();
    // Copied before the wait: the choice may change during the request, and this object may be
    // gone after it.
    const QString way = _cashierOrderWay;
    const bool quickMeal = _isFromQuickMeal;
    QPointer<SetAdvanceOrderTypeState> self(this);
    entity::Json request = entity::Json::object();
    request["cashierOrderWay"] = way.toStdString();
    const auto reply = co_await ShopConfigApi::instance().shopOrderConfig(std::move(request));
    if (self) {
        _busy = false;
        Q_EMIT changed();
    }
    // A refusal (already toasted by the request) leaves the shop's way and the screens as they were.
    if (!reply)
        co_return false;
    // From here on only locals are used, so an accepted way is applied even if the dialog's state
    // has been destroyed.
    UserInfoManager::instance().cashierOrderWay = way;
    CheckoutDialogCalls *screen = quickMeal ? static_cast<CheckoutDialogCalls *>(CheckoutPorts::quickMealCheckout())
                                            : CheckoutPorts::payFirstDialogs();
    if (screen)
        screen->applyCashierOrderWay(way);
    else
        LogWork::writeLog(QStringLiteral("SetAdvanceOrderTypeDialog: no selling screen to apply the order way to"),
                          LogErrorType::exceptionError);
    co_return true;
}

#include "moc_set_advance_order_type_state.cpp"
