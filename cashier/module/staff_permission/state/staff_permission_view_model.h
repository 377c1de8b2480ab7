#pragma once

#include "module/staff_permission/state/staff_permission_state.h"
#include "pub/entity/login/login_request_entity.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "pub/widget/sms_code_countdown.h"
#include "pub/widget/text_editing_controller.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QCoro/QCoroTask>

#include <functional>

// The authorisation dialog's controller: made when the dialog opens and dropped when it closes,
// so every opening starts afresh. Typed passwords and codes live only in its three inputs; they
// are cleared when it goes and never logged or stored.
class StaffPermissionViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText CONSTANT)
    Q_PROPERTY(QString resourceCode READ resourceCode CONSTANT)
    Q_PROPERTY(TextEditingController *userNameController READ userNameController CONSTANT)
    Q_PROPERTY(TextEditingController *passwordController READ passwordController CONSTANT)
    Q_PROPERTY(TextEditingController *smsCodeController READ smsCodeController CONSTANT)
    Q_PROPERTY(bool isSmsMode READ isSmsMode NOTIFY changed)
    Q_PROPERTY(bool isShowClear READ isShowClear NOTIFY changed)
    Q_PROPERTY(bool isShowPwd READ isShowPwd NOTIFY changed)
    Q_PROPERTY(bool sendMsgIsEnable READ sendMsgIsEnable NOTIFY changed)
    Q_PROPERTY(int timeCount READ timeCount NOTIFY changed)
    Q_PROPERTY(QString autoCodeText READ autoCodeText NOTIFY changed)
    Q_PROPERTY(QString dialCode READ dialCode NOTIFY changed)
    // The tip line: the operation's title and the method of the current mode.
    Q_PROPERTY(QString tipText READ tipText NOTIFY changed)
public:
    StaffPermissionViewModel(QString resourceCode, QString titleText, QObject *parent = nullptr);
    ~StaffPermissionViewModel() override;

    // The initial state, with the country chosen on the login page ("selectCountry"), or 86 with
    // 11 digits when none is stored.
    static StaffPermissionState build();

    const StaffPermissionState &state() const { return _state; }
    QString titleText() const { return _titleText; }
    QString resourceCode() const { return _resourceCode; }
    TextEditingController *userNameController() { return &_userName; }
    TextEditingController *passwordController() { return &_password; }
    TextEditingController *smsCodeController() { return &_smsCode; }
    bool isSmsMode() const { return _state.isSmsMode(); }
    bool isShowClear() const { return _state.isShowClear; }
    bool isShowPwd() const { return _state.isShowPwd; }
    bool sendMsgIsEnable() const { return _state.sendMsgIsEnable; }
    int timeCount() const { return _state.timeCount; }
    QString autoCodeText() const { return _state.autoCodeText; }
    QString dialCode() const { return _state.dialCode(); }
    QString tipText() const;
    bool countdownRunning() const { return _countDown.running(); }

    // The dialog this controller belongs to (closed through it).
    void setHandle(const DialogHandle &handle) { _handle = handle; }

    // True when the operation is authorised; every failed check toasts and answers false.
    QCoro::Task<bool> startAuth(QString resourceCode);
    QCoro::Task<bool> postLoginInfo(LoginRequestEntity request);
    QCoro::Task<> sendSmsCodeTask();
    void startTimer(std::function<void()> onTick);
    void areaCodeChange(const CountryVoList &country);
    void changeVerifyType(StaffPermissionVerifyType type);
    void changeIsShowClear();

    // --- for the view ---
    Q_INVOKABLE void onUserNameChange(const QString &text);
    // The clear icon: empties the account input.
    Q_INVOKABLE void clearUserName();
    Q_INVOKABLE void changeShowPwd();
    // A tab tap: the other mode empties the input of the mode it leaves; the account stays.
    Q_INVOKABLE void tapTab(bool smsMode);
    Q_INVOKABLE void sendSmsCode() { sendSmsCodeTask(); }
    Q_INVOKABLE void areaCodeChangeMap(const QVariantMap &country);
    // The confirm button: closes the keyboards, then closes the dialog with true once authorised.
    Q_INVOKABLE void confirm() { _confirm(); }
    // The close icon: closes the dialog with false.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> _confirm();
    void _set(const StaffPermissionState::Changes &changes);
    bool _phoneLengthWrong() const;

    QString _resourceCode;
    QString _titleText;
    StaffPermissionState _state;
    TextEditingController _userName;
    TextEditingController _password;
    TextEditingController _smsCode;
    SmsCodeCountdown _countDown;
    DialogHandle _handle;
};
