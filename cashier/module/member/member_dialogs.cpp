/*
 * Defines the members' dialogs as constants, each tying an input type and a result type to a name,
 * a view and its options, and registers them in one function. Callers use the constants to open a
 * dialog, so the input type is checked when the code is compiled. The names and view names are
 * plain strings, which the compiler cannot check against the views.
 */
#include "module/member/member_dialogs.h"

#include "module/member/add_member_logic.h"
#include "module/member/member_password_logic.h"
#include "pub/widget/dialog/dialog_registry.h"

namespace MemberDialogs {

const DialogKind<PayInputs, void> memberDetailPay{QStringLiteral("showMemberMemberDetailPayDialog"),
                                                  QStringLiteral("MemberDetailPayDialog"),
                                                  {.mechanism = DialogMechanism::contextDialog, .waits = false}};

// The empty braces keep the default options; they are needed only to reach the fourth argument,
// the controller.
const DialogKind<AddMemberInputs, void> addMember{QStringLiteral("showAddMemberDialog"), QStringLiteral("AddMemberDialog"),
                                                  {},
                                                  DialogKind<AddMemberInputs, void>::controllerOf<AddMemberLogic>()};

const DialogKind<SelectInputs, void> selectMember{QStringLiteral("showSelectMemberDialog"),
                                                  QStringLiteral("SelectMemberDialog"),
                                                  {.mechanism = DialogMechanism::contextDialog, .waits = false}};

// The only kind here with a result, a bool. The types given to controllerOf repeat those of the
// kind and must change together with them.
const DialogKind<PasswordInputs, bool> memberPassword{
    QStringLiteral("showMemberPasswordDialog"), QStringLiteral("MemberPasswordDialog"), {},
    DialogKind<PasswordInputs, bool>::controllerOf<MemberPasswordLogic>()};

const DialogKind<InquiryInputs, void> memberInquiry{QStringLiteral("showMemberInquiryDialog"),
                                                    QStringLiteral("MemberInquiryDialog")};

// Takes no inputs: CouponRulesState::show stores the coupon before presenting this kind.
const DialogKind<NoDialogInputs, void> couponRules{QStringLiteral("showMemberCouponRulesDialog"),
                                                   QStringLiteral("CouponRulesDialog"),
                                                   {.mechanism = DialogMechanism::contextDialog, .waits = false}};

const DialogKind<RechargeInputs, void> memberRecharge{QStringLiteral("showMemberRechargeDialog"),
                                                      QStringLiteral("MemberRechargeDialog"),
                                                      {.mechanism = DialogMechanism::contextDialog, .waits = false}};

const DialogKind<EditScoreInputs, void> editScore{QStringLiteral("showEditScoreDialog"), QStringLiteral("EditScoreDialog")};

// The only kind here that sets tapOutsideCloses.
const DialogKind<CancelInputs, void> memberCancel{QStringLiteral("showMemberCancelDialog"),
                                                  QStringLiteral("MemberCancelDialog"), {.tapOutsideCloses = true}};

const DialogKind<DetailsInputs, void> memberDetails{QStringLiteral("showMemberDetailsDialog"),
                                                    QStringLiteral("MemberDetailsDialog"),
                                                    {.mechanism = DialogMechanism::contextDialog, .waits = false}};

// Lists every kind defined above, so a new one needs its own line here to be registered.
void add()
{
    DialogRegistry::add(memberDetailPay);
    DialogRegistry::add(addMember);
    DialogRegistry::add(selectMember);
    DialogRegistry::add(memberPassword);
    DialogRegistry::add(memberInquiry);
    DialogRegistry::add(couponRules);
    DialogRegistry::add(memberRecharge);
    DialogRegistry::add(editScore);
    DialogRegistry::add(memberCancel);
    DialogRegistry::add(memberDetails);
}

} // namespace MemberDialogs

#include "moc_member_dialogs.cpp"
