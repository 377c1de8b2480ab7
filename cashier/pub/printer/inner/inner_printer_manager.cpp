#include "pub/printer/inner/inner_printer_manager.h"

#include "pub/entity/codes/print_result.h"
#include "pub/log/log_work.h"
#include "pub/printer/print_flow_api.h"
#include "utils/app_clock.h"

InnerPrinterManager &InnerPrinterManager::instance()
{
    static InnerPrinterManager *manager = new InnerPrinterManager;
    return *manager;
}

InnerPrinterManager &innerPrinterManager() { return InnerPrinterManager::instance(); }

InnerPrinterManager::InnerPrinterManager(QObject *parent) : QObject(parent) { _printStartMs = AppClock::monotonicMs(); }

QCoro::Task<> InnerPrinterManager::_innerPrint(PrintContent content)
{
    reportPrinterResult(content, PrintResult::failed);
    LogWork::writeLog(QStringLiteral("打印失败:当前平台非Android，不支持内置打印机"), LogErrorType::printerError, _tag);
    co_return;
}

void InnerPrinterManager::reportPrinterResult(const PrintContent &content, const QString &status)
{
    if (content.printId.value_or(QString()) == QLatin1String("testContent"))
        return;
    _isPrinting = false;
    _printTask();
    LogWork::writeLog(QStringLiteral("上报打印结果:") + status + QStringLiteral(", printState: ") + status + QStringLiteral(", flowId: ")
                          + content.flowId.value_or(QString()) + QStringLiteral(" printerId:") + content.printId.value_or(QString())
                          + QStringLiteral(" printTime:") + QString::number(content.printTime.value_or(-1)),
                      LogErrorType::printerError, _tag);
    PrintFlowApi::instance().updatePrintFlow(content.flowId.value_or(QString()), status);
}

QCoro::Task<> InnerPrinterManager::_printTask()
{
    // Nothing queues jobs here: the queue keeps the shape of the other printer queues, and every
    // job it could take would fail like _innerPrint.
    if (!_taskQueue.empty() && _isPrinting && (AppClock::monotonicMs() - _printStartMs) / 60000 > 2) {
        LogWork::writeLog(QStringLiteral("打印流程阻塞超过2分钟，_taskQueue:") + QString::number(_taskQueue.size()) + u'\n',
                          LogErrorType::mqttPrintLog, _tag);
        _isPrinting = false;
    }
    if (_taskQueue.empty() && !_printFailTaskQueue.empty() && !_isPrinting) {
        for (auto &w : _printFailTaskQueue)
            _taskQueue.push_back(std::move(w));
        _printFailTaskQueue.clear();
    }
    while (!_taskQueue.empty() && !_isPrinting) {
        _isPrinting = true;
        _printStartMs = AppClock::monotonicMs();
        curPrintContent = _taskQueue.front();
        _taskQueue.pop_front();
        co_await _innerPrint(*curPrintContent->content);
    }
}

#include "moc_inner_printer_manager.cpp"
