/*
 * Registers the member controllers and dialogs and hands callbacks into them to two other parts of
 * the program: the cash keypad gets a way to open the recharge dialog, and the session gets three
 * steps for logout. The registrations run first, then the steps are stored.
 */
#include "module/member/member_wiring.h"

#include "module/member/member_benefits_logic.h"
#include "module/member/member_dialogs.h"
#include "module/member/member_information_logic.h"
#include "module/member/member_inquiry_dialog_logic.h"
#include "module/member/member_rechange_logic.h"
#include "pub/manager/session_hooks.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_keypad_states.h"

void MemberWiring::registerControllers()
{
    MemberInformationLogic::registerType();
    MemberBenefitsLogic::registerType();
    MemberInquiryDialogLogic::registerType();
    MemberRechangeLogic::registerType();
    MemberDialogs::add();
    // The cash keypad's short-balance alert offers the member's recharge.
    PayOrderCrashDialogState::setMemberRecharge([](const QString &memberId) {
        MemberDialogs::RechargeInputs inputs;
        inputs.memberId = memberId;
        inputs.isBackOffice = false;
        DialogUtils::present(MemberDialogs::memberRecharge, inputs);
    });
}

void MemberWiring::install()
{
    registerControllers();
    // ---- members at logout ----
    SessionSteps &session = SessionSteps::program();
    // Each step calls to() inside its lambda, so the controller is looked up when the step runs
    // and not while the program is being wired.
    session.resetMemberPanelMember = [] { MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt, false); };
    session.forgetMemberBenefitsCoupon = [] { MemberBenefitsLogic::to()->selectCouponEntity.reset(); };
    session.clearMemberPanel = [] { MemberInformationLogic::to()->clear(); };
}
