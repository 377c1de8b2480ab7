#include "module/user_info/main_cashier/bind_print_logic.h"

#include "intl/messages.h"
#include "module/user_info/user_info_dialogs.h"
#include "net/repository/device_api.h"
#include "pub/entity/codes/bind_print_type.h"
#include "pub/manager/add_device_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"

#include <QPointer>

namespace {
bool deviceIsMainCashier() { return AddDeviceManager::instance().bindPrintType == BindPrintType::mainCashier; }
} // namespace

BindPrintLogic::BindPrintLogic(QObject *parent)
    : QObject(parent)
{
}

void BindPrintLogic::onInit() { setBound(deviceIsMainCashier()); }

void BindPrintLogic::setBound(bool bound)
{
    if (bound == _bound)
        return;
    _bound = bound;
    Q_EMIT boundChanged();
}

QCoro::Task<> BindPrintLogic::change(bool value)
{
    // One change at a time: a second flip while the first is on its way is ignored.
    if (_busy || value == _bound)
        co_return;
    QPointer<BindPrintLogic> self(this);
    _busy = true;
    Q_EMIT busyChanged();
    const bool wasBound = _bound;
    bool go = true;
    if (!wasBound && value) {
        NoDialogInputs inputs;
        const std::optional<bool> confirmed = co_await DialogUtils::open(UserInfoDialogs::mainCashier, std::move(inputs));
        go = confirmed.value_or(false);
    }
    if (go && self) {
        DeviceApi::UpdateDeviceOptions options;
        options.showLoading = true;
        const QString code = value ? QString(BindPrintType::mainCashier) : QString(BindPrintType::unBind);
        const auto result = co_await DeviceApi::instance().updateDevice(code, options);
        if (result.has_value()) {
            if (self)
                self->setBound(value);
            AppToast::showToastCenter(Messages::text(QStringLiteral("commodity_updateSuccess")));
            // The re-read starts or disposes the kitchen-display server by the new binding.
            co_await AddDeviceManager::instance().queryDeviceInfo();
        } else if (wasBound) {
            // The server may still hold this register as the main cashier: show what it says.
            co_await AddDeviceManager::instance().queryDeviceInfo();
            if (self)
                self->setBound(deviceIsMainCashier());
        }
    }
    if (!self)
        co_return;
    _busy = false;
    Q_EMIT busyChanged();
}

#include "moc_bind_print_logic.cpp"
