/*
 * Keeps one write-only serial port to a price display and sends it a command when the amount
 * changes. Each amount goes from writeByteLEDByAddress() to connect(), which prepares and opens
 * the port if needed, then to _writeByteLED() and _writeBytes(). The port pointer has three states
 * that connect() tells apart: null (not prepared), prepared but closed, and open. _shown remembers
 * the last text sent and must be reset whenever the port closes, or a repeated amount would be
 * skipped on a display that may have lost it. connect() is a coroutine, so the driver or its port
 * can be gone when it resumes.
 */
#include "module/peripheral/display/serial_util.h"

#include "module/peripheral/serial/serial_port_names.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/constants/price_display_codes.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"

#include <QRegularExpression>
#include <QSerialPort>

namespace {
constexpr int kOpenRetryMs = 500;
constexpr char kFormFeed = 12;

void displayLog(const QString &text) { LogWork::writeLog(text, LogErrorType::exceptionError); }
} // namespace

SerialUtil &SerialUtil::instance()
{
    // A failed _init() here is not final: the driver is still returned, without a port, and
    // connect() runs _init() again on the next amount.
    static SerialUtil *util = [] {
        auto *u = new SerialUtil;
        u->_init();
        return u;
    }();
    return *util;
}

SerialUtil::SerialUtil() = default;

SerialUtil::~SerialUtil() { _clearSubscription.cancel(); }

bool SerialUtil::isPortOpen() const { return _port && _port->isOpen(); }

bool SerialUtil::_init(std::optional<QString> tmpCom, std::optional<QString> tmpBaudRate)
{
    if (!SpManager::getBool(QString::fromLatin1(SpKeys::digitalDisplaySwitch), false).value_or(false))
        return false;
    // One missing value replaces both: a call with a rate but no port takes port and rate from the
    // saved model, so the two always belong together.
    if (!tmpCom || !tmpBaudRate) {
        const std::optional<DigitalDisplayModel> saved = getLocalSaveDigitalDisplayModel();
        if (!saved || !saved->com || !saved->baudRate)
            return false;
        tmpCom = saved->com;
        tmpBaudRate = saved->baudRate;
    }
    const std::optional<QString> path = SerialPortNames::devicePath(*tmpCom);
    if (!path) {
        displayLog(QStringLiteral("数字客显获取串口失败,err: ") + QStringLiteral("no device for ") + *tmpCom);
        return false;
    }
    if (_port)
        delete _port.data();
    _port = new QSerialPort(this);
    _port->setPortName(*path);
    _baudRate = SerialDeviceSettings::baudRateNumber(tmpBaudRate, 2400);
    _modemLinesLogged = false;
    _clearSubscription.cancel();
    // Listening starts only once a port is prepared. disposeRecourse(true) cancels it, and the
    // next successful _init() subscribes again.
    _clearSubscription = EventBusUtil::listen<ClearDigitalDisplayObject>(
        [this](const ClearDigitalDisplayObject &event) { disposeRecourse(event.releasePort); }, this);
    return true;
}

QCoro::Task<bool> SerialUtil::connect(std::optional<QString> baudRate, std::optional<QString> portName,
                                      bool isClearPreObj)
{
    if (isClearPreObj)
        disposeRecourse(true);
    // The given port and rate count only while no port is prepared; to switch to another one, pass
    // isClearPreObj. Note the order: _init() takes the port first, this method the rate first, and
    // both have the same type, so a swap would still compile.
    if (!_port && !_init(portName, baudRate))
        co_return false;
    if (_port->isOpen())
        co_return true;

    QPointer<SerialUtil> self(this);
    bool opened = _port->open(QIODevice::WriteOnly);
    // The budget is a member that is only counted down. With the initial 3, a port that stays shut
    // costs one attempt plus three waits of 500 ms, about 1.5 s; once it is used up, a failing
    // open returns after a single attempt.
    while (!opened && _retryBudget > 0) {
        co_await AppClock::sleep(kOpenRetryMs);
        // During the sleep the driver may have been destroyed or a clear event may have released
        // the port. self is tested first because _port is itself a member.
        if (!self || !_port)
            co_return false;
        if (_port->isOpen()) // a write that overlapped opened it meanwhile
            co_return true;
        opened = _port->open(QIODevice::WriteOnly);
        --_retryBudget;
    }
    if (!opened) {
        displayLog(QStringLiteral("数字客显打开串口失败,err: ") + _port->errorString());
        co_return false;
    }
    // The settings are applied at every open: a port left at other values by its driver would
    // otherwise show garbage.
    const bool applied = _port->setBaudRate(_baudRate) && _port->setDataBits(QSerialPort::Data8)
        && _port->setStopBits(QSerialPort::OneStop) && _port->setParity(QSerialPort::NoParity)
        && _port->setFlowControl(QSerialPort::NoFlowControl);
    if (!applied) {
        displayLog(QStringLiteral("数字客显设置config失败:") + _port->errorString());
        // A port that could not be set up is closed, so the next amount tries again.
        _port->close();
        co_return false;
    }
    _applyModemLines();
    co_return true;
}

void SerialUtil::_applyModemLines()
{
    // RTS and DTR on; a port that has no modem lines (a pseudo-terminal, some USB adapters) says
    // so once and is used all the same.
    const bool rts = _port->setRequestToSend(true);
    const bool dtr = _port->setDataTerminalReady(true);
    // An unsupported modem line leaves an error set on the port; clearing it keeps that error out
    // of the errorString() logged by a later failure.
    _port->clearError();
    if ((!rts || !dtr) && !_modemLinesLogged) {
        _modemLinesLogged = true;
        displayLog(QStringLiteral("数字客显串口不支持RTS/DTR，已忽略"));
    }
}

QCoro::Task<> SerialUtil::writeByteLEDByAddress(QString amount, std::function<void()> result,
                                                std::optional<QString> tmpBaudRate, std::optional<QString> tmpCom)
{
    return _writeTask(std::move(amount), std::move(result), std::move(tmpBaudRate), std::move(tmpCom));
}

QCoro::Task<> SerialUtil::_writeTask(QString amount, std::function<void()> result, std::optional<QString> tmpBaudRate,
                                     std::optional<QString> tmpCom)
{
    QPointer<SerialUtil> self(this);
    const bool connected = co_await connect(tmpBaudRate, tmpCom);
    if (!self || !connected)
        co_return;
    // `result` below runs after any successful connect, even when the amount was already shown and
    // nothing was sent, so it is no proof of a write.
    if (_port)
        _writeByteLED(amount);
    if (result)
        result();
}

bool SerialUtil::isValidPrice(const QString &text)
{
    // "8" and "12.50" match; "", ".5", "12.", "1.234" and "-3" do not.
    static const QRegularExpression price(QStringLiteral("^\\d+(\\.\\d{1,2})?$"));
    return price.match(text).hasMatch();
}

void SerialUtil::_writeByteLED(const QString &amount)
{
    const QString shown = isValidPrice(amount) ? amount : QStringLiteral("0.00");
    if (_shown == shown)
        return;
    // Every character of a valid price is in the table; the fallback keeps the driver total.
    const QByteArray digits = PriceDisplayCodes::encode(shown).value_or(QByteArrayLiteral("0.00"));
    // The command is 1B 51 41, the encoded digits, then 0D. _shown is set only after the write was
    // accepted, so an amount that failed is sent again next time.
    QByteArray command("\x1B" "QA");
    command += digits;
    command += '\r';
    if (_writeBytes(command))
        _shown = shown;
}

bool SerialUtil::_writeBytes(const QByteArray &bytes)
{
    if (!_port || !_port->isOpen())
        return false;
    // A short or failed write closes the port but keeps the object, so the next connect() reopens
    // it with the same path and rate.
    if (_port->write(bytes) != bytes.size()) {
        displayLog(QStringLiteral("金额显示失败,未写入!err:") + _port->errorString());
        disposeRecourse(false);
        return false;
    }
    _port->flush();
    return true;
}

QCoro::Task<> SerialUtil::clearScreen(QString baudRate, QString portName)
{
    QPointer<SerialUtil> self(this);
    const bool connected = co_await connect(baudRate, portName);
    if (!self || !connected || !isPortOpen())
        co_return;
    // An empty string means "known to be blank", unlike nullopt for "unknown". It equals no valid
    // price, so the next amount is sent even if it is the one shown before blanking.
    if (_writeBytes(QByteArray(1, kFormFeed)))
        _shown = QString();
}

void SerialUtil::resetZero(bool isCloseDigitalDisplay)
{
    QPointer<SerialUtil> self(this);
    // The release is scheduled from the `result` callback, so it follows a successful connect
    // only. The 100 ms start after the write was handed over, and self covers a driver destroyed
    // in between.
    writeByteLEDByAddress(QStringLiteral("0.00"), [self, isCloseDigitalDisplay] {
        AppClock::singleShot(100, self, [self, isCloseDigitalDisplay] {
            if (self && isCloseDigitalDisplay)
                self->disposeRecourse(true);
        });
    });
}

void SerialUtil::disposeRecourse(bool release)
{
    if (_port)
        _port->close();
    // After a close the display may be blanked or reset by its own power cycle: not known.
    _shown.reset();
    if (release) {
        // This can run inside the handler of a clear event, so the port object is deleted later
        // from the event loop, while the pointer is emptied at once and connect() prepares a new
        // port.
        if (_port)
            _port->deleteLater();
        _port = nullptr;
        _clearSubscription.cancel();
    }
}

std::optional<DigitalDisplayModel> SerialUtil::getLocalSaveDigitalDisplayModel()
{
    return SerialDeviceSettings::readSaved(QString::fromLatin1(SpKeys::digitalDisplaySaveKey),
                                           QStringLiteral("getLocalSaveDigitalDisplayModel:"));
}

#include "moc_serial_util.cpp"
