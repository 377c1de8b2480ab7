/*
 * Splits the shop's recharge activities into one list per status and shows the list of the chosen
 * status. onInit() starts fetchApi(), which hands its reply to takeReply(). That refills the lists
 * and ends in updateManagerListRechargeList(), the place where updated() is emitted.
 */
#include "module/vip/vip_manager_recharge_activity_logic.h"

#include "net/repository/member_api.h"
#include "pub/entity/codes/recharge_activity_status.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QPointer>

VipManagerRechargeActivityLogic::VipManagerRechargeActivityLogic(QObject *parent) : QObject(parent) {}

void VipManagerRechargeActivityLogic::registerType()
{
    ControllerRegistry::registerOnce<VipManagerRechargeActivityLogic, ControllerRegistry::Start::withOnInit>();
}

void VipManagerRechargeActivityLogic::onInit()
{
    // The task moves into the lambda's parameter, so the coroutine frame owns it until it ends and
    // onInit() need not wait for the reply.
    [](QCoro::Task<> task) -> QCoro::Task<> { co_await std::move(task); }(fetchApi());
}

QCoro::Task<> VipManagerRechargeActivityLogic::fetchApi()
{
    // This object may be destroyed while the reply is awaited; the pointer is then null and the
    // reply is dropped.
    QPointer<VipManagerRechargeActivityLogic> self(this);
    const std::optional<ManagerListRechargeEntity> reply = co_await MemberApi::instance().listRecharge();
    if (self)
        takeReply(reply);
}

void VipManagerRechargeActivityLogic::takeReply(const std::optional<ManagerListRechargeEntity> &reply)
{
    if (!reply || !reply->data)
        return;
    // Emptied before refilling, as a second reply would otherwise append every activity again.
    _allList.clear();
    _notStartedList.clear();
    _ongoingList.clear();
    _endedList.clear();
    _disabledList.clear();
    for (const ManagerListRechargeData &activity : *reply->data) {
        const QString status = activity.status.value_or(QString());
        if (status == RechargeActivityStatus::notStarted)
            _notStartedList << activity;
        else if (status == RechargeActivityStatus::ongoing)
            _ongoingList << activity;
        else if (status == RechargeActivityStatus::ended)
            _endedList << activity;
        else if (status == RechargeActivityStatus::disabled)
            _disabledList << activity;
        // Outside the chain: an activity with a missing or unknown status still appears here, and
        // only here.
        _allList << activity;
    }
    updateManagerListRechargeList();
}

// setStatusIndex() only stores the choice; this call applies it.
void VipManagerRechargeActivityLogic::updateManagerListRechargeList()
{
    _shownList.clear();
    switch (_statusIndex) {
    case 0:
        _shownList = _notStartedList;
        break;
    case 1:
        _shownList = _ongoingList;
        break;
    case 2:
        _shownList = _endedList;
        break;
    case 3:
        _shownList = _disabledList;
        break;
    default:
        _shownList = _allList;
        break;
    }
    Q_EMIT updated();
}

#include "moc_vip_manager_recharge_activity_logic.cpp"
