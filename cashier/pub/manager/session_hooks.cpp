/*
 * Routes the calls of the session services to functions that higher layers register.
 * SessionHooks::instance() gives the installed object, or a silent one whose steps do nothing. The
 * stepped hooks look up their entry in the table of SessionSteps::program() at every call and run
 * it, or log its name and fall back to the base behaviour. Because the lookup is late, features
 * may fill the table before or after install(), as long as an entry is set before its step is
 * first needed.
 */
#include "pub/manager/session_hooks.h"

#include "pub/log/unset_seam_log.h"

namespace {
// Not owned: an installed object has to outlive its use here, or be replaced through install()
// before it is destroyed.
SessionHooks *g_hooks = nullptr;
}

void SessionHooks::install(SessionHooks *hooks) { g_hooks = hooks; }

SessionHooks &SessionHooks::instance()
{
    // A plain base-class object, so its steps are the empty defaults; it stands in whenever no
    // hooks are installed.
    static SessionHooks silent;
    if (!g_hooks)
        UnsetSeamLog::once(QStringLiteral("SessionHooks"));
    return g_hooks ? *g_hooks : silent;
}

namespace {
// The name built here has to match the row in entries(): "usbDeviceList" is logged as
// "SessionHooks.usbDeviceList".
void unsetStep(const char *step) { UnsetSeamLog::once(QStringLiteral("SessionHooks.") + QLatin1String(step)); }

// Every step calls the program's entry; an empty entry keeps the silent default and writes the
// unset-seam line once.
class SteppedSessionHooks final : public SessionHooks {
public:
    static const SessionSteps &s() { return SessionSteps::program(); }
    void stopConnectionMonitor() override
    {
        if (s().stopConnectionMonitor)
            s().stopConnectionMonitor();
        else
            unsetStep("stopConnectionMonitor");
    }
    void resetContinuousWeighAnchor() override
    {
        if (s().resetContinuousWeighAnchor)
            s().resetContinuousWeighAnchor();
        else
            unsetStep("resetContinuousWeighAnchor");
    }
    // Callers await the entry's whole task, so whatever follows in the clean-up starts after it
    // has finished. Don't replace the entry while its task is suspended: a lambda coroutine reads
    // its captures from the function object stored in the table.
    QCoro::Task<> mqttLogOutAndClear() override
    {
        if (s().mqttLogOutAndClear)
            co_await s().mqttLogOutAndClear();
        else
            unsetStep("mqttLogOutAndClear");
    }
    void resetMemberPanelMember() override
    {
        if (s().resetMemberPanelMember)
            s().resetMemberPanelMember();
        else
            unsetStep("resetMemberPanelMember");
    }
    void forgetMemberBenefitsCoupon() override
    {
        if (s().forgetMemberBenefitsCoupon)
            s().forgetMemberBenefitsCoupon();
        else
            unsetStep("forgetMemberBenefitsCoupon");
    }
    void clearMemberPanel() override
    {
        if (s().clearMemberPanel)
            s().clearMemberPanel();
        else
            unsetStep("clearMemberPanel");
    }
    void resetMemberConfig() override
    {
        if (s().resetMemberConfig)
            s().resetMemberConfig();
        else
            unsetStep("resetMemberConfig");
    }
    void disposeKitchenDisplayServer() override
    {
        if (s().disposeKitchenDisplayServer)
            s().disposeKitchenDisplayServer();
        else
            unsetStep("disposeKitchenDisplayServer");
    }
    void clearFastFoodCartForLogout() override
    {
        if (s().clearFastFoodCartForLogout)
            s().clearFastFoodCartForLogout();
        else
            unsetStep("clearFastFoodCartForLogout");
    }
    // With an empty entry this is still a coroutine that simply completes, so awaiting it is valid
    // in both cases.
    QCoro::Task<> reloadPrinterList() override
    {
        if (s().reloadPrinterList)
            co_await s().reloadPrinterList();
        else
            unsetStep("reloadPrinterList");
    }
    bool kitchenDisplayServerIsRunning() override
    {
        if (s().kitchenDisplayServerIsRunning)
            return s().kitchenDisplayServerIsRunning();
        unsetStep("kitchenDisplayServerIsRunning");
        // The qualified name calls the base version directly, which answers false; an unqualified
        // call would come back to this override and recurse without end.
        return SessionHooks::kitchenDisplayServerIsRunning();
    }
    void startKitchenDisplayServer(const QString &ip) override
    {
        if (s().startKitchenDisplayServer)
            s().startKitchenDisplayServer(ip);
        else
            unsetStep("startKitchenDisplayServer");
    }
    QCoro::Task<> mqttInitAndConnect() override
    {
        if (s().mqttInitAndConnect)
            co_await s().mqttInitAndConnect();
        else
            unsetStep("mqttInitAndConnect");
    }
    // The app timer calls this about once a second while a user is logged in, so with an empty
    // entry the unset line must be written once and not per call.
    void autoGetPrinterListByTimer() override
    {
        if (s().autoGetPrinterListByTimer)
            s().autoGetPrinterListByTimer();
        else
            unsetStep("autoGetPrinterListByTimer");
    }
    QCoro::Task<std::optional<std::vector<nlohmann::ordered_json>>> usbDeviceList() override
    {
        if (s().usbDeviceList)
            co_return co_await s().usbDeviceList();
        unsetStep("usbDeviceList");
        // The fallback yields an empty list, not nullopt; nullopt is kept for a USB interface that
        // cannot be built.
        co_return co_await SessionHooks::usbDeviceList();
    }
    bool showUpdateVersionDialog(const QString &updateDesc, const QString &newUrl, bool forceUpdate,
                                 std::function<void()> onDone) override
    {
        // onDone is handed over to the entry. AppVersionUpdateManager::checkUpdate passes a copy
        // and runs its own one when the answer is false, so an entry that returns false must not
        // have called it, or it would run twice.
        if (s().showUpdateVersionDialog)
            return s().showUpdateVersionDialog(updateDesc, newUrl, forceUpdate, std::move(onDone));
        unsetStep("showUpdateVersionDialog");
        // Answers false without running onDone, which leaves checkUpdate to finish the check
        // itself.
        return SessionHooks::showUpdateVersionDialog(updateDesc, newUrl, forceUpdate, std::move(onDone));
    }
};
} // namespace

SessionSteps &SessionSteps::program()
{
    // Built on first use, so a feature's wiring can fill its entry without depending on the order
    // in which static objects are initialised.
    static SessionSteps steps;
    return steps;
}

SessionHooks &SessionSteps::hooks()
{
    // Holds no state of its own, so one object serves every caller and entries changed later take
    // effect at once.
    static SteppedSessionHooks hooks;
    return hooks;
}

SeamEntries SessionSteps::entries() const
{
    // A new step needs a field in SessionSteps, an override above and a row here; without the row,
    // an empty entry would not show up in this list.
    return {{QStringLiteral("SessionHooks.stopConnectionMonitor"), bool(stopConnectionMonitor)},
            {QStringLiteral("SessionHooks.resetContinuousWeighAnchor"), bool(resetContinuousWeighAnchor)},
            {QStringLiteral("SessionHooks.mqttLogOutAndClear"), bool(mqttLogOutAndClear)},
            {QStringLiteral("SessionHooks.resetMemberPanelMember"), bool(resetMemberPanelMember)},
            {QStringLiteral("SessionHooks.forgetMemberBenefitsCoupon"), bool(forgetMemberBenefitsCoupon)},
            {QStringLiteral("SessionHooks.clearMemberPanel"), bool(clearMemberPanel)},
            {QStringLiteral("SessionHooks.resetMemberConfig"), bool(resetMemberConfig)},
            {QStringLiteral("SessionHooks.disposeKitchenDisplayServer"), bool(disposeKitchenDisplayServer)},
            {QStringLiteral("SessionHooks.clearFastFoodCartForLogout"), bool(clearFastFoodCartForLogout)},
            {QStringLiteral("SessionHooks.reloadPrinterList"), bool(reloadPrinterList)},
            {QStringLiteral("SessionHooks.kitchenDisplayServerIsRunning"), bool(kitchenDisplayServerIsRunning)},
            {QStringLiteral("SessionHooks.startKitchenDisplayServer"), bool(startKitchenDisplayServer)},
            {QStringLiteral("SessionHooks.mqttInitAndConnect"), bool(mqttInitAndConnect)},
            {QStringLiteral("SessionHooks.autoGetPrinterListByTimer"), bool(autoGetPrinterListByTimer)},
            {QStringLiteral("SessionHooks.usbDeviceList"), bool(usbDeviceList)},
            {QStringLiteral("SessionHooks.showUpdateVersionDialog"), bool(showUpdateVersionDialog)}};
}

SeamEntries SessionHooks::seamEntries()
{
    // Tells only whether hooks are installed: after install(&SessionSteps::hooks()) it is true
    // even if every step is empty, which is what SessionSteps::entries() shows.
    return {{QStringLiteral("SessionHooks"), g_hooks != nullptr}};
}
