#include "module/staff_permission/state/staff_permission_state.h"

#include "intl/messages.h"

StaffPermissionState StaffPermissionState::initial(CountryVoList country)
{
    StaffPermissionState state;
    state.autoCodeText = Messages::text(QStringLiteral("getCode"));
    state.countryVoList = std::move(country);
    return state;
}

StaffPermissionState StaffPermissionState::copyWith(const Changes &changes) const
{
    StaffPermissionState next = *this;
    if (changes.autoCodeText)
        next.autoCodeText = *changes.autoCodeText;
    if (changes.countryVoList)
        next.countryVoList = *changes.countryVoList;
    if (changes.isShowClear)
        next.isShowClear = *changes.isShowClear;
    if (changes.isShowPwd)
        next.isShowPwd = *changes.isShowPwd;
    if (changes.sendMsgIsEnable)
        next.sendMsgIsEnable = *changes.sendMsgIsEnable;
    if (changes.timeCount)
        next.timeCount = *changes.timeCount;
    if (changes.verifyType)
        next.verifyType = *changes.verifyType;
    return next;
}

QString StaffPermissionState::dialCode() const
{
    const auto &code = countryVoList.countryDialCode;
    return code && !code->isEmpty() ? *code : QStringLiteral("86");
}
