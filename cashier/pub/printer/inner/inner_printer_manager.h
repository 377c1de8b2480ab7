#pragma once

#include "pub/entity/print/print_content.h"
#include "pub/printer/printer_content_wrap.h"

#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <deque>
#include <optional>

// The queue of a payment terminal's built-in printer. No built-in printer exists on this platform,
// so every job that reaches it is reported failed ("3") with a log line that says why.
class InnerPrinterManager : public QObject {
    Q_OBJECT
public:
    static InnerPrinterManager &instance();
    explicit InnerPrinterManager(QObject *parent = nullptr);

    // Prints one job on the built-in printer: here it always fails.
    QCoro::Task<> _innerPrint(PrintContent content);
    // Ends a job: "2" or "3". Test prints ("testContent") are not reported.
    void reportPrinterResult(const PrintContent &content, const QString &status);
    QCoro::Task<> _printTask();

    bool isPrinting() const { return _isPrinting; }

private:
    const QString _tag = QStringLiteral("内置打印机");
    std::deque<PrinterContentWrap> _taskQueue;
    std::deque<PrinterContentWrap> _printFailTaskQueue;
    bool _isPrinting = false;
    qint64 _printStartMs = 0;
    std::optional<PrinterContentWrap> curPrintContent;
};

InnerPrinterManager &innerPrinterManager();
