#pragma once

#include "pub/widget/dialog/dialog_handle.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The debug page's controller: the build and connection facts it shows and the switches and
// triggers of its entries. It keeps no state of its own: every read goes to the stores again, and
// `refreshed` redraws the page after each sheet closed.
class DebugPageLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QString buildNumber READ buildNumber NOTIFY refreshed)
    Q_PROPERTY(QString buildVersion READ buildVersion NOTIFY refreshed)
    Q_PROPERTY(QString baseUrl READ baseUrl NOTIFY refreshed)
    Q_PROPERTY(QString baseUrlSp READ baseUrlSp NOTIFY refreshed)
    Q_PROPERTY(QString mqttServer READ mqttServer NOTIFY refreshed)
    Q_PROPERTY(QString cashierId READ cashierId NOTIFY refreshed)
    Q_PROPERTY(QString deviceId READ deviceId NOTIFY refreshed)
public:
    static constexpr const char *typeName = "DebugPageLogic";
    // The environment sheet's height in logical pixels.
    static constexpr int sheetHeight = 322;
    // The payment-code announcement's fixed amount (minor units).
    static constexpr qint64 paymentCodeAmount = 1234567825;
    // How long the clear entry waits before it reports.
    static constexpr int clearReportDelayMs = 1000;

    explicit DebugPageLogic(QObject *parent = nullptr);
    static void registerType();
    static DebugPageLogic *to();

    QString buildNumber() const;
    QString buildVersion() const;
    // The base URL of this run, and the stored one (the production one when none is stored).
    QString baseUrl() const;
    QString baseUrlSp() const { return _getBaseUrl(); }
    QString mqttServer() const;
    QString cashierId() const;
    QString deviceId() const;

    // The environments in the sheet's order, each {name, code, url}.
    static QVariantList environments();
    static const QStringList &channels();

    // The sheets: each completes when its sheet has closed, then the page redraws.
    Q_INVOKABLE void openBaseUrlSheet() { showSelectBaseUrl(); }
    Q_INVOKABLE void openChannelSheet() { showSelectChannel(); }
    QCoro::Task<> showSelectBaseUrl();
    QCoro::Task<> showSelectChannel();
    // A tap on a sheet's row. An environment code outside the table stores nothing and only
    // closes the sheet.
    Q_INVOKABLE void pickBaseUrl(const QString &code) { changeBaseUrl(code); }
    Q_INVOKABLE void pickChannel(const QString &channel) { changeChannel(channel); }
    QCoro::Task<> changeBaseUrl(QString code);
    QCoro::Task<> changeChannel(QString channel);
    // The sheet's "cancel".
    Q_INVOKABLE void closeSheet();

    // "清除缓存": every local setting goes, the next start is a first one.
    Q_INVOKABLE void clearCacheEntry() { clearCache(); }
    QCoro::Task<> clearCache();

    // The announcement entries.
    Q_INVOKABLE void payVoice();
    Q_INVOKABLE void mealPickupVoice();
    Q_INVOKABLE void paymentCodeVoice();
    // "订单播报": a takeaway acceptance message handled as one from the server.
    Q_INVOKABLE void takeawayVoice() { simulateTakeaway(); }
    QCoro::Task<> simulateTakeaway();
    // The picture's long press.
    Q_INVOKABLE void postBug();
    // An entry of a test page: that view as a new page on the navigation stack.
    Q_INVOKABLE void openTestPage(const QString &view);

    // The title bar's back arrow: leaving the page ends the program (the shell's exit, which
    // closes the customer screen first).
    Q_INVOKABLE void exitApp();

    // The pick-up numbers of the announcement entry: a digit 0 or 1, "0", then 1 to 10.
    static QString randomPickupNumber();

Q_SIGNALS:
    void refreshed();

private:
    QString _getBaseUrl() const;
    QCoro::Task<> showSheet(QVariantList rows, QString kind);
    DialogHandle _sheet;
};
