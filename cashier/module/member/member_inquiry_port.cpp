#include "module/member/member_inquiry_port.h"

#include "module/member/member_inquiry_dialog_logic.h"

MemberInquiryPort &MemberInquiryPort::current() { return *MemberInquiryDialogLogic::to(); }
