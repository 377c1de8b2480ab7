#pragma once

#include "module/member/member_inquiry_port.h"
#include "pub/entity/member/detail_member_entity.h"

#include <QVariantMap>

// The app-wide member look-up: searches by member code, phone or card number, and attaches the
// member found to the sale it was looked up for (a dine-in table, the pay-first counter, the
// fast-food screen or an unpaid order paid later), then opens the balance payment.
class MemberInquiryDialogLogic final : public MemberInquiryPort {
    Q_OBJECT
public:
    static constexpr const char *typeName = "MemberInquiryDialogLogic";
    static void registerType();
    static MemberInquiryDialogLogic *to();

    explicit MemberInquiryDialogLogic(QObject *parent = nullptr) : MemberInquiryPort(parent) {}

    std::optional<QString> searchText() const override { return _searchText; }
    void setMemberId(std::optional<QString> text) override;
    void setTableId(std::optional<QString> tableId) override { _tableId = std::move(tableId); }
    std::optional<QString> tableId() const { return _tableId; }
    QList<Match> matches() const override { return _matches; }
    int selectedIndex() const override { return _selected; }
    void changeSelect(int index) override;
    QCoro::Task<bool> listSimpleMember(SearchArgs args) override;
    QCoro::Task<> queryMember(bool autoFinishOrder, std::optional<bool> isFromQuickMeal) override;

    struct QueryArgs {
        bool autoFinishOrder = false;
        std::optional<bool> isFromQuickMeal;
        bool fromExistingOrder = false;
        std::optional<bool> orderFastFoodPay;
        bool showDialog = true;
    };
    QCoro::Task<> queryMember(QueryArgs args);
    // Hands a member found (or just added) to the sale it is looked up for.
    QCoro::Task<> attachMember(DetailMemberEntity reply, QueryArgs args) { return _attach(std::move(reply), args); }

private:
    QCoro::Task<> _attach(DetailMemberEntity reply, QueryArgs args);
    void _showNotFoundAlert(const QString &searched);

    std::optional<QString> _searchText;
    std::optional<QString> _tableId;
    QList<Match> _matches;
    int _selected = -1;
};

// A member's registration source code as its translated label ("1" WeChat .. "4" back office);
// any other code gives the empty text.
QString getRegisterResource(const std::optional<QString> &code);

// The texts of an anonymous member card's cells: cardNo, remark, levelName, registerSource,
// registerMethod, inviter, shopName, inviterTel, createTime ("yyyy-MM-dd HH:mm:ss", local time);
// a missing value is the empty text.
QVariantMap memberAnonymousCells(const MemberInfo &info);
