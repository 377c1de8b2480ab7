#pragma once

#include "module/peripheral/serial/serial_device_model.h"
#include "pub/event/event_bus_util.h"

#include <QObject>
#include <QPointer>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

#include <QSerialPort>

// The driver of the serial price display (a row of seven-segment digits showing one amount). It
// opens the configured port for writing on demand, shows amounts with ESC "Q" "A" <digits> CR,
// blanks with 0x0C and releases the port when told (ClearDigitalDisplayObject). Without the
// "digitalDisplaySwitch" setting nothing is ever opened or written.
class SerialUtil : public QObject {
    Q_OBJECT
public:
    // The one driver; the first call prepares it from the saved settings.
    static SerialUtil &instance();
    ~SerialUtil() override;

    // Makes sure the port is open for writing; with isClearPreObj the previous port is released
    // first and the given one prepared.
    QCoro::Task<bool> connect(std::optional<QString> baudRate, std::optional<QString> portName,
                              bool isClearPreObj = false);
    // Shows the amount; `result` runs after a successful connect.
    QCoro::Task<> writeByteLEDByAddress(QString amount, std::function<void()> result = {},
                                        std::optional<QString> tmpBaudRate = std::nullopt,
                                        std::optional<QString> tmpCom = std::nullopt);
    QCoro::Task<> clearScreen(QString baudRate, QString portName);
    // Shows "0.00"; with the flag the port is released 100 ms later. Not awaited by callers.
    void resetZero(bool isCloseDigitalDisplay = false);
    // Closes the port; with release also forgets it and stops listening for clear events.
    void disposeRecourse(bool release);

    // Digits with at most two decimals ("12.50", "0.00", "8"); anything else is shown as "0.00".
    static bool isValidPrice(const QString &text);
    static std::optional<DigitalDisplayModel> getLocalSaveDigitalDisplayModel();

    bool hasPort() const { return _port != nullptr; }
    bool isPortOpen() const;
    int retryBudget() const { return _retryBudget; }

private:
    SerialUtil();
    bool _init(std::optional<QString> tmpCom = std::nullopt, std::optional<QString> tmpBaudRate = std::nullopt);
    QCoro::Task<> _writeTask(QString amount, std::function<void()> result, std::optional<QString> tmpBaudRate,
                             std::optional<QString> tmpCom);
    void _writeByteLED(const QString &amount);
    bool _writeBytes(const QByteArray &bytes);
    void _applyModemLines();

    QPointer<QSerialPort> _port;
    int _baudRate = 2400;
    int _retryBudget = 3;
    EventSubscription _clearSubscription;
    // What the display shows now (none when unknown): the same amount is not sent twice.
    std::optional<QString> _shown;
    bool _modemLinesLogged = false;
};
