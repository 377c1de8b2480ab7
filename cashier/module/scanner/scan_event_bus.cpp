#include "module/scanner/scan_event_bus.h"

#include "pub/log/log_work.h"

#include <exception>

QString maskScanCode(const QString &code)
{
    // Long codes keep four characters at each end; shorter ones keep at most a quarter of their
    // length at each end, so that at least half of any code is hidden (a short code may be a PIN).
    const qsizetype kept = code.size() > 8 ? 4 : code.size() / 4;
    return code.left(kept) + QString(code.size() - 2 * kept, QLatin1Char('*')) + code.right(kept);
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

#include "moc_scan_event_bus.cpp"
