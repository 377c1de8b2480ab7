#pragma once

#include <QCoro/QCoroTask>

// The Bluetooth permission as the printer code asks for it. This platform has none to grant, so
// both answer true at once, without a question (the Bluetooth printers' own answers).
class PermissionHelper {
public:
    static QCoro::Task<bool> requestBluetoothPermissions();
    static QCoro::Task<bool> hasBluetoothPermissions();
};
