#pragma once

#include <QCoro/QCoroTask>

// The call-number settings' dialogs, each over a copy of the panel's current values; a tap
// outside closes none. Each completes when its dialog closes; results go to the panel's
// controller.
class CallFoodPickUpSetupDialogUtils {
public:
    CallFoodPickUpSetupDialogUtils() = delete;
    static QCoro::Task<> showTerminalDialog();
    static QCoro::Task<> showOrderSourceDialog();
    static QCoro::Task<> showTimeoutDialog();
};
