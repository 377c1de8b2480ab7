#include "pub/printer/printer_status.h"

#include "net/local/sp_manager.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QSet>

#include <utility>

namespace {

struct AnsweredPrinters {
    QMutex mutex;
    QSet<QString> printers;
    bool loaded = false;
};

// Starts a settings write and drops it; the store's writes end on their own.
void detachWrite(QCoro::Task<std::optional<bool>> task)
{
    [](QCoro::Task<std::optional<bool>> t) -> QCoro::Task<> { co_await std::move(t); }(std::move(task));
}

// On the UI thread, where the settings live: the stored list gains the printer.
void rememberInSettings(const QString &printerIp)
{
    const QString key = QString::fromLatin1(PrinterStatus::rememberedKey);
    QStringList stored = SpManager::getStringList(key).value_or(QStringList());
    if (stored.contains(printerIp))
        return;
    stored << printerIp;
    stored.sort();
    detachWrite(SpManager::putStringList(key, stored));
}

AnsweredPrinters &statusAnsweredPrinters()
{
    static AnsweredPrinters *a = new AnsweredPrinters;
    return *a;
}

// GS r 1: bits 2 and 3 are the paper-end sensor; bits 4 and 7 are always clear (a byte with them
// set is another status the printer sends on its own, not this answer).
std::optional<PrinterStatus::Answer> readEscPosStatus(const QByteArray &bytes)
{
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b & 0x90)
            continue;
        if (b & 0x0C)
            return PrinterStatus::Answer{QStringLiteral("打印机缺纸")};
        return PrinterStatus::Answer{};
    }
    return std::nullopt;
}

// ESC ! ?: one byte, each bit a fault; "printing" (0x20) and "paused" (0x10) are not faults.
std::optional<PrinterStatus::Answer> readTsplStatus(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    const auto b = static_cast<unsigned char>(bytes.at(0));
    struct Bit {
        unsigned char mask;
        const char16_t *text;
    };
    static constexpr Bit faults[] = {
        {0x01, u"打印头打开"}, {0x02, u"打印机卡纸"}, {0x04, u"打印机缺纸"},
        {0x08, u"碳带用完"},   {0x40, u"打印机开盖"}, {0x80, u"打印机环境异常"},
    };
    QStringList found;
    for (const Bit &f : faults)
        if (b & f.mask)
            found << QString::fromUtf16(f.text);
    return PrinterStatus::Answer{found.join(u',')};
}

} // namespace

QByteArray PrinterStatus::escPosRequest() { return QByteArray("\x1d\x72\x01", 3); }

QByteArray PrinterStatus::tsplRequest() { return QByteArray("\x1b!?", 3); }

std::optional<PrinterStatus::Answer> PrinterStatus::read(bool escPos, const QByteArray &bytes)
{
    return escPos ? readEscPosStatus(bytes) : readTsplStatus(bytes);
}

bool PrinterStatus::hasAnswered(const QString &printerIp)
{
    QMutexLocker lock(&statusAnsweredPrinters().mutex);
    return statusAnsweredPrinters().printers.contains(printerIp);
}

void PrinterStatus::noteAnswered(const QString &printerIp)
{
    {
        QMutexLocker lock(&statusAnsweredPrinters().mutex);
        if (statusAnsweredPrinters().printers.contains(printerIp))
            return;
        statusAnsweredPrinters().printers.insert(printerIp);
    }
    // Kept with the settings, so that the next start expects this printer's answer from its first
    // job on. The printers' workers call this from their threads; the settings are the UI thread's.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [printerIp] { rememberInSettings(printerIp); }, Qt::QueuedConnection);
}

void PrinterStatus::loadRemembered()
{
    if (!SpManager::isOpen())
        return;
    const QStringList stored = SpManager::getStringList(QString::fromLatin1(rememberedKey)).value_or(QStringList());
    QMutexLocker lock(&statusAnsweredPrinters().mutex);
    if (std::exchange(statusAnsweredPrinters().loaded, true))
        return;
    for (const QString &printerIp : stored)
        statusAnsweredPrinters().printers.insert(printerIp);
}

void PrinterStatus::forgetAll(bool alsoRemembered)
{
    {
        QMutexLocker lock(&statusAnsweredPrinters().mutex);
        statusAnsweredPrinters().printers.clear();
        statusAnsweredPrinters().loaded = false;
    }
    if (alsoRemembered && SpManager::isOpen())
        detachWrite(SpManager::remove(QString::fromLatin1(rememberedKey)));
}
