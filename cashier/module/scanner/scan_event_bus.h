#pragma once

#include <QObject>
#include <QString>

#include <functional>

// A scanned code as it may stand in a log: the first and last four characters, the rest as "*";
// a code of eight characters or fewer keeps a quarter of its length at each end ("12****78",
// "1****6", "***").
QString maskScanCode(const QString &code);

// The process-wide broadcast of completed scans. Subscribers receive each text after the event
// that completed it has been handled (queued on the UI thread).
class ScanEventBus : public QObject {
    Q_OBJECT
public:
    static ScanEventBus &instance();

    // Broadcasts a non-empty text; an empty one is dropped.
    void emitScanResult(const QString &text);
    // `callback` receives every later scan while `context` lives.
    QMetaObject::Connection subscribe(QObject *context, std::function<void(const QString &)> callback);

Q_SIGNALS:
    void scanResult(const QString &text);

private:
    ScanEventBus() = default;
};
