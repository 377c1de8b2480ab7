#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "utils/device_ip_util.h"

// The personal centre of the end drawer: which of its views shows ("show_sys": "0" the main view,
// "1" the system and safety list, "2" the permissions, "3" their usage; anything else the main
// view), what the main view reads from the session and the shop, and its actions. It keeps no
// business data: every line is read from the process-wide managers when asked.
class UserInfoDrawerLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by UserInfoDrawerLogic::to()")
    Q_PROPERTY(QString show_sys READ showSys NOTIFY updated)
    // 0 to 3: the view shown.
    Q_PROPERTY(int view READ view NOTIFY updated)
    Q_PROPERTY(QString shopName READ shopName NOTIFY updated)
    Q_PROPERTY(QString shopId READ shopId NOTIFY updated)
    Q_PROPERTY(QString shopAddress READ shopAddress NOTIFY updated)
    Q_PROPERTY(QString shopLogo READ shopLogo NOTIFY updated)
    Q_PROPERTY(QString userName READ userName NOTIFY updated)
    Q_PROPERTY(QString roleText READ roleText NOTIFY updated)
    Q_PROPERTY(QString userLogo READ userLogo NOTIFY updated)
    // The edition leaves out the shop address, the role line and the filing number.
    Q_PROPERTY(bool showEditionLines READ showEditionLines CONSTANT)
    Q_PROPERTY(QString versionText READ versionText NOTIFY updated)
    Q_PROPERTY(QString filingNumber READ filingNumber CONSTANT)
    Q_PROPERTY(bool showPlateNo READ showPlateNo NOTIFY updated)
    Q_PROPERTY(QString orderWayText READ orderWayText NOTIFY orderWayChanged)
    Q_PROPERTY(bool showHandoverShift READ showHandoverShift NOTIFY updated)
    // Followed while the drawer lives: the update mark, the MQTT link and this machine's address.
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY updateMarkChanged)
    Q_PROPERTY(bool mqttConnected READ mqttConnected NOTIFY mqttChanged)
    Q_PROPERTY(QString mqttText READ mqttText NOTIFY mqttChanged)
    Q_PROPERTY(QString lanAddress READ lanAddress NOTIFY lanAddressChanged)

public:
    static constexpr const char *typeName = "UserInfoDrawerLogic";
    static void registerType();
    // The registered controller, registered now when there is none.
    Q_INVOKABLE static UserInfoDrawerLogic *to();

    explicit UserInfoDrawerLogic(QObject *parent = nullptr);

    // The main view, and a fresh LAN address.
    Q_INVOKABLE void onInit();
    Q_INVOKABLE void setShow(const QString &value);

    QString showSys() const { return _showSys; }
    int view() const;
    QString shopName() const;
    QString shopId() const;
    QString shopAddress() const;
    QString shopLogo() const;
    QString userName() const;
    QString roleText() const;
    QString userLogo() const;
    bool showEditionLines() const;
    QString versionText() const;
    QString filingNumber() const;
    bool showPlateNo() const;
    QString orderWayText() const;
    bool showHandoverShift() const;
    bool hasUpdate() const;
    bool mqttConnected() const;
    QString mqttText() const;
    QString lanAddress() const { return _ip.ip(); }

    // "1" plate, "2" table, "3" either, "4" neither: the key of the way's text; empty otherwise.
    static QString getCashierOrderWayStr(const QString &orderWay);

    // ---- actions ----
    Q_INVOKABLE void closeApp();
    Q_INVOKABLE void openCashDrawer() { runOpenCashDrawer(); }
    QCoro::Task<> runOpenCashDrawer();
    Q_INVOKABLE void refreshUploadToken();
    Q_INVOKABLE void syncData();
    Q_INVOKABLE void checkUpdate();
    Q_INVOKABLE void reconnectMqtt() { runReconnectMqtt(); }
    QCoro::Task<> runReconnectMqtt();
    Q_INVOKABLE void editPassword();
    Q_INVOKABLE void chooseOrderWay();
    Q_INVOKABLE void uploadLog() { runUploadLog(); }
    QCoro::Task<> runUploadLog();
    Q_INVOKABLE void changeShifts() { runChangeShifts(); }
    QCoro::Task<> runChangeShifts();
    // The logout road: confirm, the open shift's question when the shop hands shifts over, logout.
    // The system and safety list's web rows: "userAgreement1", "privacyPolicy1",
    // "privacy_policy_zhaiyao", "personal_information_list", "tips_third_parties_information".
    Q_INVOKABLE void openSafetyPage(const QString &row);
    Q_INVOKABLE void logout();
    QCoro::Task<> runLogoutAfterConfirm();

Q_SIGNALS:
    void updated();
    void orderWayChanged();
    void updateMarkChanged();
    void mqttChanged();
    void lanAddressChanged();
    // The drawer closes (before the shift screen opens).
    void closeDrawerRequested();

private:
    QCoro::Task<> logoutNow();
    QCoro::Task<> handoverAndLogout(QString shiftListId);
    QCoro::Task<> _logoutRoad();
    QString _showSys = QStringLiteral("0");
    // From the logout's confirm to its end: a second logout is inert, so a handover on its way is
    // never sent twice (its loading cover can be tapped away).
    bool _loggingOut = false;
    IpNotifier _ip;
};
