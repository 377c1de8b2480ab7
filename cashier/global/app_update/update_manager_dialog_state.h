#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the update dialog does: "not now" (the day is stored under "updateTime") and "download and
// update": the installer is fetched into the temporary folder "cashier_update" under the progress
// dialog with an HTTP client of its own (none of the merchant API's headers), its detached
// signature (the address + ".sig") is checked against the update publisher, the installer runs,
// and once it has run successfully the program ends with code 0 so that it can be replaced. Any
// failure closes the progress dialog and toasts "下载或安装失败: " with the reason; the program keeps
// running. Every step is written to the update log.
class UpdateManagerDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit UpdateManagerDialogState(QObject *parent = nullptr);

    Q_INVOKABLE void decline();
    // Starts the download; it runs on after the dialog has gone.
    Q_INVOKABLE void downloadWindows(const QString &url);
    Q_INVOKABLE static void writeLog(const QString &text);

    // The installer's file name: the address's last path segment when it ends with `suffix`
    // (letter case counts) and is a plain name, otherwise "cashier_update" + suffix.
    static QString installerFileName(const QString &url, const QString &suffix);
    // The whole download and install; false when it failed (the toast is shown).
    static QCoro::Task<bool> runDownload(QString url);

    static constexpr int connectTimeoutMs = 120 * 1000;
    static constexpr int receiveTimeoutMs = 300 * 1000;
};
