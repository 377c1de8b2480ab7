#pragma once

// A customer-screen window whose process only waits: the test speaks for it on the link. Like the
// real customer window it answers every numbered call with "done"; every line the program sends is
// appended to `received`.

#include "global/sub_window_manager.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QObject>
#include <QString>

#include <gtest/gtest.h>

// `dir` holds the waiting stand-in process's script. Use with ASSERT_NO_FATAL_FAILURE.
inline void openStandInCustomerScreen(const QString &dir, QLocalSocket &socket, QByteArray &received)
{
    const QString script = dir + QStringLiteral("/customer.sh");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nsleep 120\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(SubWindowManager::instance().createWindow({}, script));
    socket.connectToServer(SubWindowManager::instance().linkName());
    ASSERT_TRUE(socket.waitForConnected(5000));
    QObject::connect(&socket, &QLocalSocket::readyRead, [&socket, &received] {
        while (socket.canReadLine()) {
            const QByteArray line = socket.readLine();
            received += line;
            const int callId = QJsonDocument::fromJson(line).object().value(QStringLiteral("callId")).toInt();
            if (callId > 0)
                socket.write(SubWindowManager::encode(QStringLiteral("done"), {{QStringLiteral("callId"), callId}}));
        }
    });
}
