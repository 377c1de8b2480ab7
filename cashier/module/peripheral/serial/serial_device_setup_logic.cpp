/*
 * Holds the choices of a serial device dialog: which entry is marked, which port and which rate. A
 * choice is kept both as a loose value for display and inside the selected model, and the list
 * handlers update both before choiceChanged runs, so an override sees them agree. refreshed then
 * tells the view, even when the same item was picked again.
 */
#include "module/peripheral/serial/serial_device_setup_logic.h"

#include "intl/messages.h"
#include "module/peripheral/serial/serial_port_names.h"

SerialDeviceSetupLogic::SerialDeviceSetupLogic(QList<SerialDeviceModel> entries, int initialBaudRate, QObject *parent)
    : QObject(parent), _entries(std::move(entries)), _ports(SerialPortNames::all()), _selectedBaudRate(initialBaudRate)
{
}

SerialDeviceModel SerialDeviceSetupLogic::entry(const char *type, const char *nameKey)
{
    return SerialDeviceModel{Messages::text(QString::fromLatin1(nameKey)), QString::fromLatin1(type), false,
                             std::nullopt, std::nullopt};
}

void SerialDeviceSetupLogic::markTakenPort(const char *otherKey, const QString &suffix)
{
    const std::optional<SerialDeviceModel> other =
        SerialDeviceSettings::readSaved(QString::fromLatin1(otherKey), QStringLiteral("readSaved:"));
    if (!other || !other->com || other->com->isEmpty())
        return;
    // _ports is this dialog's own copy of the names, so the mark does not reach the shared list. A
    // saved port that is not in the list marks nothing.
    const qsizetype at = _ports.indexOf(*other->com);
    // changeSelectCOM recognises a taken port by the text "(已被", so the suffix has to contain it
    // for the port to be refused.
    if (at >= 0)
        _ports[at] = *other->com + suffix;
}

void SerialDeviceSetupLogic::applySaved(SerialDeviceModel saved)
{
    saved.select = true;
    _selectedPort = saved.com;
    _selectedBaudRate = SerialDeviceSettings::baudRateNumber(saved.baudRate, 0);
    for (SerialDeviceModel &e : _entries)
        e.select = e.type == saved.type;
    // Moved last, because the lines above still read saved.
    _selected = std::move(saved);
}

void SerialDeviceSetupLogic::selectEntry(int index)
{
    for (SerialDeviceModel &e : _entries)
        e.select = false;
    // The index is not checked here; the caller has to pass one within _entries.
    _entries[index].select = true;
    // This is a copy: later port and rate choices change _selected and leave the entry as it was.
    _selected = _entries[index];
}

QVariantList SerialDeviceSetupLogic::entriesForView() const
{
    QVariantList list;
    for (const SerialDeviceModel &e : _entries)
        list << e.toMap();
    return list;
}

void SerialDeviceSetupLogic::changeSelectCOM(int index)
{
    if (index < 0 || index >= _ports.size() || _ports[index].contains(QStringLiteral("(已被")))
        return;
    const QString port = _ports[index];
    if (_selectedPort != port) {
        _selectedPort = port;
        if (_selected)
            _selected->com = port;
        choiceChanged();
    }
    Q_EMIT refreshed();
}

void SerialDeviceSetupLogic::changeSelectBaudRate(int index)
{
    const QStringList &rates = SerialDeviceSettings::baudRates();
    if (index < 0 || index >= rates.size())
        return;
    // With no rate chosen yet the comparison is unequal, so a first choice always counts as a
    // change.
    if (_selectedBaudRate != rates[index].toInt()) {
        _selectedBaudRate = rates[index].toInt();
        if (_selected)
            _selected->baudRate = rates[index];
        choiceChanged();
    }
    setBaudRateValue(rates[index]);
}

void SerialDeviceSetupLogic::setBaudRateValue(const QString &text)
{
    // A text that is no number stores 0, which is shown as "0" rather than as an empty rate.
    _selectedBaudRate = SerialDeviceSettings::baudRateNumber(text, 0);
    Q_EMIT refreshed();
}

#include "moc_serial_device_setup_logic.cpp"
