#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class UsageReportClient;

// The usage-report test page's actions (`Demo`): each button calls the report client that
// UsageReportManager holds, taken when the page is made.
class RumDemoLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RumDemoLogic(QObject *parent = nullptr);

    // The host of the network error test, one that never resolves ("debug/rum_bad_url" of the
    // deployment configuration).
    static QString badUrl();

    Q_INVOKABLE void logInfoAll();
    Q_INVOKABLE void logInfoWhiteList();
    Q_INVOKABLE void customError();
    // The run-time error of reading a value never set, handed to the handler of uncaught errors.
    Q_INVOKABLE void runtimeError();
    Q_INVOKABLE void reportEvent();
    Q_INVOKABLE void timing();
    Q_INVOKABLE void startTimer();
    Q_INVOKABLE void endTimer();
    // A request to the host that never resolves, with the request's error toast.
    Q_INVOKABLE void networkError();

    static constexpr const char *unsetValueError = "LateInitializationError: Field 'value' has not been initialized.";

private:
    UsageReportClient &_client;
};
