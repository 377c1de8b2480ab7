#pragma once

#include "module/peripheral/serial/serial_device_model.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

// What the scale and price display settings dialogs share: the device entries (scale types or
// display brands) with one selected, the port and baud-rate choice, and the port the other device
// holds marked "(已被...)" so it cannot be chosen.
class SerialDeviceSetupLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList ports READ ports NOTIFY refreshed)
    Q_PROPERTY(QStringList baudRates READ baudRates CONSTANT)
    Q_PROPERTY(QString selectedPort READ selectedPortText NOTIFY refreshed)
    Q_PROPERTY(QString selectedBaudRate READ selectedBaudRateText NOTIFY refreshed)
public:
    QStringList ports() const { return _ports; }
    QStringList baudRates() const { return SerialDeviceSettings::baudRates(); }
    std::optional<QString> selectedPort() const { return _selectedPort; }
    std::optional<int> selectedBaudRate() const { return _selectedBaudRate; }
    QString selectedPortText() const { return _selectedPort.value_or(QString()); }
    QString selectedBaudRateText() const
    {
        return _selectedBaudRate ? QString::number(*_selectedBaudRate) : QString();
    }

    // A port from the list: stored (also in the selected entry) when it differs; a marked port
    // is ignored.
    Q_INVOKABLE void changeSelectCOM(int index);
    // A rate from the list: stored as a number and as the selected entry's text when it differs.
    Q_INVOKABLE void changeSelectBaudRate(int index);
    Q_INVOKABLE void setBaudRateValue(const QString &text);
    Q_INVOKABLE void close()
    {
        if (closeDialog)
            closeDialog();
    }

    // Closes the dialog (set by the dialog's entry).
    std::function<void()> closeDialog;

Q_SIGNALS:
    void refreshed();

protected:
    SerialDeviceSetupLogic(QList<SerialDeviceModel> entries, int initialBaudRate, QObject *parent);
    // Marks the port of the device saved under `otherKey` with `suffix`.
    void markTakenPort(const char *otherKey, const QString &suffix);
    // Makes a saved device the selection: its port, its rate (0 when missing or no number), and
    // the entry of its type marked.
    void applySaved(SerialDeviceModel saved);
    // Marks entry `index` alone and makes it the selection.
    void selectEntry(int index);
    QVariantList entriesForView() const;
    static SerialDeviceModel entry(const char *type, const char *nameKey);
    // A port or rate choice changed the selection.
    virtual void choiceChanged() {}

    QList<SerialDeviceModel> _entries;
    QStringList _ports;
    std::optional<SerialDeviceModel> _selected;
    std::optional<QString> _selectedPort;
    std::optional<int> _selectedBaudRate;
};
