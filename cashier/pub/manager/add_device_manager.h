#pragma once

#include "utils/periodic_timer_util.h"

#include <QString>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// Registers this cash register with the merchant server after every login, every 20 s until the
// server answers with a device id (the cashier id). The first answer of a round stores the cashier
// id, reloads the printer list, reads the device's bindings (which start or dispose the
// kitchen-display server), caches the vouchers of tables and, 2 s later, connects to the MQTT
// broker. An answer without a device id counts as a failure (nothing may start with an empty
// cashier id); later answers of the same round, and answers that arrive after dispose(), are
// ignored, so the services start once. UI thread only.
class AddDeviceManager {
public:
    static constexpr int registerIntervalMs = 20000;
    static constexpr int mqttStartDelayMs = 2000;

    static AddDeviceManager &instance();

    // Starts the registration loop unless one is active.
    void startGetDeviceId();
    // Reads the device's bindings and starts or disposes the kitchen-display server by them.
    QCoro::Task<> queryDeviceInfo();
    // Cancels a registration loop that is still trying; answers still on their way are ignored.
    void dispose();

    bool isRegistering() const { return registerTimer && registerTimer->isActive(); }

    // "1" when this device takes delivery-platform orders, "0" when not.
    QString takeoutType;
    // "1" when this device is the main cashier (network printing, kitchen displays), "0" when not.
    QString bindPrintType;

private:
    AddDeviceManager() = default;
    QCoro::Task<> _register(quint64 round);
    QCoro::Task<> _queryDeviceInfo(quint64 round);
    void _dropTimer();

    std::shared_ptr<PeriodicTimerUtil> registerTimer;
    // Each loop (and each dispose) starts a new round; one success is acted on per round.
    quint64 _round = 0;
    quint64 _registeredRound = 0;
};
