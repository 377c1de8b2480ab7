#include "module/login/login_state.h"

#include "intl/messages.h"
#include "net/local/local_repository.h"
#include "pub/entity/codes/login_type.h"

#include <memory>

LoginState::LoginState(QObject *parent) : QObject(parent)
{
    autoCodeText = Messages::text(QStringLiteral("getCode"));
    for (TextEditingController *c : {&_shopId, &_userName, &_password, &_code, &_rememberPassword})
        _watch(*c);
    _watchClearButton(_shopId, &LoginState::isShopIdShowClear);
    _watchClearButton(_userName, &LoginState::isUserNameShowClear);
}

void LoginState::_watchClearButton(TextEditingController &controller, bool LoginState::*flag)
{
    // The on-screen keyboard writes the controller directly, past the fields' change handlers.
    // Only the button follows here, after the event: typing on a physical keyboard has run its
    // change handler (and the rebuild that goes with it) by then, so this finds nothing to do.
    // The form is not rebuilt here: its texts stay those of its last build.
    connect(
        &controller, &TextEditingController::valueChanged, this,
        [this, &controller, flag] {
            const bool show = !controller.text().isEmpty();
            if (this->*flag == show)
                return;
            this->*flag = show;
            Q_EMIT changed();
        },
        Qt::QueuedConnection);
}

void LoginState::_watch(TextEditingController &controller)
{
    auto last = std::make_shared<QString>(controller.text());
    connect(&controller, &TextEditingController::valueChanged, this, [this, &controller, last] {
        if (controller.text() == *last)
            return;
        *last = controller.text();
        Q_EMIT changed();
    });
}

LoginState::~LoginState() { onClose(); }

void LoginState::notify()
{
    if (_builtForm)
        formBuilt();
    Q_EMIT changed();
}

void LoginState::formBuilt()
{
    FormTexts texts;
    if (firstLogin)
        texts.shopId = _shopId.text();
    texts.userName = _userName.text();
    if (isAccountLogin)
        texts.password = _password.text();
    else
        texts.code = _code.text();
    _builtForm = std::move(texts);
}

void LoginState::formLeft() { _builtForm.reset(); }

void LoginState::initData(std::optional<LoginRequestEntity> lastUser)
{
    _shopId.clear();
    _userName.clear();
    _password.clear();
    _rememberPassword.clear();
    firstLogin = localRepository().readFirstLogin();
    shopId = localRepository().readShopId();

    selectCountry = CountryVoList{};
    if (const auto stored = SpManager::getObject(QString::fromLatin1(SpKeys::selectCountry))) {
        if (auto country = CountryVoList::fromJson(*stored))
            selectCountry = std::move(*country);
    }
    if (!selectCountry.countryDialCode || selectCountry.countryDialCode->isEmpty()) {
        selectCountry.countryDialCode = QStringLiteral("86");
        selectCountry.phoneNumLength = 11;
    }

    userInfo = std::move(lastUser);
    if (userInfo) {
        userInfo->countryDialCode = selectCountry.countryDialCode;
        const bool smsUser = userInfo->loginType == LoginType::sms;
        showLoginForm = smsUser;
        // A remembered user whose password was not kept (after a restart) types it again.
        showRememberTxPsw = smsUser || userInfo->loginPwd.value_or(QString()).isEmpty();
    } else {
        showLoginForm = true;
        showRememberTxPsw = true;
    }
}

void LoginState::onClose() { _countdown.stop(); }

void LoginState::startTimer(std::function<void()> onTick)
{
    _countdown.start(
        this, [this] { return timeCount; },
        [this, onTick = std::move(onTick)](const SmsCodeCountdown::Step &step) {
            timeCount = step.timeCount;
            autoCodeText = step.autoCodeText;
            isEnable = step.enabled;
            if (onTick)
                onTick();
        });
}

void LoginState::setShopIdText(const QString &text)
{
    if (_shopId.text() != text)
        _shopId.setText(text);
}
void LoginState::setUserNameText(const QString &text)
{
    if (_userName.text() != text)
        _userName.setText(text);
}
void LoginState::setPasswordText(const QString &text)
{
    if (_password.text() != text)
        _password.setText(text);
}
void LoginState::setCodeText(const QString &text)
{
    if (_code.text() != text)
        _code.setText(text);
}
void LoginState::setRememberPasswordText(const QString &text)
{
    if (_rememberPassword.text() != text)
        _rememberPassword.setText(text);
}

QString LoginState::userInfoName() const
{
    return userInfo && userInfo->loginName ? *userInfo->loginName : QString();
}

QString LoginState::selectedDialCode() const
{
    return selectCountry.countryDialCode && !selectCountry.countryDialCode->isEmpty() ? *selectCountry.countryDialCode
                                                                                     : QStringLiteral("86");
}

#include "moc_login_state.cpp"
