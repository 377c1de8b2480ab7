#include "module/call_food_pick_up/large_screen/large_screen_add_device_loading_state.h"

#include "intl/messages.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

#include <QPointer>

LargeScreenAddDeviceLoadingState::LargeScreenAddDeviceLoadingState(QObject *parent)
    : QObject(parent)
    , _timeoutTimer(new AppTimer(this))
{
    _timeoutTimer->setSingleShot(false);
    _timeoutTimer->setInterval(timeoutMs);
    connect(_timeoutTimer, &AppTimer::timeout, this, &LargeScreenAddDeviceLoadingState::_failed);
    _timeoutTimer->start();
}

LargeScreenAddDeviceLoadingState::~LargeScreenAddDeviceLoadingState() { _timeoutTimer->stop(); }

void LargeScreenAddDeviceLoadingState::cancel() { _failed(); }

void LargeScreenAddDeviceLoadingState::_failed()
{
    QPointer<LargeScreenAddDeviceLoadingState> self(this);
    AppToast::showToastCenter(Messages::text("large_screen_connected_failed_retry"), std::nullopt, [self] {
        if (self && self->closeDialog)
            self->closeDialog();
    });
}

#include "moc_large_screen_add_device_loading_state.cpp"
