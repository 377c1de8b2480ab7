#include "module/scanner/scan_event_bus.h"

#include "pub/log/log_work.h"

#include <exception>

QString maskScanCode(const QString &code)
{
    if (code.size() <= 8)
        return code;
    return code.left(4) + QString(code.size() - 8, QLatin1Char('*')) + code.right(4);
}

ScanEventBus &ScanEventBus::instance()
{
    static ScanEventBus *bus = new ScanEventBus();
    return *bus;
}

void ScanEventBus::emitScanResult(const QString &text)
{
    if (text.isEmpty())
        return;
    try {
        Q_EMIT scanResult(text);
        LogWork::writeLog(QStringLiteral("扫码结果已发送: ") + maskScanCode(text), LogErrorType::scanCode);
    } catch (const std::exception &e) {
        LogWork::writeLog(QStringLiteral("发送扫码结果时发生错误: ") + QString::fromUtf8(e.what()), LogErrorType::scanCode);
    }
}

QMetaObject::Connection ScanEventBus::subscribe(QObject *context, std::function<void(const QString &)> callback)
{
    return connect(this, &ScanEventBus::scanResult, context, std::move(callback), Qt::QueuedConnection);
}
