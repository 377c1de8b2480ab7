#pragma once

#include "module/call_food_pick_up/large_screen/large_screen_socket_logic.h"

#include <QCoro/QCoroTask>

// The TV-screen management dialogs. Each is modal, ignores a tap outside, and completes when it
// closes.
class LargeScreenDialogUtils {
public:
    LargeScreenDialogUtils() = delete;

    static QCoro::Task<> showAddSmartTVDialog();
    static QCoro::Task<> showAddSmartTVViaIpDialog();
    static QCoro::Task<> showAdDeviceLoadingDialog();
    static QCoro::Task<> showDeviceSettingDialog();

    // Closes the connecting dialog when it is open (the success toast of a connection ends it).
    static void closeConnectingDialog();
    static bool isConnectingDialogOpen();
    // Closes every dialog and page above the settings page.
    static void backToSetUpMain();
};
