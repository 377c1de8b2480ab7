#include "pub/log/log_helper.h"

#include "pub/log/log_config.h"
#include "pub/log/log_mask.h"
#include "utils/app_clock.h"
#include "utils/file_utils.h"

#include <QDebug>
#include <QFile>
#include <QHash>

#include <algorithm>

LogHelper *LogHelper::_ins = nullptr;

LogHelper &LogHelper::_internal()
{
    if (!_ins)
        _ins = new LogHelper();
    return *_ins;
}

QString LogHelper::safeFileNamePart(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool ascii = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.'
            || u == '_' || u == '-';
        const bool cjk = c.script() == QChar::Script_Han;
        out += (ascii || cjk) ? c : QLatin1Char('_');
    }
    return out;
}

QString LogHelper::logFileName(const QDate &date, const QString &name, LogErrorType type)
{
    const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
    const QString tag = LogErrorTypeValue::name(type);
    if (name.isEmpty())
        return day + tag + QStringLiteral(".log");
    return day + QLatin1Char('-') + safeFileNamePart(name) + tag + QStringLiteral(".log");
}

QString LogHelper::exceptionFileName(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("-exception.log");
}

bool LogHelper::flushTimerActive() const
{
    return _flushTimer && _flushTimer->isActive();
}

void LogHelper::_enqueueRetry(LogModel model)
{
    _retryQueue.push_back(std::move(model));
    while (int(_retryQueue.size()) > retryQueueLimit) {
        _retryQueue.pop_front();
        ++_dropped;
        qWarning().noquote() << "log retry queue full, oldest entry dropped (" << _dropped << "so far)";
    }
}

QCoro::Task<> LogHelper::writeLog(QString header, std::optional<QString> name, QString text, LogErrorType logType)
{
    if (text.isEmpty())
        co_return;
    const QString safeName = name ? safeFileNamePart(*name) : QString();
    // Customer data and secrets are masked before an entry is kept anywhere, so neither the file
    // nor the retry queue ever holds them.
    LogModel model{LogMask::mask(text), logType, safeName};
    // The day is the one on which the entry is made, even when the flush runs after midnight.
    const QString fileName = logFileName(AppClock::now().date(), safeName, logType);
    _batch.append(_BatchLogItem{fileName, model, std::move(header)});
    if (_batch.size() >= batchLimit)
        co_await _flushBatch();
    else
        _startFlushTimer();
}

void LogHelper::_stopFlushTimer()
{
    if (_flushTimer) {
        _flushTimer->stop();
        _flushTimer->deleteLater();
        _flushTimer = nullptr;
    }
}

void LogHelper::_startFlushTimer()
{
    _stopFlushTimer();
    // A fresh timer each time, so it follows whichever clock source is installed now.
    _flushTimer = new AppTimer(this);
    _flushTimer->setSingleShot(true);
    connect(_flushTimer, &AppTimer::timeout, this, [this] { _flushBatch(); });
    _flushTimer->start(flushDelayMs);
}

QCoro::Task<> LogHelper::_flushBatch()
{
    if (_batch.isEmpty() || _busy)
        co_return;
    _stopFlushTimer();
    _busy = true;
    const QList<_BatchLogItem> items = std::exchange(_batch, {});

    // Group by file, in the order each file first occurs; entries keep their order.
    QStringList order;
    QHash<QString, QList<int>> groups;
    for (int i = 0; i < items.size(); ++i) {
        auto it = groups.find(items[i].fileName);
        if (it == groups.end()) {
            order.append(items[i].fileName);
            groups.insert(items[i].fileName, {i});
        } else {
            it->append(i);
        }
    }
    for (const QString &fileName : order) {
        const QList<int> &group = groups[fileName];
        QString joined;
        for (int i : group)
            joined += items[i].model.text + QLatin1Char('\n');
        const auto written = co_await _writeLogWithHeader(joined, fileName, items[group.first()].header);
        if (!written) {
            for (int i : group) {
                const LogModel &m = items[i].model;
                _enqueueRetry(LogModel{written.error() + QLatin1Char(' ') + m.text, m.type, m.name});
            }
        }
    }
    _busy = false;
    if (!_retryQueue.empty())
        _processQueue();
    else if (!_batch.isEmpty())
        _flushBatch();
}

QCoro::Task<> LogHelper::_processQueue()
{
    // One retry at a time; a success goes on with the next one, a failure waits for the next flush.
    while (!_retryQueue.empty() && !_busy) {
        _busy = true;
        LogModel model = _retryQueue.front();
        _retryQueue.pop_front();
        const QString fileName = logFileName(AppClock::now().date(), model.name, model.type);
        const QString header = LogConfig::instance().getBaseInfo();
        const auto written = co_await _writeLogWithHeader(model.text, fileName, header);
        _busy = false;
        if (!written) {
            _enqueueRetry(LogModel{written.error() + QLatin1Char(' ') + model.text, model.type, model.name});
            co_return;
        }
    }
    if (!_busy && _retryQueue.empty() && !_batch.isEmpty())
        _flushBatch();
}

QByteArray LogHelper::_readFirstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The marker sits near the start of the first line; a long line is cut, not read whole.
    QByteArray line = file.readLine(4096);
    if (line.endsWith('\n'))
        line.chop(1);
    return line;
}

QCoro::Task<std::expected<void, QString>> LogHelper::_writeLogWithHeader(QString text, QString fileName,
                                                                          QString header)
{
    co_await _writeChain.lock();
    AsyncMutex::Guard release(_writeChain);

    const auto file = co_await FileUtils::getFile(fileName);
    if (!file)
        co_return std::unexpected(QStringLiteral("无法获取日志文件: ") + fileName);
    const QString path = file->absoluteFilePath();
    // Log files hold what the register did for whom: they are owner-only, like the settings.
    constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (file->permissions() & others)
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray marker = LogConfig::headerMarker.toUtf8();
    const QByteArray data = text.toUtf8();

    auto append = [&]() -> std::expected<void, QString> {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            return std::unexpected(f.errorString());
        if (f.write(data) != data.size() || !f.flush())
            return std::unexpected(f.errorString());
        return {};
    };

    // The marker is looked for in the raw bytes, so a file with a damaged byte somewhere still
    // takes new entries.
    if (_readFirstLine(path).contains(marker))
        co_return append();

    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        co_return std::unexpected(f.errorString());
    const QByteArray old = f.readAll();
    f.close();
    if (old.contains(marker))
        co_return append();
    // A file without the header (made by hand, or cut) is rewritten once: header, old content,
    // new entries.
    co_return FileUtils::writeFileAtomically(path, header.toUtf8() + old + data);
}

QCoro::Task<> LogHelper::writeImmediateLog(QString fileName, QString text)
{
    if (text.isEmpty())
        co_return;
    text = LogMask::mask(text);
    const QString line = AppClock::now().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("：") + text
        + QLatin1Char('\n');
    const auto written
        = co_await _writeLogWithHeader(line, safeFileNamePart(fileName), LogConfig::instance().getBaseInfo());
    if (!written)
        qWarning().noquote() << "exception log not written:" << written.error() << text;
}

QCoro::Task<> LogHelper::flushAll()
{
    _stopFlushTimer();
    co_await _flushBatch();
    // A full disk must not hold the upload forever: each waiting entry gets a bounded number of
    // tries; what still fails stays queued for later flushes.
    int attempts = std::max<int>(1, int(_retryQueue.size())) * flushAllRetryPasses;
    while (!_retryQueue.empty() && attempts-- > 0) {
        if (_busy) {
            // Another write is running; wait for the write chain to pass it.
            co_await _writeChain.lock();
            _writeChain.unlock();
            if (_busy)
                break;
            continue;
        }
        co_await _processQueue();
    }
    if (!_busy && !_batch.isEmpty())
        co_await _flushBatch();
}

#include "moc_log_helper.cpp"
