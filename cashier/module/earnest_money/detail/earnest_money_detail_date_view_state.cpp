#include "module/earnest_money/detail/earnest_money_detail_date_view_state.h"

#include "intl/messages.h"
#include "module/earnest_money/detail/earnest_money_detail_types.h"
#include "module/earnest_money/detail/earnest_money_detail_view_model.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"


EarnestMoneyDetailDateViewState::EarnestMoneyDetailDateViewState(QObject *parent)
    : QObject(parent)
{
}

void EarnestMoneyDetailDateViewState::setViewModel(EarnestMoneyDetailViewModel *viewModel)
{
    if (_viewModel == viewModel)
        return;
    _viewModel = viewModel;
    Q_EMIT changed();
}

void EarnestMoneyDetailDateViewState::open(const QString &startTime, const QString &endTime)
{
    if (startTime.isEmpty() || endTime.isEmpty()) {
        _startTime = EarnestMoneyDetailDateTypes::startTimeOf(EarnestMoneyDetailDateTypes::weekly);
        _endTime = EarnestMoneyDetailDateTypes::endTimeOf(EarnestMoneyDetailDateTypes::weekly);
    } else {
        _startTime = startTime;
        _endTime = endTime;
    }
    _isStartSelected = _isEndSelected = false;
    _match();
    Q_EMIT changed();
}

void EarnestMoneyDetailDateViewState::_match()
{
    _currentDateType = -1;
    const auto &types = EarnestMoneyDetailDateTypes::list;
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (_startTime == EarnestMoneyDetailDateTypes::startTimeOf(types[i])
            && _endTime == EarnestMoneyDetailDateTypes::endTimeOf(types[i])) {
            _currentDateType = int(i);
            return;
        }
    }
}

void EarnestMoneyDetailDateViewState::chooseDateType(int index)
{
    const auto &types = EarnestMoneyDetailDateTypes::list;
    if (index < 0 || index >= int(types.size()))
        return;
    _isStartSelected = _isEndSelected = false;
    _startTime = EarnestMoneyDetailDateTypes::startTimeOf(types[std::size_t(index)]);
    _endTime = EarnestMoneyDetailDateTypes::endTimeOf(types[std::size_t(index)]);
    _currentDateType = index;
    Q_EMIT changed();
}

// Moving from one box to the other takes two taps: the first only lets the other box go.
void EarnestMoneyDetailDateViewState::tapStart()
{
    if (_isEndSelected)
        _isEndSelected = false;
    else
        _isStartSelected = true;
    Q_EMIT changed();
}

void EarnestMoneyDetailDateViewState::tapEnd()
{
    if (_isStartSelected)
        _isStartSelected = false;
    else
        _isEndSelected = true;
    Q_EMIT changed();
}

void EarnestMoneyDetailDateViewState::pick(const QString &moment)
{
    if (_isStartSelected)
        _startTime = moment + QStringLiteral(":00");
    else
        _endTime = moment + QStringLiteral(":59");
    _match();
    Q_EMIT changed();
}

bool EarnestMoneyDetailDateViewState::confirm()
{
    if (CommonUtils::twoDateStrGap(_endTime, _startTime) < 0) {
        AppToast::showToastCenter(Messages::text("endTimeCannotBeEarlierThanBeginTime"));
        return false;
    }
    if (_viewModel) {
        _viewModel->changeSearchStartTime(_startTime);
        _viewModel->changeSearchEndTime(_endTime);
    }
    return true;
}

QStringList EarnestMoneyDetailDateViewState::dateTypeKeys() const
{
    QStringList keys;
    for (const EarnestMoneyDetailDateType &type : EarnestMoneyDetailDateTypes::list)
        keys << QString::fromLatin1(type.titleKey);
    return keys;
}

QString EarnestMoneyDetailDateViewState::boxText(const QString &time) { return time.left(16).replace(u'-', u'/'); }

#include "moc_earnest_money_detail_date_view_state.cpp"
