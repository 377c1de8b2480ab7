#pragma once

#include <QObject>
#include <QString>

// The flow ids of picture jobs that have ended, printed or failed: the picture pipeline announces
// them, the test prints listen. Announcements are not kept: a listener hears only what comes
// after it started listening.
class PrintCompleteNotifier : public QObject {
    Q_OBJECT
public:
    static PrintCompleteNotifier &instance();

    void notifyPrintComplete(const QString &flowId) { Q_EMIT printCompleteStream(flowId); }

Q_SIGNALS:
    void printCompleteStream(const QString &flowId);

private:
    PrintCompleteNotifier() = default;
};
