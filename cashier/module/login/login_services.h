#pragma once

#include "utils/seam_entry.h"

#include "pub/entity/login/login_request_entity.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/entity/shop_config/shop_order_detail.h"

#include <QList>
#include <QString>
#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

// What the login road asks of the rest of the program: the server operations, the session's
// remembered users and shop data, the dialogs, the steps after a login that other screens and
// services own and the shell's own steps (leaving the program, forgetting the shop). The controller
// calls only through this, so a test hands in a fake and the shell installs the program's own at
// start (LoginServices::setDefault in ShellWiring::install).
class LoginServices {
public:
    virtual ~LoginServices() = default;

    // The services the controllers made from now on use (the caller keeps ownership; nullptr
    // leaves none installed).
    static void setDefault(LoginServices *services);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
    // The installed services. With none installed: services that log the unset seam once and
    // refuse every step (no login, no dialog, nothing removed), so the page stays where it is.
    static LoginServices &current();

    // --- server ---
    // A login: with a new key (newLogin, the password and code still in clear) or the remembered
    // request sent again as it is. None for any failure, which the call has shown already.
    virtual QCoro::Task<std::optional<LoginResponseEntity>> login(LoginRequestEntity request, bool newLogin) = 0;
    virtual QCoro::Task<bool> sendSmsCode(QString countryDialCode, QString phone) = 0;
    virtual QCoro::Task<std::optional<ShopOrderDetail>> shopOrderDetail() = 0;
    // Not awaited by the caller; the result is not looked at.
    virtual void shopOrderConfig(nlohmann::ordered_json body) = 0;

    // --- remembered users and session data ---
    virtual QList<LoginRequestEntity> userList() = 0;
    virtual void removeUserInfoByIndex(int index) = 0;
    virtual QCoro::Task<> saveUserInfo() = 0;
    virtual void userListClear() = 0;
    // Keeps the shop detail, business configuration and shift list of the shop order detail.
    virtual void keepShopOrderDetail(const ShopOrderDetailInfo &detail) = 0;
    virtual QString cashierOrderWay() = 0;
    virtual void setCashierOrderWay(QString orderWay) = 0;
    virtual void setAddTemporarySpu(QString flag) = 0;

    // --- dialogs ---
    // A modal loading dialog that a tap beside it does not close; the handle closes that one.
    virtual int showLoadingDialog(QString text) = 0;
    virtual void closeLoadingDialog(int handle) = 0;
    // The one-button alert, closed only by its button.
    virtual QCoro::Task<> showIKnowAlertDialog(QString text, QString button) = 0;
    // The confirm/cancel alert; true when confirmed.
    virtual QCoro::Task<bool> showAlertDialog(QString text) = 0;

    // --- the shell's own steps ---
    // Leaves the program (the customer screen is closed first when it is shown).
    virtual void exitApp() = 0;
    // Removes the settings that bind this register to its shop, each removal awaited before the
    // next; the language choice and the server base URL stay.
    virtual QCoro::Task<> cleanShopData() = 0;

    // --- steps after the login that other parts of the program own ---
    virtual void clearStaffPermissionMenu() {}
    virtual void updateStaffPermissionMenu(const QList<ResourceList> &resources) { Q_UNUSED(resources) }
    virtual void deleteOldLogs() {}
    virtual void setServiceAndMust(const QList<MustEatVoList> &mustEat) { Q_UNUSED(mustEat) }
    virtual QCoro::Task<> fetchMemberConfig() { co_return; }
    virtual void clearMemberConfig() {}
    virtual void changeOrderWayHint(QString orderWay) { Q_UNUSED(orderWay) }
    // The version check; runs `continuation` when no update is due or the user goes on without one.
    virtual void checkUpdate(std::function<void()> continuation) { continuation(); }
    // The data-synchronisation dialog; completes when it has closed.
    virtual QCoro::Task<> showSynDataDialog() { co_return; }
    virtual void startDeviceRegistration() {}
    virtual void setUsageReportUser(QString shopId) { Q_UNUSED(shopId) }
    virtual void queryCallNumberConfig() {}
    virtual void fetchMakingNumber() {}
    virtual void startConnectionMonitor() {}
    virtual void refreshUsbPrinters() {}
    // Open-shift check and the unread server notices after a home route was opened.
    virtual void isOpenShift() {}
    virtual void fetchUnReadNoticeList() {}
    // Asks the server about the payments that were under way when the program last stopped.
    virtual void resumePendingPayments() {}
};
