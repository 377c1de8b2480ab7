#pragma once

#include <QString>

// The saved scale and price display as the peripherals settings page shows them: name, port and
// rate joined by "、", or "" when none is saved. The settings dialogs set them; the page reads them.
struct PeripheralDeviceNames {
    QString electronicScaleName;
    QString digitalDisplayName;
    static PeripheralDeviceNames &instance()
    {
        static PeripheralDeviceNames names;
        return names;
    }
};
