#include "pub/log/log_helper.h"

#include "pub/log/log_config.h"
#include "pub/log/log_mask.h"
#include "utils/app_clock.h"
#include "utils/file_utils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>

LogHelper *LogHelper::_ins = nullptr;

namespace {

// Characters past the kept start of a long entry that are masked with it, so that a code or a
// secret straddling the cut is recognised whole and its kept part is masked.
constexpr qsizetype maskMarginChars = 4096;

// The UTF-8 length of a text, without converting it.
qint64 utf8Length(QStringView text)
{
    qint64 bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            bytes += 1;
        } else if (u < 0x800) {
            bytes += 2;
        } else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3;
        }
    }
    return bytes;
}

// The number of UTF-16 units of the longest start of `text` whose UTF-8 fits in `limit` bytes; a
// surrogate pair is never split.
qsizetype startWithin(QStringView text, qint64 limit)
{
    qint64 bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t u = text[i].unicode();
        qint64 width = 3;
        qsizetype units = 1;
        if (u < 0x80) {
            width = 1;
        } else if (u < 0x800) {
            width = 2;
        } else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            width = 4;
            units = 2;
        }
        if (bytes + width > limit)
            break;
        bytes += width;
        i += units;
    }
    return i;
}

// 2143220 -> "2,143,220".
QString grouped(qint64 n)
{
    QString digits = QString::number(n);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

// ".../x.2.log" -> 2; 0 for a file that is not a rotated one.
int rotationIndex(const QString &fileName)
{
    if (!fileName.endsWith(QLatin1String(".log")))
        return 0;
    const QStringView stem = QStringView(fileName).chopped(4);
    const qsizetype dot = stem.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return 0;
    bool ok = false;
    const int n = stem.mid(dot + 1).toInt(&ok);
    return ok && n > 0 ? n : 0;
}

// The status of `path`; nullopt when it cannot be read (no such file).
std::optional<struct stat> statOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return st;
}

qint64 changeTimeNs(const struct stat &st) { return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec; }

// The bytes an unprivileged writer may still use on the disk of `dir`; nullopt when unknown.
std::optional<qint64> freeBytesOf(const QString &dir)
{
    struct statvfs vfs {};
    if (::statvfs(QFile::encodeName(dir).constData(), &vfs) != 0)
        return std::nullopt;
    return qint64(vfs.f_bavail) * qint64(vfs.f_frsize);
}

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

struct LogHelper::KeptFile {
    QFile file;
    dev_t device = 0;
    ino_t inode = 0;
    // Its size after our last write; a smaller one at the path means the file was cut.
    qint64 size = 0;
    qint64 usedAtMs = 0;
};

QString LogHelper::boundedEntry(const QString &text)
{
    // No UTF-16 unit takes more than three bytes: a short text is within the cap without counting.
    if (qint64(text.size()) * 3 <= lineCapBytes)
        return LogMask::mask(text);
    const qint64 bytes = utf8Length(text);
    if (bytes <= lineCapBytes)
        return LogMask::mask(text);
    const qsizetype keep = startWithin(text, lineCapBytes);
    // Masking keeps the length, so the first `keep` characters of the masked text are the kept
    // start, masked.
    QString start = LogMask::mask(text.left(std::min(text.size(), keep + maskMarginChars)));
    start.truncate(keep);
    return start + QStringLiteral("… (") + grouped(bytes) + QStringLiteral(" bytes)");
}

QString LogHelper::rotatedFileName(const QString &fileName, int n)
{
    const QString stem = fileName.endsWith(QLatin1String(".log")) ? fileName.chopped(4) : fileName;
    return stem + QLatin1Char('.') + QString::number(n) + QStringLiteral(".log");
}

void LogHelper::_rotate(const QString &path)
{
    _closeKept(path);
    const int kept = std::max(0, rotatedFilesKept);
    if (kept == 0) {
        QFile::remove(path);
        return;
    }
    QFile::remove(rotatedFileName(path, kept));
    for (int n = kept - 1; n >= 1; --n) {
        const QString from = rotatedFileName(path, n);
        if (QFile::exists(from))
            QFile::rename(from, rotatedFileName(path, n + 1));
    }
    if (!QFile::rename(path, rotatedFileName(path, 1)))
        QFile::remove(path);
}

void LogHelper::_keepFolderWithinCap(const QString &dirPath, const QString &current, qint64 incoming)
{
    // Unchanged since the last listing, recently, and far from the cap: what we write is all that
    // changed.
    const std::optional<struct stat> folder = statOf(dirPath);
    const qint64 nowMs = AppClock::monotonicMs();
    if (folder && _tally.bytes >= 0 && _tally.dir == dirPath && _tally.changedNs == changeTimeNs(*folder)
        && nowMs - _tally.countedAtMs < folderRecountMs && _tally.bytes + incoming <= folderCapBytes) {
        _tally.bytes += incoming;
        return;
    }
    _tally.bytes = -1;
    ++_folderListings;
    const QFileInfoList files
        = QDir(dirPath).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    qint64 total = incoming;
    QFileInfoList candidates;
    for (const QFileInfo &file : files) {
        const QString suffix = file.suffix();
        if (suffix != QLatin1String("log") && suffix != QLatin1String("dmp"))
            continue;
        total += file.size();
        if (file.absoluteFilePath() != current)
            candidates.append(file);
    }
    const auto remember = [&] {
        const std::optional<struct stat> listed = statOf(dirPath);
        if (!listed || total > folderCapBytes)
            return;
        _tally = FolderTally{dirPath, total, changeTimeNs(*listed), nowMs};
    };
    if (total <= folderCapBytes) {
        remember();
        return;
    }
    // Oldest change first; files changed within the same instant go by rotation, the higher
    // number being the older.
    std::sort(candidates.begin(), candidates.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const qint64 ta = a.lastModified().toMSecsSinceEpoch();
        const qint64 tb = b.lastModified().toMSecsSinceEpoch();
        if (ta != tb)
            return ta < tb;
        const int ra = rotationIndex(a.fileName());
        const int rb = rotationIndex(b.fileName());
        if (ra != rb)
            return ra > rb;
        return a.fileName() < b.fileName();
    });
    for (const QFileInfo &file : candidates) {
        if (total <= folderCapBytes)
            break;
        _closeKept(file.absoluteFilePath());
        if (QFile::remove(file.absoluteFilePath()))
            total -= file.size();
    }
    remember();
}

void LogHelper::_closeKept(const QString &path) { _kept.remove(path); }

void LogHelper::_closeIdleKept()
{
    const qint64 nowMs = AppClock::monotonicMs();
    for (auto it = _kept.begin(); it != _kept.end();) {
        if (nowMs - (*it)->usedAtMs > keptFileIdleMs)
            it = _kept.erase(it);
        else
            ++it;
    }
    while (_kept.size() > keptFilesLimit) {
        auto oldest = std::min_element(_kept.begin(), _kept.end(), [](const auto &a, const auto &b) {
            return a->usedAtMs < b->usedAtMs;
        });
        _kept.erase(oldest);
    }
}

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
    // nor the retry queue ever holds them; a long entry is cut before it is kept.
    LogModel model{boundedEntry(text), logType, safeName};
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
    if (_flushTimer)
        _flushTimer->stop();
}

void LogHelper::_startFlushTimer()
{
    // Each entry starts the quiet time again on the one timer. A timer made under another clock
    // source than the one installed now is replaced, so the flush follows the current source; it
    // is deleted later, as its time-out may be what runs this.
    if (_flushTimer && _flushTimerGeneration != AppClock::sourceGeneration()) {
        _flushTimer->stop();
        _flushTimer->deleteLater();
        _flushTimer = nullptr;
    }
    if (!_flushTimer) {
        _flushTimer = new AppTimer(this);
        _flushTimer->setSingleShot(true);
        _flushTimerGeneration = AppClock::sourceGeneration();
        connect(_flushTimer, &AppTimer::timeout, this, [this] { _flushBatch(); });
    }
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
    co_return _writeNow(text, fileName, header);
}

std::expected<void, QString> LogHelper::_writeNow(const QString &text, const QString &fileName, const QString &header)
{
    const QByteArray data = text.toUtf8();
    const QByteArray headerBytes = header.toUtf8();
    _closeIdleKept();

    // The file written before, if it is still the one at its path and was not cut.
    const QString dirPath = FileUtils::supportDirPath();
    QString path = dirPath.isEmpty() || fileName.isEmpty() ? QString()
                                                           : QDir::cleanPath(dirPath + QLatin1Char('/') + fileName);
    std::shared_ptr<KeptFile> kept = path.isEmpty() ? nullptr : _kept.value(path);
    std::optional<struct stat> status;
    if (kept) {
        status = statOf(path);
        if (!status || status->st_dev != kept->device || status->st_ino != kept->inode || status->st_size < kept->size
            || !S_ISREG(status->st_mode)) {
            _closeKept(path);
            kept.reset();
        }
    }
    QString folder;
    if (kept) {
        folder = QFileInfo(path).absolutePath();
    } else {
        const std::optional<QFileInfo> file = FileUtils::fileOf(fileName);
        if (!file)
            return std::unexpected(QStringLiteral("无法获取日志文件: ") + fileName);
        path = file->absoluteFilePath();
        folder = file->absolutePath();
        status = statOf(path);
    }
    // Log files hold what the register did for whom: they are owner-only, like the settings.
    if (status && (status->st_mode & (S_IRWXG | S_IRWXO)))
        QFile::setPermissions(path, ownerOnly);
    const QByteArray marker = LogConfig::headerMarker.toUtf8();

    // The disk's last megabytes belong to the settings and the pending payments.
    const std::optional<qint64> free = freeBytesOf(folder);
    if (free && *free - data.size() - headerBytes.size() < diskReserveBytes) {
        ++_reserveRefusals;
        return std::unexpected(QStringLiteral("磁盘空间不足，日志未写入: ") + fileName);
    }
    const qint64 size = status ? qint64(status->st_size) : 0;
    const bool rotated = size > 0 && size + data.size() > fileCapBytes;
    if (rotated) {
        _rotate(path);
        kept.reset();
    }
    // A new file (made empty just now) starts with the header.
    const bool fresh = !kept && size == 0;
    _keepFolderWithinCap(folder, path, data.size() + (rotated || fresh ? headerBytes.size() : 0));
    if (rotated)
        return FileUtils::writeFileAtomically(path, headerBytes + data);

    // Appends to the kept file, opening and keeping it first when it is not; `firstBytes` are what
    // goes in before the entries (the header of a new file).
    auto append = [&](const QByteArray &firstBytes) -> std::expected<void, QString> {
        if (!kept) {
            auto opened = std::make_shared<KeptFile>();
            opened->file.setFileName(path);
            ++_fileOpenings;
            // Unbuffered: a write the disk refuses fails here, not in a later flush.
            if (!opened->file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
                return std::unexpected(opened->file.errorString());
            struct stat st {};
            if (::fstat(opened->file.handle(), &st) == 0) {
                opened->device = st.st_dev;
                opened->inode = st.st_ino;
                opened->size = qint64(st.st_size);
                kept = opened;
                _kept.insert(path, opened);
            } else {
                kept = opened; // written once, not kept
            }
        }
        const QByteArray bytes = firstBytes.isEmpty() ? data : firstBytes + data;
        if (kept->file.write(bytes) != bytes.size()) {
            const QString error = kept->file.errorString();
            _closeKept(path);
            return std::unexpected(error);
        }
        kept->size += bytes.size();
        kept->usedAtMs = AppClock::monotonicMs();
        return {};
    };

    // A kept file had its header when it was opened.
    if (kept)
        return append({});
    if (fresh)
        return append(headerBytes);
    // The marker is looked for in the raw bytes, so a file with a damaged byte somewhere still
    // takes new entries.
    ++_fileOpenings;
    if (_readFirstLine(path).contains(marker))
        return append({});

    ++_fileOpenings;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::unexpected(f.errorString());
    const QByteArray old = f.readAll();
    f.close();
    if (old.contains(marker))
        return append({});
    // A file without the header (made by hand, or cut) is rewritten once: header, old content,
    // new entries.
    return FileUtils::writeFileAtomically(path, headerBytes + old + data);
}

QCoro::Task<> LogHelper::writeImmediateLog(QString fileName, QString text)
{
    if (text.isEmpty())
        co_return;
    text = boundedEntry(text);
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
