#pragma once

#include "pub/entity/member/manager_list_recharge_entity.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QCoro/QCoroTask>

#include <optional>

// The shop's recharge activities split by their state; the shown list is the one of the chosen
// state (-1, and any unknown choice, shows them all).
class VipManagerRechargeActivityLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /vipManagerMain")
public:
    static constexpr const char *typeName = "VipManagerRechargeActivityLogic";

    explicit VipManagerRechargeActivityLogic(QObject *parent = nullptr);
    static void registerType();

    void onInit();
    QCoro::Task<> fetchApi();
    // Takes a reply of "listRecharge"; none, or one without data, changes nothing.
    void takeReply(const std::optional<ManagerListRechargeEntity> &reply);
    void updateManagerListRechargeList();

    int statusIndex() const { return _statusIndex; }
    void setStatusIndex(int index) { _statusIndex = index; }
    const QList<ManagerListRechargeData> &allList() const { return _allList; }
    const QList<ManagerListRechargeData> &notStartedList() const { return _notStartedList; }
    const QList<ManagerListRechargeData> &ongoingList() const { return _ongoingList; }
    const QList<ManagerListRechargeData> &endedList() const { return _endedList; }
    const QList<ManagerListRechargeData> &disabledList() const { return _disabledList; }
    const QList<ManagerListRechargeData> &shownList() const { return _shownList; }

Q_SIGNALS:
    void updated();

private:
    int _statusIndex = -1;
    QList<ManagerListRechargeData> _allList;
    QList<ManagerListRechargeData> _notStartedList;
    QList<ManagerListRechargeData> _ongoingList;
    QList<ManagerListRechargeData> _endedList;
    QList<ManagerListRechargeData> _disabledList;
    QList<ManagerListRechargeData> _shownList;
};
