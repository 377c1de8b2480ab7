#pragma once

#include "pub/entity/login/login_request_entity.h"
#include "pub/entity/store/list_available_countries_entity.h"
#include "pub/widget/sms_code_countdown.h"
#include "pub/widget/text_editing_controller.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

// The state of the login page: field texts, which view shows, the selected country and the SMS
// count-down. Every change is announced through changed(), after which the login views rebuild.
class LoginState : public QObject {
    Q_OBJECT
    // The five text controllers: the fields show them and the on-screen keyboard types into them.
    Q_PROPERTY(TextEditingController *shopIdController READ shopIdController CONSTANT)
    Q_PROPERTY(TextEditingController *userNameController READ userNameController CONSTANT)
    Q_PROPERTY(TextEditingController *passwordController READ passwordController CONSTANT)
    Q_PROPERTY(TextEditingController *codeController READ codeController CONSTANT)
    Q_PROPERTY(TextEditingController *rememberPasswordController READ rememberPasswordController CONSTANT)
    // Their texts.
    Q_PROPERTY(QString shopIdText READ shopIdText WRITE setShopIdText NOTIFY changed)
    Q_PROPERTY(QString userNameText READ userNameText WRITE setUserNameText NOTIFY changed)
    Q_PROPERTY(QString passwordText READ passwordText WRITE setPasswordText NOTIFY changed)
    Q_PROPERTY(QString codeText READ codeText WRITE setCodeText NOTIFY changed)
    Q_PROPERTY(QString rememberPasswordText READ rememberPasswordText WRITE setRememberPasswordText NOTIFY changed)

    Q_PROPERTY(bool firstLogin MEMBER firstLogin NOTIFY changed)
    Q_PROPERTY(QString shopId MEMBER shopId NOTIFY changed)
    Q_PROPERTY(bool isAccountLogin MEMBER isAccountLogin NOTIFY changed)
    Q_PROPERTY(bool showLoginForm MEMBER showLoginForm NOTIFY changed)
    Q_PROPERTY(bool showRememberTxPsw MEMBER showRememberTxPsw NOTIFY changed)
    Q_PROPERTY(bool showUserList MEMBER showUserList NOTIFY changed)
    Q_PROPERTY(bool editUserList MEMBER editUserList NOTIFY changed)
    Q_PROPERTY(bool isShowPwd MEMBER isShowPwd NOTIFY changed)
    Q_PROPERTY(bool isShowRememberPwd MEMBER isShowRememberPwd NOTIFY changed)
    Q_PROPERTY(bool isUserNameShowClear MEMBER isUserNameShowClear NOTIFY changed)
    Q_PROPERTY(bool isShopIdShowClear MEMBER isShopIdShowClear NOTIFY changed)
    Q_PROPERTY(int timeCount MEMBER timeCount NOTIFY changed)
    Q_PROPERTY(QString autoCodeText MEMBER autoCodeText NOTIFY changed)
    Q_PROPERTY(bool isEnable MEMBER isEnable NOTIFY changed)

    // Derived for the views.
    Q_PROPERTY(bool showsLoginForm READ showsLoginForm NOTIFY changed)
    Q_PROPERTY(QString userInfoName READ userInfoName NOTIFY changed)
    Q_PROPERTY(QString selectedDialCode READ selectedDialCode NOTIFY changed)
public:
    explicit LoginState(QObject *parent = nullptr);
    ~LoginState() override;

    // Start values: empty fields, the stored binding, the stored country and the last remembered
    // user.
    void initData(std::optional<LoginRequestEntity> lastUser);
    // Stops the count-down; the page is going away.
    void onClose();
    // The SMS count-down: the toast, then a tick every second calling `onTick`.
    void startTimer(std::function<void()> onTick);

    TextEditingController *shopIdController() { return &_shopId; }
    TextEditingController *userNameController() { return &_userName; }
    TextEditingController *passwordController() { return &_password; }
    TextEditingController *codeController() { return &_code; }
    TextEditingController *rememberPasswordController() { return &_rememberPassword; }

    QString shopIdText() const { return _shopId.text(); }
    QString userNameText() const { return _userName.text(); }
    QString passwordText() const { return _password.text(); }
    QString codeText() const { return _code.text(); }
    QString rememberPasswordText() const { return _rememberPassword.text(); }
    void setShopIdText(const QString &text);
    void setUserNameText(const QString &text);
    void setPasswordText(const QString &text);
    void setCodeText(const QString &text);
    void setRememberPasswordText(const QString &text);

    bool showsLoginForm() const { return firstLogin || showLoginForm; }
    QString userInfoName() const;
    // The selected dial code, "86" when the country has none.
    QString selectedDialCode() const;
    bool countdownRunning() const { return _countdown.running(); }

    // The views rebuild: announces the change; a login form on screen is rebuilt with the texts
    // its fields hold now.
    void notify();

    // The texts of the login form's fields when it was last built, one per field it holds (the
    // store number only during the first login, the password or the code by the mode).
    struct FormTexts {
        std::optional<QString> shopId;
        QString userName;
        std::optional<QString> password;
        std::optional<QString> code;
    };
    // The login form was built or rebuilt (it came on screen, or the page around it was rebuilt).
    Q_INVOKABLE void formBuilt();
    // The login form left the screen.
    Q_INVOKABLE void formLeft();
    // None while no login form is on screen.
    const std::optional<FormTexts> &builtFormTexts() const { return _builtForm; }

    bool firstLogin = true;
    QString shopId;
    bool isAccountLogin = true;
    bool showLoginForm = true;
    bool showRememberTxPsw = true;
    bool showUserList = false;
    bool editUserList = false;
    std::optional<LoginRequestEntity> userInfo;
    CountryVoList selectCountry;
    bool isShowPwd = false;
    bool isShowRememberPwd = false;
    bool isUserNameShowClear = false;
    bool isShopIdShowClear = false;
    bool hasPassword = false;
    bool hasCode = false;
    int timeCount = 60;
    QString autoCodeText;
    bool isEnable = true;

Q_SIGNALS:
    void changed();

private:
    // Announces a controller's text change (not its cursor moves).
    void _watch(TextEditingController &controller);
    // Keeps a clear-button flag in step with its field, whichever keyboard typed.
    void _watchClearButton(TextEditingController &controller, bool LoginState::*flag);

    TextEditingController _shopId;
    TextEditingController _userName;
    TextEditingController _password;
    TextEditingController _code;
    TextEditingController _rememberPassword;
    SmsCodeCountdown _countdown;
    std::optional<FormTexts> _builtForm;
};
