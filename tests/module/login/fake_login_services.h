/*
 * Answers the login flow's calls from fields a test sets beforehand and appends a short name to
 * steps for almost all of them, so the test can compare the whole sequence. Requests, message code
 * calls and alert texts are kept in lists of their own. The coroutines finish without waiting,
 * except cleanShopData, which awaits the real settings store. Scripted answers must be in place
 * before the call that reads them.
 */
#pragma once

#include "module/login/login_services.h"
#include "net/local/local_repository.h"

#include <QStringList>

#include <deque>

// Login services that record every step in order and answer from scripts.
class FakeLoginServices final : public LoginServices {
public:
    struct LoginCall {
        LoginRequestEntity request;
        bool newLogin;
    };

    QStringList steps;
    std::vector<LoginCall> logins;
    // An entry of std::nullopt is a refused login, which is not the same as an empty queue.
    // Entries are used once, front first.
    std::deque<std::optional<LoginResponseEntity>> loginAnswers; // empty: a default answer
    // Stays in place for repeated calls, unlike loginAnswers; std::nullopt stands for a failed
    // fetch.
    std::optional<ShopOrderDetail> orderDetail;
    bool smsResult = true;
    std::vector<std::pair<QString, QString>> smsCalls;
    std::vector<nlohmann::ordered_json> orderConfigs;
    QList<LoginRequestEntity> users;
    QString orderWay;
    bool confirmAlerts = true;
    QStringList alerts; // text + " / " + button
    // Goes up on show and down on close, so 0 at the end of a test means the two were balanced.
    int openLoading = 0;
    QStringList loadingTexts;
    std::function<void()> pendingContinuation;
    bool holdVersionCheck = false;

    // Passing std::nullopt as the shop id gives an answer without one, not the default 1001.
    static LoginResponseEntity answer(std::optional<QString> shopId = QStringLiteral("1001"),
                                      std::optional<QString> status = std::nullopt)
    {
        LoginResponseEntity a;
        a.retCode = "00";
        a.shopId = shopId;
        a.shopStatus = status;
        return a;
    }
    // The nested parts are filled in from the outside inwards, because -> may reach into one only
    // after it holds a value.
    static ShopOrderDetail detail(std::optional<QString> businessModel)
    {
        ShopOrderDetail d;
        d.detail = ShopOrderDetailInfo{};
        d.detail->shopBusiConfigDto = ShopBusiConfigDto{};
        d.detail->shopBusiConfigDto->businessModel = businessModel;
        d.detail->shopDetail = ShopDetail{};
        d.detail->shopDetail->shopName = "Test shop";
        d.detail->shopDetail->countryCode = "CHN";
        return d;
    }

    QCoro::Task<std::optional<LoginResponseEntity>> login(LoginRequestEntity request, bool newLogin) override
    {
        steps << (newLogin ? "login(new)" : "login(again)");
        logins.push_back({request, newLogin});
        if (loginAnswers.empty())
            co_return answer();
        // Copied before pop_front destroys the element.
        auto a = loginAnswers.front();
        loginAnswers.pop_front();
        co_return a;
    }
    QCoro::Task<bool> sendSmsCode(QString dialCode, QString phone) override
    {
        steps << "sendSmsCode";
        smsCalls.emplace_back(dialCode, phone);
        co_return smsResult;
    }
    QCoro::Task<std::optional<ShopOrderDetail>> shopOrderDetail() override
    {
        steps << "shopOrderDetail";
        co_return orderDetail;
    }
    void shopOrderConfig(nlohmann::ordered_json body) override
    {
        steps << "shopOrderConfig";
        orderConfigs.push_back(std::move(body));
    }
    QList<LoginRequestEntity> userList() override { return users; }
    void removeUserInfoByIndex(int index) override
    {
        steps << QStringLiteral("removeUser(%1)").arg(index);
        // The index has to lie inside the list, as QList::removeAt demands; it is recorded first,
        // so steps shows it.
        users.removeAt(index);
    }
    QCoro::Task<> saveUserInfo() override
    {
        steps << "saveUserInfo";
        co_return;
    }
    void userListClear() override
    {
        steps << "userListClear";
        users.clear();
    }
    void keepShopOrderDetail(const ShopOrderDetailInfo &) override { steps << "keepShopOrderDetail"; }
    QString cashierOrderWay() override { return orderWay; }
    void setCashierOrderWay(QString way) override { orderWay = way; }
    // Not recorded, so the expected step lists need not name it.
    void setAddTemporarySpu(QString) override {}
    int showLoadingDialog(QString text) override
    {
        steps << "showLoading";
        loadingTexts << text;
        ++openLoading;
        // The number handed out is the count after opening: 1 for a first dialog, 2 if a second
        // opens before it closes. closeLoadingDialog does not look at it, so a test can check the
        // balance but not the pairing.
        return openLoading;
    }
    void closeLoadingDialog(int) override
    {
        steps << "closeLoading";
        --openLoading;
    }
    QCoro::Task<> showIKnowAlertDialog(QString text, QString button) override
    {
        steps << "iKnowAlert";
        alerts << text + " / " + button;
        co_return;
    }
    QCoro::Task<bool> showAlertDialog(QString text) override
    {
        steps << "confirmAlert";
        // Keeps the text alone, without the " / " and button that showIKnowAlertDialog adds.
        alerts << text;
        co_return confirmAlerts;
    }
    void exitApp() override { steps << "exitApp"; }
    // Forgets the shop in the settings store as the program's does, so a test reads the unbound state.
    QCoro::Task<> cleanShopData() override
    {
        steps << "cleanShopData";
        co_await LocalRepository::instance().cleanShopData();
    }
    void clearStaffPermissionMenu() override { steps << "clearStaffPermissionMenu"; }
    void updateStaffPermissionMenu(const QList<ResourceList> &) override { steps << "updateStaffPermissionMenu"; }
    void deleteOldLogs() override { steps << "deleteOldLogs"; }
    void setServiceAndMust(const QList<MustEatVoList> &) override { steps << "setServiceAndMust"; }
    QCoro::Task<> fetchMemberConfig() override
    {
        steps << "fetchMemberConfig";
        co_return;
    }
    void clearMemberConfig() override { steps << "clearMemberConfig"; }
    void changeOrderWayHint(QString) override { steps << "changeOrderWayHint"; }
    void checkUpdate(std::function<void()> continuation) override
    {
        steps << "checkUpdate";
        // When held, the rest of the login waits in pendingContinuation until a test calls it;
        // otherwise it runs inside this call, so its steps land right after checkUpdate.
        if (holdVersionCheck)
            pendingContinuation = std::move(continuation);
        else
            continuation();
    }
    QCoro::Task<> showSynDataDialog() override
    {
        steps << "synData";
        co_return;
    }
    void startDeviceRegistration() override { steps << "startDeviceRegistration"; }
    void setUsageReportUser(QString) override { steps << "setUsageReportUser"; }
    void queryCallNumberConfig() override { steps << "queryCallNumberConfig"; }
    void fetchMakingNumber() override { steps << "fetchMakingNumber"; }
    void startConnectionMonitor() override { steps << "startConnectionMonitor"; }
    void refreshUsbPrinters() override { steps << "refreshUsbPrinters"; }
    void isOpenShift() override { steps << "isOpenShift"; }
    void fetchUnReadNoticeList() override { steps << "fetchUnReadNoticeList"; }
};
