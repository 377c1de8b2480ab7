#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The names the settings pages offer for serial devices ("COM1" to "COM10", "LP1" to "LP3") and
// the device each one stands for on this machine. The `[serial]` group of the deployment
// configuration maps a name to a device path, for example
//
//   [serial]
//   COM1 = /dev/ttyUSB0
//   LP1 = /dev/ttyACM0
//
// Without an entry, COMn is /dev/ttyS(n-1) and LPn is /dev/ttyUSB(n-1). A mapped path is used only
// when it names a terminal character device under /dev; anything else is ignored with one log line
// and the name then has no device.
namespace SerialPortNames {
// The thirteen names in the order the pages show them.
const QStringList &all();
// The device path of a name; none for an unknown name or a mapping that is refused.
std::optional<QString> devicePath(const QString &name);
// The names whose device exists on this machine, in the order of all().
QStringList availablePorts();
// Whether `path` is a terminal character device under /dev (after resolving links).
bool isTerminalDevice(const QString &path);
} // namespace SerialPortNames
