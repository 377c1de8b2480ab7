#pragma once

#include <QString>
#include <QCoro/QCoroTask>

// Remembers the device id used at the first successful login, in "cashierDeviceSn.txt" of the
// roaming folder.
class DBUtils {
public:
    static DBUtils &instance();
    // Gives the id already kept (nothing is written then), or keeps `deviceId` and gives empty text.
    QCoro::Task<QString> saveDeviceSN(QString deviceId);

    const QString fileName = QStringLiteral("cashierDeviceSn.txt");
};
