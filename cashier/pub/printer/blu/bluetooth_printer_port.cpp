/*
 * Gives the printing code one Bluetooth port: the installed one, or a fallback that answers every
 * request with failure or nothing. The Qt port holds a single RFCOMM socket, which connect opens,
 * write uses and disconnect drops. It turns Qt's asynchronous work into coroutines by polling the
 * state with short sleeps up to a deadline, so the event loop keeps running. A failed connect or
 * write drops the socket, and a new connect must come before the next write. A build without Qt
 * Bluetooth gets the same class with empty answers.
 */
#include "pub/printer/blu/bluetooth_printer_port.h"

#include "pub/log/unset_seam_log.h"
#include "utils/app_clock.h"

#include <atomic>

#if defined(CASHIER_HAS_QT_BLUETOOTH)
#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothServiceInfo>
#include <QBluetoothSocket>
#include <QBluetoothUuid>

#include <optional>
#include <QPointer>
#endif

namespace blu_port {

// Stands in until a port is installed, so callers of instance() need no null check. It reports the
// gap through a log call that writes once.
class UnsetPort final : public BluetoothPrinterPort {
public:
    QCoro::Task<bool> isOn() override
    {
        miss();
        co_return false;
    }
    // Quiet, because having nothing to close is not a failed request.
    QCoro::Task<> disconnect() override { co_return; }
    QCoro::Task<bool> connect(QString) override
    {
        miss();
        co_return false;
    }
    QCoro::Task<bool> write(QByteArray) override
    {
        miss();
        co_return false;
    }
    QCoro::Task<QList<BluetoothDevice>> pairedDevices() override
    {
        miss();
        co_return QList<BluetoothDevice>{};
    }
    void requestEnable() override { miss(); }

private:
    static void miss() { UnsetSeamLog::once(QStringLiteral("BluetoothPrinterPort")); }
};

UnsetPort g_unset;
// Atomic, so the pointer itself can be read and replaced from different threads. It does not own
// the port.
std::atomic<BluetoothPrinterPort *> g_port{nullptr};

} // namespace blu_port

BluetoothPrinterPort &BluetoothPrinterPort::instance()
{
    BluetoothPrinterPort *p = blu_port::g_port.load();
    return p ? *p : blu_port::g_unset;
}

// The port must outlive its use, since nothing here deletes it. Passing null brings the fallback
// back.
void BluetoothPrinterPort::install(BluetoothPrinterPort *port) { blu_port::g_port.store(port); }

#if defined(CASHIER_HAS_QT_BLUETOOTH)

struct QtBluetoothPrinterPort::Impl {
    std::optional<QBluetoothLocalDevice> local;
    // Becomes null by itself when the socket is deleted, so a dead socket is not reached through
    // it.
    QPointer<QBluetoothSocket> socket;
    // The adapter is opened on first use, not when the port is installed at start: opening it asks
    // the system's Bluetooth service over D-Bus before the first frame could be drawn.
    QBluetoothLocalDevice &device()
    {
        if (!local)
            local.emplace();
        return *local;
    }
};

QtBluetoothPrinterPort::QtBluetoothPrinterPort() : _impl(new Impl) {}

QtBluetoothPrinterPort::~QtBluetoothPrinterPort()
{
    // Deleted directly rather than with deleteLater, which would need an event loop that still
    // runs.
    if (_impl->socket)
        delete _impl->socket.data();
    delete _impl;
}

bool QtBluetoothPrinterPort::available() { return true; }

QCoro::Task<bool> QtBluetoothPrinterPort::isOn()
{
    // An invalid device means that no adapter was found, which counts as off.
    co_return _impl->device().isValid() && _impl->device().hostMode() != QBluetoothLocalDevice::HostPoweredOff;
}

void QtBluetoothPrinterPort::requestEnable()
{
    // powerOn only starts the change and returns no result; isOn shows later whether it worked.
    if (_impl->device().isValid())
        _impl->device().powerOn();
}

QCoro::Task<> QtBluetoothPrinterPort::disconnect()
{
    if (_impl->socket) {
        QBluetoothSocket *socket = _impl->socket.data();
        // The pointer is cleared first, so code that runs on the signals of abort already finds no
        // current socket. abort closes at once and discards unsent data, and deleteLater keeps the
        // object valid until control is back in the event loop.
        _impl->socket.clear();
        socket->abort();
        socket->deleteLater();
    }
    co_return;
}

QCoro::Task<bool> QtBluetoothPrinterPort::connect(QString address)
{
    // Only one link is held, so the previous one goes before a new socket takes its place.
    co_await disconnect();
    if (!_impl->device().isValid())
        co_return false;
    const QBluetoothAddress target(address);
    // Text that cannot be read as a Bluetooth address gives a null address.
    if (target.isNull())
        co_return false;
    auto *socket = new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol);
    _impl->socket = socket;
    // RFCOMM to the printer's serial-port service.
    socket->connectToService(target, QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort), QIODevice::ReadWrite);
    const qint64 deadline = AppClock::monotonicMs() + connectTimeoutMs;
    QPointer<QBluetoothSocket> guard(socket);
    // Ends on a connection, an error, the deadline or the deletion of the socket. The guard is
    // tested first in each round because the socket may vanish during the sleep.
    while (guard && guard->state() != QBluetoothSocket::SocketState::ConnectedState
           && guard->error() == QBluetoothSocket::SocketError::NoSocketError && AppClock::monotonicMs() < deadline)
        co_await AppClock::sleep(50);
    const bool connected = guard && guard->state() == QBluetoothSocket::SocketState::ConnectedState;
    if (!connected)
        co_await disconnect();
    co_return connected;
}

QCoro::Task<bool> QtBluetoothPrinterPort::write(QByteArray bytes)
{
    QPointer<QBluetoothSocket> socket = _impl->socket;
    // Empty data counts as a failure too and also drops the link.
    if (!socket || socket->state() != QBluetoothSocket::SocketState::ConnectedState || bytes.isEmpty()) {
        co_await disconnect();
        co_return false;
    }
    // The socket only buffers here; a smaller count means that it did not take the whole job.
    if (socket->write(bytes) != bytes.size()) {
        co_await disconnect();
        co_return false;
    }
    const qint64 deadline = AppClock::monotonicMs() + writeTimeoutMs;
    while (socket && socket->bytesToWrite() > 0 && socket->state() == QBluetoothSocket::SocketState::ConnectedState
           && AppClock::monotonicMs() < deadline)
        co_await AppClock::sleep(20);
    // True means that the buffer drained while the link was still up, not that the paper has come
    // out.
    const bool sent = socket && socket->bytesToWrite() == 0
                      && socket->state() == QBluetoothSocket::SocketState::ConnectedState;
    if (!sent)
        co_await disconnect();
    co_return sent;
}

// Runs a classic scan and keeps the devices that the adapter knows as paired, so a paired printer
// that the scan does not find is not listed.
QCoro::Task<QList<BluetoothDevice>> QtBluetoothPrinterPort::pairedDevices()
{
    QList<BluetoothDevice> out;
    if (!_impl->device().isValid())
        co_return out;
    auto *agent = new QBluetoothDeviceDiscoveryAgent;
    QPointer<QBluetoothDeviceDiscoveryAgent> guard(agent);
    agent->setLowEnergyDiscoveryTimeout(5000);
    agent->start(QBluetoothDeviceDiscoveryAgent::ClassicMethod);
    const qint64 deadline = AppClock::monotonicMs() + 15000;
    while (guard && guard->isActive() && AppClock::monotonicMs() < deadline)
        co_await AppClock::sleep(100);
    if (guard) {
        // After a timeout the agent is still active. Stopping it keeps what it has found so far,
        // and that part is returned.
        guard->stop();
        for (const QBluetoothDeviceInfo &info : guard->discoveredDevices())
            if (_impl->device().pairingStatus(info.address()) != QBluetoothLocalDevice::Unpaired)
                out.append({info.name(), info.address().toString()});
        guard->deleteLater();
    }
    co_return out;
}

// Unlike pairedDevices, this applies no pairing filter, so new printers appear as well. A window
// of 5000 ms gives a deadline of 10000 ms.
QCoro::Task<QList<BluetoothDevice>> QtBluetoothPrinterPort::discoverDevices(int discoveryMs)
{
    QList<BluetoothDevice> out;
    if (!_impl->device().isValid())
        co_return out; // no adapter: nothing to find
    auto *agent = new QBluetoothDeviceDiscoveryAgent;
    QPointer<QBluetoothDeviceDiscoveryAgent> guard(agent);
    agent->setLowEnergyDiscoveryTimeout(discoveryMs);
    agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    // The agent ends by itself after its window; the deadline only guards a stack that never ends.
    const qint64 deadline = AppClock::monotonicMs() + discoveryMs + 5000;
    while (guard && guard->isActive() && AppClock::monotonicMs() < deadline)
        co_await AppClock::sleep(100);
    if (guard) {
        guard->stop();
        for (const QBluetoothDeviceInfo &info : guard->discoveredDevices())
            out.append({info.name(), info.address().toString()});
        guard->deleteLater();
    }
    co_return out;
}

#else

// Built without Qt Bluetooth: no adapter can be reached.
struct QtBluetoothPrinterPort::Impl {};

// The empty Impl lets the constructor and destructor work as in the other build.
QtBluetoothPrinterPort::QtBluetoothPrinterPort() : _impl(new Impl) {}
QtBluetoothPrinterPort::~QtBluetoothPrinterPort() { delete _impl; }
// Lets a caller tell this build apart before it relies on the port.
bool QtBluetoothPrinterPort::available() { return false; }
QCoro::Task<bool> QtBluetoothPrinterPort::isOn() { co_return false; }
void QtBluetoothPrinterPort::requestEnable() {}
QCoro::Task<> QtBluetoothPrinterPort::disconnect() { co_return; }
QCoro::Task<bool> QtBluetoothPrinterPort::connect(QString) { co_return false; }
QCoro::Task<bool> QtBluetoothPrinterPort::write(QByteArray) { co_return false; }
QCoro::Task<QList<BluetoothDevice>> QtBluetoothPrinterPort::pairedDevices() { co_return QList<BluetoothDevice>{}; }
QCoro::Task<QList<BluetoothDevice>> QtBluetoothPrinterPort::discoverDevices(int) { co_return QList<BluetoothDevice>{}; }

#endif

// Looks at the installed pointer and not at instance(), which would return the fallback and hide
// that nothing is set.
SeamEntries BluetoothPrinterPort::seamEntries()
{
    return {{QStringLiteral("BluetoothPrinterPort"), blu_port::g_port.load() != nullptr}};
}
