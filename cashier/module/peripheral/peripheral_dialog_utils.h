#pragma once

#include "module/peripheral/serial/serial_device_model.h"

#include <QCoro/QCoroTask>

// The entries of the scale dialogs; the peripherals settings page opens the setup dialog after its
// permission gate. Both are modal (not closed by a tap outside) and complete when they close.
class ElectronicScaleDialogUtils {
public:
    static QCoro::Task<> showElectronicScaleAlertDialog();
    // `onSaved` runs after the scale was saved (the entry of the setup dialog closes it then).
    static QCoro::Task<> showElectronicScaleConnectAlertDialog(ElectronicScaleListModel scale,
                                                               std::function<void()> onSaved = {});
};

// The entry of the price display settings dialog.
class DigitalDisplayDialogUtils {
public:
    static QCoro::Task<> showDigitalDisplayAlertDialog();
};
