#pragma once

#include <QString>
#include <QCoro/QCoroTask>

// Tap-to-pay: not available on this platform; init only logs that.
class AbcpTouchManager {
public:
    static AbcpTouchManager &instance();
    QCoro::Task<> init(QString shopId, QString shopName);
    bool enabled() const { return _enabled; }

private:
    AbcpTouchManager() = default;
    bool _enabled = false;
};
