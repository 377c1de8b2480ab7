#pragma once

#include <QDir>
#include <QHostAddress>
#include <QLockFile>
#include <QTcpServer>

#include <memory>

// A loopback address of the 127.0.0.0/8 range held for this test process at one port, so that test
// programs running side by side each listen on their own address (Linux routes all of 127/8 to
// the loopback device). The claim lasts as long as the object.
class LoopbackClaim {
public:
    explicit LoopbackClaim(quint16 port, int first = 2)
        : _port(port)
    {
        for (int host = first; host <= 254; ++host) {
            const QString address = QStringLiteral("127.0.0.%1").arg(host);
            auto claim = std::make_unique<QLockFile>(
                QDir::temp().filePath(QStringLiteral("cashier-loopback-%1-%2.lock").arg(address).arg(port)));
            claim->setStaleLockTime(0);
            if (!claim->tryLock(0))
                continue;
            QTcpServer probe;
            if (!probe.listen(QHostAddress(address), port))
                continue;
            probe.close();
            _claim = std::move(claim);
            _address = QHostAddress(address);
            return;
        }
    }

    bool isValid() const { return _claim != nullptr; }
    QHostAddress address() const { return _address; }
    quint16 port() const { return _port; }

private:
    std::unique_ptr<QLockFile> _claim;
    QHostAddress _address;
    quint16 _port;
};
