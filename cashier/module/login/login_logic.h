#pragma once

#include "module/login/login_services.h"
#include "module/login/login_state.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QCoro/QCoroTask>

// The controller of the login page: checks the form, sends the login in one of its three ways,
// applies the answer, loads the shop's configuration and opens the home route of the business
// mode. Also the remembered users, the SMS code and unbinding the device from its shop.
class LoginLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /login")
    Q_PROPERTY(LoginState *state READ state CONSTANT)
    // The remembered users for the list: {loginName, index}.
    Q_PROPERTY(QVariantList userList READ userListModel NOTIFY userListChanged)
    Q_PROPERTY(int userCount READ userCount NOTIFY userListChanged)
    // What the shop bar shows (read from the settings store).
    Q_PROPERTY(QString storedShopName READ storedShopName NOTIFY storedShopChanged)
    Q_PROPERTY(QString storedShopId READ storedShopId NOTIFY storedShopChanged)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    // A translated text: it follows a language switch.
    Q_PROPERTY(QString appName READ appName NOTIFY appNameChanged)
public:
    // `services` none: the program's own.
    explicit LoginLogic(LoginServices *services = nullptr, QObject *parent = nullptr);
    ~LoginLogic() override;

    static constexpr const char *typeName = "LoginLogic";
    // Registers the controller's factory with the controller registry (once).
    static void registerType();
    // The registered controller; made and registered (with a log line) when none is.
    static LoginLogic *to();

    LoginState *state() { return &_state; }
    QVariantList userListModel() const;
    int userCount() const;
    QString storedShopName() const;
    QString storedShopId() const;
    QString versionText() const;
    QString appName() const;

    void onReady();
    void onClose();
    // The page is on screen: a settings file that could not be read at this start is told once.
    Q_INVOKABLE void tellSettingsRestore();

    // --- the login ---
    // A login request (button, remembered-user button, keyboard confirm): one attempt runs 500 ms
    // after the last of a burst of requests.
    Q_INVOKABLE void login();
    // The attempt itself, without the debounce.
    QCoro::Task<> loginNow();
    QCoro::Task<> postLoginInfo(LoginRequestEntity request);
    QCoro::Task<> _queryConfigInfo();
    void sysCashierOrderWay();
    void jumpToHome();
    Q_INVOKABLE void clearLogin();
    // The unbinding confirmation of the shop bar links.
    Q_INVOKABLE void unbindStore();
    QCoro::Task<> unbindStoreTask(bool fromStatusAlert);

    // --- the form ---
    // Flips the mode; a form on screen gets back the texts it held when it was last built.
    Q_INVOKABLE void switchLogin();
    // The mode tabs: the left (account) tab in SMS mode, the right (SMS) tab in account mode.
    Q_INVOKABLE void tapAccountTab();
    Q_INVOKABLE void tapSmsTab();
    Q_INVOKABLE void onShopIdChange(const QString &text);
    Q_INVOKABLE void onUserNameChange(const QString &text);
    Q_INVOKABLE void onPasswordChange(const QString &text);
    Q_INVOKABLE void onCodeChange(const QString &text);
    Q_INVOKABLE void clearShopId();
    Q_INVOKABLE void clearUserName();
    Q_INVOKABLE void showPsw();
    void areaCodeChange(const CountryVoList &country);
    // From the country selector: the country as its JSON map.
    Q_INVOKABLE void areaCodeChangeMap(const QVariantMap &country);
    Q_INVOKABLE void sendSmsCode();
    QCoro::Task<> sendSmsCodeTask();
    // Whether a typed text is allowed in the phone field (digits only) and the store number field.
    Q_INVOKABLE static bool isDigits(const QString &text);

    // The keyboard's confirm key on a field ("shopId", "userName", "password", "code",
    // "rememberPassword"): the field to focus next, "submit" for a login, "" for nothing.
    Q_INVOKABLE QString confirmTarget(const QString &focusedField) const;

    // --- remembered users ---
    Q_INVOKABLE void showUserListInfo();
    Q_INVOKABLE void leaveUserListInfo();
    Q_INVOKABLE void changeEditUserList();
    Q_INVOKABLE void selectedUserListInfo(int index);
    Q_INVOKABLE void isShowLoginForm();
    Q_INVOKABLE void showRememberPsw();
    Q_INVOKABLE bool isUserLogoUrlErr() const;

    // The page's close button: ends the program (the customer screen first).
    Q_INVOKABLE void exitApp();

    // --- the language menu of the page ---
    // {value, name, detail, displayText, languageCode, countryCode} in menu order.
    Q_INVOKABLE static QVariantList languageMenu();
    Q_INVOKABLE static QString getLanguageValue(const QString &languageCode, const QString &countryCode);
    // The value the menu shows at start: the stored pair's, "1" when none is stored.
    Q_INVOKABLE static QString storedLanguageValue();

Q_SIGNALS:
    void userListChanged();
    void storedShopChanged();
    // A login attempt ended (on the login page or at the home route).
    void attemptFinished();
    void appNameChanged();

private:
    QCoro::Task<> _applyLoginAnswer(LoginResponseEntity answer, bool newLogin);
    void _closeLoading();
    bool _phoneLengthWrong() const;
    QCoro::Task<> _continueAfterVersionCheck();

    LoginServices *_services;
    LoginState _state;
    int _loadingHandle = -1;
};

// The one way to a home route.
class LoginUtils {
public:
    // Removes every route and opens `route`; with `isFetchNet` the open-shift check 1500 ms later
    // and the unread server notices now.
    static void switchToHomePage(const QString &route, bool isFetchNet = true);
};
