/*
 * Provides two fakes that install themselves as the current SessionHooks and SessionServer when
 * constructed and withdraw when destroyed. The hooks write their actions into one ordered list, so
 * a test can compare a whole sequence across components, and the server answers from values the
 * test sets while logging calls in a list of its own. Their coroutines wait for nothing, so the
 * lists show the order of the calls. A fake must live as long as code under test may still call
 * it.
 */
#pragma once

// Recording stand-ins for what the session services reach above their layer, and a scripted set of
// their server operations.

#include "pub/manager/session_hooks.h"
#include "pub/manager/session_server.h"

#include <QStringList>
#include <deque>
#include <functional>

// Records every step, in order, as one text each.
class RecordingSessionHooks : public SessionHooks {
public:
    QStringList steps;
    bool kitchenDisplayRunning = false;
    // When false, showUpdateVersionDialog returns false and neither records a step nor keeps the
    // completion.
    bool dialogScreen = true;
    std::function<void()> dialogDone; // the completion handed to the update dialog
    // Starts as a present but empty list; a test that wants no value at all has to reset it.
    std::optional<std::vector<nlohmann::ordered_json>> usbDevices = std::vector<nlohmann::ordered_json>{};

    RecordingSessionHooks() { SessionHooks::install(this); }
    ~RecordingSessionHooks() override
    {
        // Withdraws only if still the installed one, so destroying an older fake does not remove a
        // newer one. It installs null and does not bring back what was there before.
        if (&SessionHooks::instance() == this)
            SessionHooks::install(nullptr);
    }

    void stopConnectionMonitor() override { steps << QStringLiteral("connectionMonitor.stop"); }
    void resetContinuousWeighAnchor() override { steps << QStringLiteral("scale.anchor0"); }
    QCoro::Task<> mqttLogOutAndClear() override
    {
        steps << QStringLiteral("mqtt.logOutAndClear");
        co_return;
    }
    void resetMemberPanelMember() override { steps << QStringLiteral("member.emptyNoFire"); }
    void forgetMemberBenefitsCoupon() override { steps << QStringLiteral("member.coupon"); }
    void clearMemberPanel() override { steps << QStringLiteral("member.clear"); }
    void resetMemberConfig() override { steps << QStringLiteral("memberConfig.reset"); }
    void disposeKitchenDisplayServer() override
    {
        steps << QStringLiteral("kds.dispose");
        // Kept in step with startKitchenDisplayServer, so kitchenDisplayServerIsRunning answers
        // correctly after a start or a disposal.
        kitchenDisplayRunning = false;
    }
    void clearFastFoodCartForLogout() override { steps << QStringLiteral("fastFood.clearCart"); }
    QCoro::Task<> reloadPrinterList() override
    {
        steps << QStringLiteral("printers.reload");
        co_return;
    }
    bool kitchenDisplayServerIsRunning() override { return kitchenDisplayRunning; }
    void startKitchenDisplayServer(const QString &ip) override
    {
        steps << QStringLiteral("kds.start ") + ip;
        kitchenDisplayRunning = true;
    }
    QCoro::Task<> mqttInitAndConnect() override
    {
        steps << QStringLiteral("mqtt.initAndConnect");
        co_return;
    }
    void autoGetPrinterListByTimer() override { steps << QStringLiteral("printers.autoRetry"); }
    QCoro::Task<std::optional<std::vector<nlohmann::ordered_json>>> usbDeviceList() override { co_return usbDevices; }
    bool showUpdateVersionDialog(const QString &updateDesc, const QString &newUrl, bool forceUpdate,
                                 std::function<void()> onDone) override
    {
        if (!dialogScreen)
            return false;
        steps << QStringLiteral("updateDialog %1 %2 %3").arg(updateDesc, newUrl, forceUpdate ? "force" : "optional");
        // Returning true means the dialog now owns the completion; the fake stores it and does not
        // run it.
        dialogDone = std::move(onDone);
        return true;
    }

    // Compares whole texts, so "kds.start" does not count a step that also carries an address.
    int count(const QString &step) const { return int(steps.count(step)); }
};

// Server operations answered from scripts; each call is recorded by name.
class ScriptedSessionServer : public SessionServer {
public:
    QStringList calls;
    std::optional<UpdateVersionData> version;
    // May stay empty: queryGoodsSpu tests it first, since calling an empty std::function throws,
    // and then answers with no value.
    std::function<std::optional<GoodsSpuEntity>(const QString &)> goodsSpu;

    ScriptedSessionServer() { SessionServer::install(this); }
    ~ScriptedSessionServer() override
    {
        if (&SessionServer::instance() == this)
            SessionServer::install(nullptr);
    }

    QCoro::Task<std::optional<UpdateVersionData>> versionUpdate(bool showLoading) override
    {
        // The flag is formatted as a number, giving "versionUpdate loading=0" or "versionUpdate
        // loading=1".
        calls << QStringLiteral("versionUpdate loading=%1").arg(showLoading);
        // Returns a copy, so the same script answers later checks until the test changes it.
        co_return version;
    }
    QCoro::Task<> loginOut() override
    {
        calls << QStringLiteral("loginOut");
        co_return;
    }
    QCoro::Task<std::optional<GoodsSpuEntity>> queryGoodsSpu(QString spuId) override
    {
        calls << QStringLiteral("queryGoodsSpu ") + spuId;
        co_return goodsSpu ? goodsSpu(spuId) : std::nullopt;
    }
};
