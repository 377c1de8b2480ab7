/*
 * Turns the blocking calls of the printer channel into coroutines, so that code on the UI thread
 * can wait for a printer without stopping its event loop. An object draws its session id once, and
 * connecting, writing and disconnecting all pass that id, so they meet the same open printer. The
 * channel's answer of 1 becomes a result, a bool or a byte count here. EscPosUsbPrinter adds a
 * generator and a receipt buffer and sends through the inherited write.
 */
#include "pub/printer/usb/usb_interface.h"

#include "pub/printer/printer_clock.h"
#include "pub/printer/usb/usb_printer_channel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>

USBInterface::USBInterface() : _session(QuarnelChannel::newSession()) {}

// The session's printer is released with the object: every job opens its own.
USBInterface::~USBInterface() { QuarnelChannel::instance().close(_session); }

QCoro::Task<int> USBInterface::runBlocking(std::function<int()> call)
{
    // Without an application object there is no UI thread to protect, so the call then runs in
    // place.
    const bool onUiThread = QCoreApplication::instance()
                            && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (!onUiThread)
        co_return call();
    // Lives in the coroutine frame, so it lasts until the awaited future has finished.
    PrinterBusyStep busy;
    QFuture<int> future = QtConcurrent::run(std::move(call));
    co_return co_await future;
}

QCoro::Task<PosPrintResult> USBInterface::connect(qint64 vendorId, qint64 productId, QString name, QString deviceSn)
{
    (void)vendorId;
    (void)productId;
    (void)deviceSn;
    PosPrintResult result;
    if (name.isEmpty()) {
        result.value = PosPrintResult::failure;
        co_return result;
    }
    // The closure holds copies of the id and the name instead of `this`, so the pool thread does
    // not read the object.
    const quint64 session = _session;
    std::function<int()> call = [session, name] { return QuarnelChannel::instance().connect(session, name); };
    const int answer = co_await runBlocking(std::move(call));
    result.value = answer == 1 ? PosPrintResult::success : PosPrintResult::failure;
    co_return result;
}

// A successful check leaves the printer open under this session, until disconnect, another connect
// or the destructor.
QCoro::Task<bool> USBInterface::checkDeviceConn(UsbDeviceInfo info)
{
    if (info.windowsPrintName.isEmpty())
        co_return false;
    const PosPrintResult result = co_await connect(-1, -1, info.windowsPrintName, QString());
    co_return result.ok();
}

QCoro::Task<qint64> USBInterface::writeBytes(QByteArray bytes)
{
    const quint64 session = _session;
    const qint64 size = bytes.size();
    std::function<int()> call = [session, bytes] { return QuarnelChannel::instance().write(session, bytes); };
    const int answer = co_await runBlocking(std::move(call));
    co_return answer == 1 ? size : 0;
}

QCoro::Task<qint64> USBInterface::writeMultiBytes(QList<QByteArray> bytes, int chunkSize)
{
    (void)chunkSize;
    QByteArray all;
    for (const QByteArray &b : bytes)
        all += b;
    co_return co_await writeBytes(all);
}

// With lists of 100 and 200 bytes, a chunkSize of 0 or 300 gives one write, and 299 gives two. If
// the second of those fails, the answer is 100.
QCoro::Task<qint64> USBInterface::writeMultiBytesPic(QList<QByteArray> bytes, int chunkSize)
{
    qint64 total = 0;
    for (const QByteArray &b : bytes)
        total += b.size();
    if (chunkSize < 1 || chunkSize >= total) {
        QByteArray all;
        for (const QByteArray &b : bytes)
            all += b;
        co_return co_await writeBytes(all);
    }
    qint64 written = 0;
    for (const QByteArray &b : bytes)
        if (co_await writeBytes(b) > 0)
            written += b.size();
    co_return written;
}

QCoro::Task<QList<QVariantMap>> USBInterface::getUSBDeviceList()
{
    QList<QVariantMap> list;
    // The pointer stays valid during the call because the list lives in this coroutine's frame,
    // which is suspended at the await meanwhile. The closure's 1 merely satisfies the int
    // signature.
    QList<QVariantMap> *out = &list;
    std::function<int()> call = [out] {
        *out = QuarnelChannel::instance().getUSBDeviceList();
        return 1;
    };
    co_await runBlocking(std::move(call));
    co_return list;
}

QCoro::Task<bool> USBInterface::write(QByteArray bytes)
{
    const quint64 session = _session;
    std::function<int()> call = [session, bytes] { return QuarnelChannel::instance().write(session, bytes); };
    const int answer = co_await runBlocking(std::move(call));
    co_return answer == 1;
}

QCoro::Task<bool> USBInterface::disconnect()
{
    const quint64 session = _session;
    std::function<int()> call = [session] { return QuarnelChannel::instance().close(session); };
    const int answer = co_await runBlocking(std::move(call));
    co_return answer == 1;
}

EscPosUsbPrinter::EscPosUsbPrinter(PaperSize paperSize, int spaceBetweenRows)
    : _paperSize(paperSize), _generator(paperSize, spaceBetweenRows)
{
}

EscPosUsbPrinter *EscPosUsbPrinter::build() { return new EscPosUsbPrinter(PaperSize::mm58()); }

QCoro::Task<bool> EscPosUsbPrinter::image(QImage picture)
{
    const QByteArray bytes = _generator.image(picture);
    co_return co_await write(bytes);
}

QCoro::Task<bool> EscPosUsbPrinter::cut()
{
    buffer += _generator.cut();
    // The buffer is emptied before the first await, so bytes appended during the writes belong to
    // the next receipt.
    const QByteArray all = std::exchange(buffer, QByteArray());
    const int chunk = chunkSize > 0 ? chunkSize : int(all.size());
    bool ok = true;
    // 7000 bytes in chunks of 3072 go out as 3072, 3072 and 856. A failed piece makes the answer
    // false but does not end the loop.
    for (qsizetype at = 0; at < all.size(); at += chunk)
    {
        const QByteArray piece = all.mid(at, chunk);
        const bool written = co_await write(piece);
        ok = written && ok;
    }
    co_return ok;
}
