/*
 * Wraps the printer code's direct Bluetooth permission answers in coroutines, so that callers can
 * co_await them.
 */
#include "module/user_info/permission/permission_helper.h"

#include "pub/printer/blu/blu_printer_manager.h"

QCoro::Task<bool> PermissionHelper::requestBluetoothPermissions()
{
    co_return BluetoothPermissions::requestBluetoothPermissions();
}

QCoro::Task<bool> PermissionHelper::hasBluetoothPermissions() { co_return BluetoothPermissions::hasBluetoothPermissions(); }
