#include "module/member/member_wiring.h"

#include "module/member/add_member_logic.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_information_logic.h"
#include "module/member/member_inquiry_dialog_logic.h"
#include "module/member/member_password_logic.h"
#include "module/member/member_rechange_logic.h"
#include "pub/manager/session_hooks.h"

void MemberWiring::registerControllers()
{
    MemberPasswordLogic::registerType();
    MemberInformationLogic::registerType();
    MemberBenefitsLogic::registerType();
    MemberInquiryDialogLogic::registerType();
    AddMemberLogic::registerType();
    MemberRechangeLogic::registerType();
}

void MemberWiring::install()
{
    registerControllers();
    // ---- members at logout ----
    SessionSteps &session = SessionSteps::program();
    session.resetMemberPanelMember = [] { MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt, false); };
    session.forgetMemberBenefitsCoupon = [] { MemberBenefitsLogic::to()->selectCouponEntity.reset(); };
    session.clearMemberPanel = [] { MemberInformationLogic::to()->clear(); };
}
