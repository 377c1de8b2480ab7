#include "module/peripheral/scale/electronic_scale_serial.h"

#include "module/peripheral/scale/electronic_scale_stream_transformer.h"
#include "module/peripheral/serial/serial_port_names.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"

#include <QSerialPort>

#include <algorithm>

namespace {
void scaleLog(const QString &text) { LogWork::writeLog(text, LogErrorType::electronicScale); }

// The bytes of one read as numbers; a long read (the backlog a scale buffered before the port was
// opened) shows its first bytes and its length only.
constexpr qsizetype scaleLoggedBytes = 64;

QString scaleBytesText(const QByteArray &chunk)
{
    const qsizetype shown = std::min(chunk.size(), scaleLoggedBytes);
    QStringList parts;
    parts.reserve(shown);
    for (qsizetype i = 0; i < shown; ++i)
        parts << QString::number(static_cast<quint8>(chunk.at(i)));
    if (shown == chunk.size())
        return QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']');
    return QLatin1Char('[') + parts.join(QLatin1String(", ")) + QStringLiteral(", ...] 共%1字节").arg(chunk.size());
}

QString scaleSettingsText(const QSerialPort &port)
{
    return QStringLiteral("baudRate:%1, bits:%2, stopBits:%3, parity:%4")
        .arg(port.baudRate())
        .arg(int(port.dataBits()))
        .arg(int(port.stopBits()))
        .arg(int(port.parity()));
}
} // namespace

ElectronicScaleSerial::ElectronicScaleSerial(QObject *parent)
    : QObject(parent)
{
}

ElectronicScaleSerial::~ElectronicScaleSerial() { _closeNow(); }

QCoro::Task<bool> ElectronicScaleSerial::connect(QString portName, int baudRate)
{
    // 1. The name must be one of this machine's ports.
    const std::optional<QString> path = SerialPortNames::devicePath(portName);
    if (!SerialPortNames::availablePorts().contains(portName) || !path) {
        scaleLog(QStringLiteral("称重设备: 当前端口不可用，请检查该端口是否被占用或者重启设备"));
        co_return false;
    }
    // 2. A port left over from an earlier failed attempt is replaced.
    if (_port) {
        _port->close();
        delete _port.data();
    }
    auto *port = new QSerialPort(this);
    port->setPortName(*path);
    port->setReadBufferSize(readBufferBytes);
    _port = port;

    // 3. Open for reading.
    if (!port->open(QIODevice::ReadOnly)) {
        delete port;
        scaleLog(QStringLiteral("称重设备: 串口打开失败"));
        co_return false;
    }

    // 4. The settings: every open applies them again, so a driver left at other values cannot
    // keep them; the unchanged case only says so.
    scaleLog(QStringLiteral("配置前串口参数为：") + scaleSettingsText(*port));
    if (port->baudRate() == baudRate && port->parity() == QSerialPort::NoParity)
        scaleLog(QStringLiteral("称重设备: 本次config和上次相同无需重复设置"));
    const bool applied = port->setBaudRate(baudRate) && port->setDataBits(QSerialPort::Data8)
        && port->setStopBits(QSerialPort::OneStop) && port->setParity(QSerialPort::NoParity)
        && port->setFlowControl(QSerialPort::NoFlowControl);
    if (!applied) {
        scaleLog(QStringLiteral("称重设备: 设置config失败") + port->errorString());
        // A port whose settings could not be applied reads nothing useful: it is closed at once.
        _closeNow();
        co_return false;
    }
    scaleLog(QStringLiteral("称重设备: 设置config：") + scaleSettingsText(*port));

    // 5. Reading on the UI thread.
    QObject::connect(port, &QSerialPort::readyRead, this, &ElectronicScaleSerial::_onReadyRead);
    QObject::connect(port, &QSerialPort::errorOccurred, this,
                     [this](QSerialPort::SerialPortError error) { _onError(int(error)); });
    co_return port->isOpen();
}

void ElectronicScaleSerial::_onReadyRead()
{
    if (!_port)
        return;
    const QByteArray chunk = _port->readAll();
    const QDateTime now = AppClock::now();
    if (!chunk.isEmpty() && (!_lastDataLogTime || _lastDataLogTime->secsTo(now) > 9)) {
        _lastDataLogTime = now;
        scaleLog(QStringLiteral("称重设备: 已读取到称重设备数据返回：") + scaleBytesText(chunk));
    }
    _pendingData = chunk;
    _sendPendingData();
}

void ElectronicScaleSerial::_onError(int error)
{
    if (error == QSerialPort::NoError || !_port)
        return;
    scaleLog(QStringLiteral("称重设备: Stream监听错误") + _port->errorString());
    // A device that went away (cable pulled, the other end closed) would report the same read
    // error again and again: its port is closed instead. A caller that still wants the scale
    // connects again (the frame filter asks for that after 3 s without frames).
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError) {
        scaleLog(QStringLiteral("称重设备: Stream监听完成"));
        _sendPendingData();
        QMetaObject::invokeMethod(this, [this] { _closeNow(); }, Qt::QueuedConnection);
    }
}

void ElectronicScaleSerial::_sendPendingData()
{
    if (!_pendingData)
        return;
    const QByteArray chunk = *_pendingData;
    _pendingData.reset();
    Q_EMIT readStream(chunk);
}

QCoro::Task<bool> ElectronicScaleSerial::close() { co_return _closeNow(); }

bool ElectronicScaleSerial::_closeNow()
{
    ElectronicScaleStreamTransformer::disposeAll();
    if (_port && _port->isOpen()) {
        QSerialPort *port = _port.data();
        port->disconnect(this);
        _sendPendingData();
        port->close();
        const bool closed = !port->isOpen();
        scaleLog(closed ? QStringLiteral("称重设备串口关闭成功") : QStringLiteral("称重设备串口关闭失败"));
        port->deleteLater();
        _port = nullptr;
        _lastDataLogTime.reset();
        _pendingData.reset();
        return closed;
    }
    _pendingData.reset();
    return true;
}

bool ElectronicScaleSerial::isOpen() const { return _port && _port->isOpen(); }

QCoro::Task<bool> ElectronicScaleSerial::setWeightLength(int length)
{
    _weightLength = length;
    co_return true;
}

#include "moc_electronic_scale_serial.cpp"
