#pragma once

#include "pub/entity/login/login_request_entity.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/entity/shop_config/shop_order_detail.h"
#include "pub/entity/shop_config/shop_shifts.h"
#include "pub/entity/store/staff_list_entity.h"

#include <QList>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

// The process-wide holder of the login: the login record, the users remembered on this device, the
// detail, business configuration and shifts of the shop logged into, the fast-food order way and
// commission staff, and the two ways a login ends (the user's own logout and the login clean-up).
// The remembered users live in the settings store under "userList" (owner-only file, never logged).
// An entry that does not remember its password ("rememberPsw" false, the only value set today) is
// stored without the encrypted password and code of its login: they stay in memory for the run,
// so the user can log in again with one tap until the program ends, and after a restart the login
// page asks for the password.
// UI thread only.
class UserInfoManager {
public:
    static UserInfoManager &instance();

    // --- login record and remembered users ---
    const std::optional<LoginResponseEntity> &loginResponse() const { return _loginResponse; }
    // Stores the login record and forgets the role text built from the previous one.
    void saveLoginInfo(LoginResponseEntity loginResponse);
    // Replaces every remembered entry of the same login name by `entry` (carrying the current
    // avatar URL) at the end of the list, and saves the list.
    void addUserInfo(LoginRequestEntity entry);
    QCoro::Task<> saveUserInfo();
    // The entry as it is stored: without its login ciphertext unless it remembers the password.
    static LoginRequestEntity storedForm(LoginRequestEntity entry);
    std::optional<LoginRequestEntity> getLastUserInfo() const;
    const QList<LoginRequestEntity> &userList() const { return _userList; }
    // Not saved: the caller saves afterwards.
    void removeUserInfoByIndex(qsizetype index);
    void userListClear() { _userList.clear(); }

    // --- the user ---
    QString getUserLogo() const;
    bool isUserLogoErr() const;
    // The role names of the login record joined by "/", "无" without a record or role-id list.
    QString getLoginRoles();

    // --- the shop ---
    const std::optional<ShopDetail> &shopDetail() const { return _shopDetail; }
    void setShopDetail(std::optional<ShopDetail> detail) { _shopDetail = std::move(detail); }
    const std::optional<ShopBusiConfigDto> &shopBusiConfigDto() const { return _shopBusiConfigDto; }
    void setShopBusiConfigDto(std::optional<ShopBusiConfigDto> config) { _shopBusiConfigDto = std::move(config); }
    const std::optional<QList<ShopShifts>> &shopShifts() const { return _shopShifts; }
    void setShopShifts(std::optional<QList<ShopShifts>> shifts) { _shopShifts = std::move(shifts); }

    std::optional<QString> shopId() const;
    std::optional<QString> getCountryCode() const;
    QString getShopLogo() const;
    bool isOpenEmployeeCommission() const;
    bool isOpenEarnestMoney() const;
    bool depositRequiredOpenTable() const;
    bool paperVoucherNoRequired() const;

    QString cashierOrderWay;
    std::optional<StaffInfo> commissionStaff;
    qint64 lastCartChangeTime = 0;

    // --- cart calculations ---
    // The number of the latest cart calculation sent (epoch milliseconds), shared by the pay-first
    // and the fast-food carts: an answer counts only when it echoes this number.
    qint64 calculateSeqId = 0;
    // Takes the next number: the time in milliseconds, or one more than the last when the clock
    // has not moved on, so two requests within one millisecond are still told apart.
    qint64 nextCalculateSeqId();

    // --- ending the login ---
    // The user's own logout. `inViewTree`: the caller runs inside the view tree, so the fast-food
    // cart is cleared as a logout first. Runs the server logout, the login clean-up, the common
    // clean-up and, 500 ms later, replaces every route by "/login".
    QCoro::Task<> loginOut(bool inViewTree = false);
    // Releases what the login started, in order: connection monitor, scale anchor, MQTT, member
    // panel and configuration, goods cache, kitchen-display server. The record fields stay.
    void loginOutClear();


private:
    UserInfoManager();

    QList<LoginRequestEntity> _userList;
    std::optional<LoginResponseEntity> _loginResponse;
    std::optional<ShopDetail> _shopDetail;
    std::optional<ShopBusiConfigDto> _shopBusiConfigDto;
    std::optional<QList<ShopShifts>> _shopShifts;
    QString _roleText;
};
