#include "module/member/member_inquiry_port.h"

#include "global/controller_registry.h"
#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/network_repository.h"
#include "pub/log/unset_seam_log.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"

#include <QPointer>

namespace {

QString memberKeyText(const char *key) { return Messages::text(QString::fromLatin1(key)); }

// Used until the look-up controller is registered: the search and the query against the server;
// attaching the member to the sale belongs to that controller.
class MemberLookupStandIn final : public MemberInquiryPort {
public:
    std::optional<QString> searchText() const override { return _searchText; }
    void setMemberId(std::optional<QString> text) override
    {
        _searchText = std::move(text);
        Q_EMIT memberIdChanged();
    }
    void setTableId(std::optional<QString> tableId) override { _tableId = std::move(tableId); }
    QList<Match> matches() const override { return _matches; }
    int selectedIndex() const override { return _selected; }
    void changeSelect(int index) override
    {
        if (index < 0 || index >= _matches.size())
            return;
        _selected = index;
        Q_EMIT changed();
    }

    QCoro::Task<bool> listSimpleMember(SearchArgs args) override
    {
        const QString text = _searchText.value_or(QString());
        if (text.isEmpty()) {
            AppToast::showToastCenter(memberKeyText("inputVipCodeOrPhone"));
            co_return false;
        }
        if (text.size() < 4) {
            AppToast::showToastCenter(memberKeyText("inputVipCodeOrPhoneMin4"));
            co_return false;
        }
        QPointer<MemberLookupStandIn> self(this);
        const NetResult<ListSimpleMemberEntity> reply = co_await NetworkRepository::instance().listSimpleMember(text);
        if (!self)
            co_return false;
        setMemberId(std::nullopt);
        if (reply) {
            const QList<ListSimpleMemberEntity::Data> data = reply->has_value()
                ? (*reply)->data.value_or(QList<ListSimpleMemberEntity::Data>())
                : QList<ListSimpleMemberEntity::Data>();
            if (data.isEmpty()) {
                AppToast::showToast(memberKeyText("notSearchMember"));
                if (args.closeLookup)
                    args.closeLookup();
                co_return true;
            }
            _matches.clear();
            for (const ListSimpleMemberEntity::Data &d : data)
                _matches.append({d.memberId.value_or(QString()), d.name, d.tel, d.countryDialCode});
            _selected = 0;
            Q_EMIT changed();
            if (args.showDialog && args.closeLookup)
                args.closeLookup();
            if (_matches.size() == 1) {
                co_await queryMember(args.autoFinishOrder, args.isFromQuickMeal);
            } else {
                DialogArgs dialog;
                dialog.values = {{QStringLiteral("autoFinishOrder"), args.autoFinishOrder},
                                 {QStringLiteral("isFromQuickMeal"), args.isFromQuickMeal.value_or(false)}};
                DialogUtils::showSelectMemberDialog(std::move(dialog));
            }
            co_return true;
        }
        if (args.showDialog) {
            if (reply.error().retCode == QLatin1String("MEMBER_NOT_EXIST")) {
                if (args.closeLookup)
                    args.closeLookup();
                showNotFoundAlert();
            } else {
                AppToast::showToast(reply.error().retMsg);
            }
        }
        co_return false;
    }

    QCoro::Task<> queryMember(bool, std::optional<bool>) override
    {
        if (_selected < 0 || _selected >= _matches.size())
            co_return;
        const QString memberId = _matches.at(_selected).memberId;
        const NetResult<DetailMemberEntity> reply = co_await NetworkRepository::instance().queryMember(memberId);
        if (!reply) {
            if (reply.error().retCode == QLatin1String("MEMBER_NOT_EXIST"))
                showNotFoundAlert();
            else
                AppToast::showToast(reply.error().retMsg);
            co_return;
        }
        if (!reply->has_value() || !(*reply)->data) {
            AppToast::showToast(memberKeyText("notSearchMember"));
            co_return;
        }
        UnsetSeamLog::once(QStringLiteral("MemberInquiryDialogLogic.queryMember"));
    }

private:
    static void showNotFoundAlert()
    {
        DialogCustomAlertOptions options;
        options.negativeDes = memberKeyText("cancel");
        DialogUtils::showCustomAlertDialog(
            memberKeyText("notSearchMember"), QStringLiteral("assets/images/chaxun_empty_icon.png"),
            DialogAction([](const DialogHandle &handle) { registerAfterGate(handle); }), memberKeyText("newAddMember"),
            memberKeyText("searchMember"), options);
    }
    static QCoro::Task<> registerAfterGate(DialogHandle alert)
    {
        if (!co_await StaffPermissionHelper::staffPermissionQuery(memberKeyText("account_authorization_vipSave"),
                                                                  StaffPermissionType::vipSave))
            co_return;
        alert.close();
        DialogArgs args;
        args.values = {{QStringLiteral("isLogin"), true}};
        co_await DialogUtils::showAddMemberDialog(std::move(args));
    }

    std::optional<QString> _searchText;
    std::optional<QString> _tableId;
    QList<Match> _matches;
    int _selected = -1;
};

} // namespace

MemberInquiryPort &MemberInquiryPort::current()
{
    if (auto *logic = qobject_cast<MemberInquiryPort *>(
            ControllerRegistry::instance().find(QStringLiteral("MemberInquiryDialogLogic"))))
        return *logic;
    UnsetSeamLog::once(QStringLiteral("MemberInquiryDialogLogic"));
    static MemberLookupStandIn *standIn = new MemberLookupStandIn();
    return *standIn;
}
