#pragma once

#include "utils/seam_entry.h"

#include <QString>
#include <QCoro/QCoroTask>

struct MqttEntity;

// What the MQTT link reaches outside the realtime layer: the network check, the centred toast,
// the printing engine, the log upload and the event bus. The program installs its own once those
// parts are wired in; the built-in one fires on the event bus and only logs what it cannot hand on.
class MqttLinkHooks {
public:
    virtual ~MqttLinkHooks() = default;

    // Installs the hooks (nullptr restores the built-in ones). The caller keeps ownership.
    static void install(MqttLinkHooks *hooks);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
    static MqttLinkHooks &instance();

    // Refreshes the connectivity fields; the MQTT state does not depend on the answer.
    virtual QCoro::Task<bool> isConnectedNet();
    virtual void showToastCenter(const QString &text);
    // Hands one print job, the unchanged payload text, to the printing engine.
    virtual void checkMQTTPrinterContent(const QString &payload);
    // Starts the remote log upload without a toast.
    virtual void upLoadedLog();
    // Fires the event on the app event bus.
    virtual void fire(const MqttEntity &entity);
};
