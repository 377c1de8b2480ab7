#pragma once

#include "pub/entity/member/search_member_page_entity.h"
#include "module/vip/vip_rows.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/selected_menu_controller.h"
#include "pub/widget/text_editing_controller.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

// The member list of the VIP back office: the shop's members matching a search text (of the chosen
// kind), a card state and a registration range, twenty a page, with the three counts of the last
// reply. The filters take effect at "query", a pull-down or a new range. From a row the member is
// recharged or shown, each behind its right; a new member is added behind its right. The member
// dialogs reload this list through `fetchApi(true)`.
class VipManagerMemberListLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /vipManagerMain")
    Q_PROPERTY(TextEditingController *phoneNumberController READ phoneNumberController CONSTANT)
    Q_PROPERTY(SelectedMenuController *statusController READ statusController CONSTANT)
    Q_PROPERTY(SelectedMenuController *keyTypeController READ keyTypeController CONSTANT)
    Q_PROPERTY(JRefresherControlHelp *controlHelp READ controlHelp CONSTANT)
    Q_PROPERTY(QStringList statusNames READ statusNames NOTIFY updated)
    Q_PROPERTY(QStringList queryTypeNames READ queryTypeNames NOTIFY updated)
    Q_PROPERTY(QString selectTime READ getSelectTime NOTIFY updated)
    Q_PROPERTY(bool hasRange READ hasRange NOTIFY updated)
    Q_PROPERTY(QString hintText READ getHintText NOTIFY updated)
    Q_PROPERTY(int queryType READ queryType NOTIFY updated)
    Q_PROPERTY(int statusIndex READ statusIndex NOTIFY updated)
    Q_PROPERTY(int chargeMemberCount READ chargeMemberCount NOTIFY updated)
    Q_PROPERTY(int consumeMemberCount READ consumeMemberCount NOTIFY updated)
    Q_PROPERTY(int newMemberCount READ newMemberCount NOTIFY updated)
    // The loaded rows' cells, each {phone, cardNo, name, grade, status, balanceSum, balanceActual,
    // balancePresent, createTime, actions, memberId}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY updated)
public:
    static constexpr const char *typeName = "VipManagerMemberListLogic";
    static constexpr int pageSize = 20;

    // The search kinds, in the drop-down's order.
    enum QueryKind { all = 0, phone = 1, memberName = 2, cardNumber = 3 };

    explicit VipManagerMemberListLogic(QObject *parent = nullptr);
    static void registerType();
    // The registered controller; one is registered (and initialised) when none is.
    static VipManagerMemberListLogic *to();

    // No range, card state normal, kind "all"; loads page 1, then asks for the shop.
    void onInit();
    // The first page (true) or the next one (false).
    Q_INVOKABLE void fetchApi(bool isRefresh);
    QCoro::Task<> runFetch(bool isRefresh);
    Q_INVOKABLE void changeQueryType(int index);
    // The status drop-down's choice; it is sent at the next load.
    Q_INVOKABLE void setStatusIndex(int index);
    // State back to normal, text emptied; kind and range stay, nothing reloads.
    Q_INVOKABLE void resetCondition();
    void updateEndTime(const QString &end);
    // The range picker; a chosen range reloads at once.
    Q_INVOKABLE void pickTime();
    QCoro::Task<> runPickTime();
    // "newlyAdded": the add dialog, behind its right and an open shift.
    Q_INVOKABLE void addMember();
    QCoro::Task<> runAddMember();
    // A row's "vip_recharge" and "vip_view".
    Q_INVOKABLE void rechargeRow(int row);
    QCoro::Task<> runRecharge(QString memberId);
    Q_INVOKABLE void viewRow(int row);
    QCoro::Task<> runView(int row, QString memberId);

    QString getSelectTime() const;
    QString getHintText() const;
    bool hasRange() const { return _starTimeStr.has_value() && _endTimeStr.has_value(); }

    TextEditingController *phoneNumberController() const { return _phoneNumberController; }
    SelectedMenuController *statusController() const { return _statusController; }
    SelectedMenuController *keyTypeController() const { return _keyTypeController; }
    JRefresherControlHelp *controlHelp() const { return _controlHelp; }
    QStringList statusNames() const;
    QStringList queryTypeNames() const;
    int queryType() const { return _queryType; }
    int statusIndex() const { return _statusIndex; }
    int dayIndex() const { return _dayIndex; }
    const std::optional<QString> &starTimeStr() const { return _starTimeStr; }
    const std::optional<QString> &endTimeStr() const { return _endTimeStr; }
    int chargeMemberCount() const { return _chargeMemberCount; }
    int consumeMemberCount() const { return _consumeMemberCount; }
    int newMemberCount() const { return _newMemberCount; }
    const QList<SearchMemberItems> &memberList() const { return _memberList; }
    QVariantList rows() const;
    // One row's cells as the table shows them.
    static QVariantMap cellsOf(const SearchMemberItems &item);
    // Whether a row offers its recharge and view links: only a normal card does.
    static bool offersActions(const SearchMemberItems &item);

Q_SIGNALS:
    void updated();

private:
    QCoro::Task<> runGetShop();
    QString _memberIdAt(int row) const;

    TextEditingController *_phoneNumberController;
    SelectedMenuController *_statusController;
    SelectedMenuController *_keyTypeController;
    JRefresherControlHelp *_controlHelp;
    std::optional<QString> _starTimeStr;
    std::optional<QString> _endTimeStr;
    int _dayIndex = -1;
    int _statusIndex = 0;
    int _queryType = all;
    QList<SearchMemberItems> _memberList;
    int _chargeMemberCount = 0;
    int _consumeMemberCount = 0;
    int _newMemberCount = 0;
    VipRows::PageSequence _pages;
};
