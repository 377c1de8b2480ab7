#pragma once

#include "utils/seam_entry.h"

#include "pub/log/log_error_type.h"
#include "utils/async_mutex.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <QHash>

#include <deque>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

class AppTimer;

// One entry waiting to be written: its time-prefixed text, its log type and the caller-given name
// part of its file name (empty when none).
struct LogModel {
    QString text;
    LogErrorType type = LogErrorType::netError;
    QString name;
};

// One entry of the current batch: the file it goes to, the entry, and the header taken when the
// entry was made.
struct _BatchLogItem {
    QString fileName;
    LogModel model;
    QString header;
};

// The writer behind LogWork. Entries are batched in memory and written per file in one append,
// either when 10 have gathered or after 500 ms of quiet. Every file starts with the header of base
// information. Entries whose write failed wait in a retry queue. Every physical write waits for
// the one started before it, so no two writes overlap and the header check never interleaves.
//
// The logs are bounded so that no peer (a kitchen display asking for megabytes of cards, a large
// push) can fill the disk through them:
// - an entry longer than lineCapBytes keeps its start and says how long it was
//   ("… (2,143,220 bytes)");
// - a file that would grow past fileCapBytes is rotated: "<day><tag>.log" becomes
//   "<day><tag>.1.log" (the older ones move up to ".2", ...), and the oldest past
//   rotatedFilesKept is removed; the rotated files are log files of the day for the upload;
// - the log and dump files of the folder together stay within folderCapBytes, the oldest going
//   first;
// - a write that would leave less than diskReserveBytes free on the folder's disk is refused
//   (the entry waits in the retry queue), so the settings store and the pending-payment record,
//   which live on the same disk, always find room.
// The caps are variables only so that tests can shorten them.
//
// A flush runs on the UI thread between its other work (a print job's timer, a reply), so it costs
// little there: a file written before stays open and is only checked to be still the one at its
// path (a file moved, removed or cut is opened afresh and its header looked for again), the free
// space is one statvfs, and the folder is listed again only when it changed (a file made, moved or
// removed), the entries written since may reach its cap, or a minute passed (another process
// writing into it).
class LogHelper : public QObject {
    Q_OBJECT
public:
    static LogHelper &instance() { return _internal(); }

    static constexpr int batchLimit = 10;
    static constexpr int flushDelayMs = 500;
    // The retry queue keeps at most this many entries; the oldest are dropped beyond it.
    static constexpr int retryQueueLimit = 1000;
    // flushAll tries each waiting retry at most this many times before it gives up.
    static constexpr int flushAllRetryPasses = 3;

    // A request or reply of an ordinary order fits whole; card lists and bulk pushes are cut.
    static inline qint64 lineCapBytes = 8 * 1024;
    // Several days of an ordinary register's busiest log fit in one file.
    static inline qint64 fileCapBytes = 10 * 1024 * 1024;
    static inline int rotatedFilesKept = 2;
    // Four days (what the upload sends) of every log type, far below any register's disk.
    static inline qint64 folderCapBytes = 200 * 1024 * 1024;
    static inline qint64 diskReserveBytes = 64 * 1024 * 1024;
    // The text kept of an entry over lineCapBytes (UTF-8), masked, followed by its whole length;
    // an entry within the cap is masked and otherwise unchanged.
    static QString boundedEntry(const QString &text);
    // The n-th rotated file of `fileName` ("x.log" -> "x.<n>.log").
    static QString rotatedFileName(const QString &fileName, int n);
    // Entries refused because the disk was down to its reserve.
    qint64 reserveRefusals() const { return _reserveRefusals; }
    // The writes' own file work so far: log files opened (to look for the header or to append) and
    // listings of the folder.
    qint64 fileOpenings() const { return _fileOpenings; }
    qint64 folderListings() const { return _folderListings; }

    // Queues one entry; nothing is reported to the caller.
    QCoro::Task<> writeLog(QString header, std::optional<QString> name, QString text, LogErrorType logType);
    // Writes one entry now into `fileName`, outside the batch. A failure goes to the console.
    QCoro::Task<> writeImmediateLog(QString fileName, QString text);
    // Writes the batch and drains the retry queue (bounded), before an upload.
    QCoro::Task<> flushAll();

    // The file of a typed entry: date, ["-" name], tag, ".log".
    static QString logFileName(const QDate &date, const QString &name, LogErrorType type);
    // The day's exception file.
    static QString exceptionFileName(const QDate &date);
    // Keeps letters/digits of ASCII, ".", "_", "-" and CJK letters; every other character becomes
    // "_", so a caller-given name can never leave the log folder.
    static QString safeFileNamePart(const QString &name);

    bool uploadFree = true;

    // ---- log upload by mail ----
    // The logged-in shop's name and id; none without a shop detail.
    struct ShopIdentity {
        QString name;
        QString id;
    };
    using ShopProvider = std::function<std::optional<ShopIdentity>()>;
    // The program installs the user manager's shop at start.
    static void setShopProvider(ShopProvider provider);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
    // The connectivity kind written as the mail's "netStatus".
    static QString netStatus();

    // The whole exchange with the mail server is bounded by this (30 s; tests shorten it).
    static inline int mailLimitMs = 30000;
    // The fixed text shown after the build number.
    static inline const QString buildSuffix = QString();

    // Archives the log and dump files of the last four days and mails them to the support
    // mailboxes. True when sent or when there was nothing to send; false when an upload is already
    // running, the mail settings are missing or the sending failed. After a send only the files
    // that went into the archive (and did not change since) are deleted.
    QCoro::Task<bool> upLoadedLog(bool isToast = true);
    static QString _buildMailBodyText();
    static QString retainAlphanumericAndChinese(const QString &text);

    int batchSize() const { return int(_batch.size()); }
    int retryQueueSize() const { return int(_retryQueue.size()); }
    const std::deque<LogModel> &retryQueue() const { return _retryQueue; }
    bool isBusy() const { return _busy; }
    bool flushTimerActive() const;
    qint64 droppedEntries() const { return _dropped; }

private:
    LogHelper() = default;
    static LogHelper &_internal();
    static LogHelper *_ins;

    void _startFlushTimer();
    void _stopFlushTimer();
    QCoro::Task<> _flushBatch();
    QCoro::Task<> _processQueue();
    QCoro::Task<std::expected<void, QString>> _writeLogWithHeader(QString text, QString fileName, QString header);
    std::expected<void, QString> _writeNow(const QString &text, const QString &fileName, const QString &header);
    static QByteArray _readFirstLine(const QString &path);
    void _rotate(const QString &path);
    void _keepFolderWithinCap(const QString &dirPath, const QString &current, qint64 incoming);
    void _enqueueRetry(LogModel model);

    // A log file kept open for appending, with what identifies it at its path.
    struct KeptFile;
    // At most this many log files stay open; one unused for keptFileIdleMs is closed.
    static constexpr int keptFilesLimit = 32;
    static constexpr qint64 keptFileIdleMs = 60 * 1000;
    // The folder is listed again at the latest after this long.
    static constexpr qint64 folderRecountMs = 60 * 1000;
    void _closeKept(const QString &path);
    void _closeIdleKept();
    // The log and dump files' total at the last listing plus what was written since.
    struct FolderTally {
        QString dir;
        qint64 bytes = -1;
        qint64 changedNs = -1; // the folder's change time at the listing
        qint64 countedAtMs = 0;
    };

    std::deque<LogModel> _retryQueue;
    bool _busy = false;
    QList<_BatchLogItem> _batch;
    AppTimer *_flushTimer = nullptr;
    // The clock source the flush timer was made under (AppClock::sourceGeneration()).
    quint64 _flushTimerGeneration = 0;
    AsyncMutex _writeChain;
    qint64 _dropped = 0;
    qint64 _reserveRefusals = 0;
    qint64 _fileOpenings = 0;
    qint64 _folderListings = 0;
    QHash<QString, std::shared_ptr<KeptFile>> _kept;
    FolderTally _tally;
};
