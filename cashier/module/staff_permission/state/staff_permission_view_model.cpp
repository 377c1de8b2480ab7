#include "module/staff_permission/state/staff_permission_view_model.h"

#include "intl/messages.h"
#include "net/local/sp_manager.h"
#include "net/repository/device_api.h"
#include "net/repository/login_api.h"
#include "pub/manager/user_info_manager.h"
#include "pub/provider/phone_number_rule.h"
#include "utils/app_toast.h"
#include "utils/key_board_utils.h"
#include "pub/entity/login/staff_permission_auth_result_model.h"

namespace {
} // namespace

StaffPermissionViewModel::StaffPermissionViewModel(QString resourceCode, QString titleText, QObject *parent)
    : QObject(parent), _resourceCode(std::move(resourceCode)), _titleText(std::move(titleText)), _state(build())
{
}

StaffPermissionViewModel::~StaffPermissionViewModel()
{
    _countDown.stop();
    // What was typed goes with the dialog.
    _userName.clear();
    _password.clear();
    _smsCode.clear();
}

StaffPermissionState StaffPermissionViewModel::build()
{
    CountryVoList country;
    if (const auto stored = SpManager::getObject(QStringLiteral("selectCountry"))) {
        if (auto read = CountryVoList::fromJson(*stored))
            country = std::move(*read);
    }
    if (!country.countryDialCode || country.countryDialCode->isEmpty()) {
        country = CountryVoList{};
        country.countryDialCode = QStringLiteral("86");
        country.phoneNumLength = 11;
    }
    return StaffPermissionState::initial(std::move(country));
}

QString StaffPermissionViewModel::tipText() const
{
    const QString method = Messages::text(isSmsMode() ? "account_authorization_sms_code" : "account_authorization_account_password");
    return Messages::text(QStringLiteral("account_authorization_tips"), {_titleText, method});
}

void StaffPermissionViewModel::_set(const StaffPermissionState::Changes &changes)
{
    _state = _state.copyWith(changes);
    Q_EMIT changed();
}

bool StaffPermissionViewModel::_phoneLengthWrong() const
{
    if (!PhoneNumberRule::lengthWrong(_state.dialCode(), _state.countryVoList.phoneNumLength, _userName.text()))
        return false;
    AppToast::showToastCenter(Messages::text(QStringLiteral("inputMaxPhoneNumToast"),
                                             {QString::number(_state.countryVoList.phoneNumLength.value_or(0))}));
    return true;
}

void StaffPermissionViewModel::onUserNameChange(const QString &text)
{
    const QString cut = PhoneNumberRule::cutToLength(_state.dialCode(), _state.countryVoList.phoneNumLength, text);
    if (_userName.text() != cut)
        _userName.setText(cut);
    _set({.isShowClear = !text.isEmpty()});
}

void StaffPermissionViewModel::clearUserName()
{
    _userName.clear();
    changeIsShowClear();
}

void StaffPermissionViewModel::changeIsShowClear() { _set({.isShowClear = !_userName.text().isEmpty()}); }

void StaffPermissionViewModel::changeShowPwd() { _set({.isShowPwd = !_state.isShowPwd}); }

void StaffPermissionViewModel::changeVerifyType(StaffPermissionVerifyType type) { _set({.verifyType = type}); }

void StaffPermissionViewModel::tapTab(bool smsMode)
{
    const StaffPermissionVerifyType type =
        smsMode ? StaffPermissionVerifyType::smsCode : StaffPermissionVerifyType::accountPwd;
    if (type == _state.verifyType)
        return;
    if (smsMode)
        _password.clear();
    else
        _smsCode.clear();
    changeVerifyType(type);
}

void StaffPermissionViewModel::areaCodeChange(const CountryVoList &country)
{
    if (country.countryDialCode == _state.countryVoList.countryDialCode)
        return;
    _set({.countryVoList = country, .isShowClear = false});
}

void StaffPermissionViewModel::areaCodeChangeMap(const QVariantMap &country)
{
    if (const auto c = PhoneNumberRule::countryFromMap(country))
        areaCodeChange(*c);
}

QCoro::Task<> StaffPermissionViewModel::sendSmsCodeTask()
{
    QPointer<StaffPermissionViewModel> self(this);
    if (_phoneLengthWrong())
        co_return;
    if (!_state.sendMsgIsEnable)
        co_return;
    _set({.sendMsgIsEnable = false});
    const QString dial = _state.countryVoList.countryDialCode.value_or(QStringLiteral("86"));
    const QString mobile = _userName.text().trimmed();
    const bool sent = co_await DeviceApi::instance().sendSmsCode(mobile, dial);
    if (!self)
        co_return;
    if (sent)
        startTimer([] {});
    else
        _set({.sendMsgIsEnable = true});
}

void StaffPermissionViewModel::startTimer(std::function<void()> onTick)
{
    _countDown.start(
        this, [this] { return _state.timeCount; },
        [this, onTick = std::move(onTick)](const SmsCodeCountdown::Step &step) {
            _set({.autoCodeText = step.autoCodeText, .sendMsgIsEnable = step.enabled, .timeCount = step.timeCount});
            if (onTick)
                onTick();
        });
}

QCoro::Task<bool> StaffPermissionViewModel::startAuth(QString resourceCode)
{
    const bool sms = _state.isSmsMode();
    if (_userName.text().isEmpty()) {
        AppToast::showToastCenter(Messages::text("account_not_empty"));
        co_return false;
    }
    if (sms && _smsCode.text().isEmpty()) {
        AppToast::showToastCenter(Messages::text("smscode_not_empty"));
        co_return false;
    }
    if (!sms && _password.text().isEmpty()) {
        AppToast::showToastCenter(Messages::text("password_not_empty"));
        co_return false;
    }
    if (_phoneLengthWrong())
        co_return false;

    LoginRequestEntity request(sms ? QStringLiteral("2") : QStringLiteral("1"));
    request.loginName = _userName.text().trimmed();
    if (sms) {
        request.encryptedCode = _smsCode.text().trimmed();
        request.loginPwd = _smsCode.text().trimmed();
    } else {
        request.loginPwd = _password.text().trimmed();
    }
    request.countryDialCode = _state.countryVoList.countryDialCode.value_or(QStringLiteral("86"));
    request.resourceCode = resourceCode;
    const auto &login = UserInfoManager::instance().loginResponse();
    request.shopId = login ? login->shopId : std::nullopt;
    co_return co_await postLoginInfo(std::move(request));
}

QCoro::Task<bool> StaffPermissionViewModel::postLoginInfo(LoginRequestEntity request)
{
    // The repository encrypts the request in place; it lives in this frame for the whole call.
    const std::optional<StaffPermissionAuthResultModel> answer = co_await LoginApi::instance().loginAuth(request);
    if (!answer)
        co_return false;
    if (answer->authorised()) {
        AppToast::showToastCenter(Messages::text("account_authorization_permission_success_tips"));
        co_return true;
    }
    AppToast::showToastCenter(Messages::text("account_authorization_not_permission_tips"));
    co_return false;
}

QCoro::Task<> StaffPermissionViewModel::_confirm()
{
    QPointer<StaffPermissionViewModel> self(this);
    KeyBoardUtils::closeKeyBoard();
    const QString code = _resourceCode;
    const bool authorised = co_await startAuth(code);
    if (self && authorised)
        _handle.close(true);
}

void StaffPermissionViewModel::close() { _handle.close(false); }

#include "moc_staff_permission_view_model.cpp"
