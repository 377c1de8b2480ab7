#pragma once

#include <QString>
#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <vector>

#include "utils/seam_entry.h"

// What the session services (logged-in user, device registration, app timer, version check, goods
// cache) reach in the layers above them: the realtime channels, the printing engine, the peripheral
// and member screens, the fast-food cart and the update dialog. The program installs its own at
// start; until then (and in tests that install none) every step does nothing, so the services run
// headless.
class SessionHooks {
public:
    virtual ~SessionHooks() = default;

    // Installs the hooks (nullptr restores the silent ones). The caller keeps ownership.
    static void install(SessionHooks *hooks);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
    static SessionHooks &instance();

    // --- the login clean-up, in its order ---
    virtual void stopConnectionMonitor() {}
    virtual void resetContinuousWeighAnchor() {}
    virtual QCoro::Task<> mqttLogOutAndClear() { co_return; }
    // The member panel shows an empty member without firing the member-refresh event.
    virtual void resetMemberPanelMember() {}
    virtual void forgetMemberBenefitsCoupon() {}
    virtual void clearMemberPanel() {}
    virtual void resetMemberConfig() {}
    virtual void disposeKitchenDisplayServer() {}

    // --- the user's own logout ---
    // Clears the fast-food cart as a logout and puts the fast-food screen back to its ordering view.
    virtual void clearFastFoodCartForLogout() {}

    // --- device registration ---
    virtual QCoro::Task<> reloadPrinterList() { co_return; }
    virtual bool kitchenDisplayServerIsRunning() { return false; }
    virtual void startKitchenDisplayServer(const QString &ip) { (void)ip; }
    // Creates the MQTT engine and lets it initialise and connect.
    virtual QCoro::Task<> mqttInitAndConnect() { co_return; }

    // --- app-wide timer ---
    virtual void autoGetPrinterListByTimer() {}

    // --- goods cache: USB printers ---
    // The USB devices of this machine as key/value maps (already passed through the edition's
    // device filter); none when the USB interface cannot be built.
    virtual QCoro::Task<std::optional<std::vector<nlohmann::ordered_json>>> usbDeviceList()
    {
        co_return std::vector<nlohmann::ordered_json>{};
    }

    // --- version check ---
    // Shows the update dialog, which later runs `onDone` or starts the download. False when there
    // is no screen to show it on.
    virtual bool showUpdateVersionDialog(const QString &updateDesc, const QString &newUrl, bool forceUpdate,
                                         std::function<void()> onDone)
    {
        (void)updateDesc;
        (void)newUrl;
        (void)forceUpdate;
        (void)onDone;
        return false;
    }
};

// The program's session services: one entry per step of SessionHooks, each filled by the feature
// that owns it, in that feature's wiring (the MQTT and kitchen-display steps by the realtime layer,
// the printers' by the printing engine, the members' by the members, the fast-food cart's by fast
// food, ...). The services wiring installs `hooks()`, whose every step calls its entry; an entry
// left empty does the silent default of SessionHooks.
struct SessionSteps {
    std::function<void()> stopConnectionMonitor;
    std::function<void()> resetContinuousWeighAnchor;
    std::function<QCoro::Task<>()> mqttLogOutAndClear;
    std::function<void()> resetMemberPanelMember;
    std::function<void()> forgetMemberBenefitsCoupon;
    std::function<void()> clearMemberPanel;
    std::function<void()> resetMemberConfig;
    std::function<void()> disposeKitchenDisplayServer;
    std::function<void()> clearFastFoodCartForLogout;
    std::function<QCoro::Task<>()> reloadPrinterList;
    std::function<bool()> kitchenDisplayServerIsRunning;
    std::function<void(const QString &ip)> startKitchenDisplayServer;
    std::function<QCoro::Task<>()> mqttInitAndConnect;
    std::function<void()> autoGetPrinterListByTimer;
    std::function<QCoro::Task<std::optional<std::vector<nlohmann::ordered_json>>>()> usbDeviceList;
    std::function<bool(const QString &updateDesc, const QString &newUrl, bool forceUpdate, std::function<void()> onDone)>
        showUpdateVersionDialog;

    static SessionSteps &program();
    // The session hooks that call the program's steps.
    static SessionHooks &hooks();
    // Each entry with whether it is set ("SessionHooks.<step>").
    SeamEntries entries() const;
};
