#include "module/login/login_state.h"

#include "intl/messages.h"
#include "net/local/local_repository.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

LoginState::LoginState(QObject *parent) : QObject(parent)
{
    autoCodeText = Messages::text(QStringLiteral("getCode"));
}

LoginState::~LoginState() { onClose(); }

void LoginState::initData(std::optional<LoginRequestEntity> lastUser)
{
    _shopIdText.clear();
    _userNameText.clear();
    _passwordText.clear();
    _rememberPasswordText.clear();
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
        const bool smsUser = userInfo->loginType == QLatin1String("2");
        showLoginForm = smsUser;
        showRememberTxPsw = smsUser;
    } else {
        showLoginForm = true;
        showRememberTxPsw = true;
    }
}

void LoginState::onClose()
{
    if (_countdownTimer) {
        _countdownTimer->stop();
        _countdownTimer->deleteLater();
        _countdownTimer = nullptr;
    }
}

void LoginState::startTimer(std::function<void()> onTick)
{
    AppToast::showToast(Messages::text(QStringLiteral("SMSVerificationCodeToast")));
    onClose();
    auto *timer = new AppTimer(this);
    timer->setInterval(1000);
    _countdownTimer = timer;
    connect(timer, &AppTimer::timeout, this, [this, timer, onTick = std::move(onTick)] {
        if (timeCount > 0) {
            isEnable = false;
            timeCount -= 1;
            autoCodeText = QString::number(timeCount) + QStringLiteral("s");
        } else {
            autoCodeText = Messages::text(QStringLiteral("reacquire"));
            timer->stop();
            timer->deleteLater();
            _countdownTimer = nullptr;
            timeCount = 60;
            isEnable = true;
        }
        if (onTick)
            onTick();
    });
    timer->start();
}

void LoginState::setShopIdText(const QString &text)
{
    if (_shopIdText == text)
        return;
    _shopIdText = text;
    Q_EMIT changed();
}
void LoginState::setUserNameText(const QString &text)
{
    if (_userNameText == text)
        return;
    _userNameText = text;
    Q_EMIT changed();
}
void LoginState::setPasswordText(const QString &text)
{
    if (_passwordText == text)
        return;
    _passwordText = text;
    Q_EMIT changed();
}
void LoginState::setCodeText(const QString &text)
{
    if (_codeText == text)
        return;
    _codeText = text;
    Q_EMIT changed();
}
void LoginState::setRememberPasswordText(const QString &text)
{
    if (_rememberPasswordText == text)
        return;
    _rememberPasswordText = text;
    Q_EMIT changed();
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
