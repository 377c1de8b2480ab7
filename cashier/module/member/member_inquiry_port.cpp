#include "module/member/member_inquiry_port.h"

#include "module/member/member_inquiry_dialog_logic.h"

MemberInquiryPort &MemberInquiryPort::current() { return *MemberInquiryDialogLogic::to(); }

namespace BlindScanHandler {

void handleMemberLogin(const QString &code)
{
    MemberInquiryPort &lookup = MemberInquiryPort::current();
    lookup.setMemberId(code);
    MemberInquiryPort::SearchArgs args;
    args.showDialog = false;
    // Runs on by itself; the scan does not wait for the member.
    lookup.listSimpleMember(std::move(args));
}

} // namespace BlindScanHandler

#include "moc_member_inquiry_port.cpp"
