/*
 * Holds a draft of the time range until it is confirmed. open() copies the manager's range,
 * presets and wheel picks edit the copy, and confirm() checks the order of the bounds before it
 * writes them back. The three show flags move together: the picker is open exactly when one of the
 * two bounds is being edited.
 */
#include "module/access/manager/access_manager_date_select_state.h"

#include "intl/messages.h"
#include "module/access/manager/access_manager_main_logic.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

namespace {

constexpr int kPresets[] = {1, 3, 6, 12};

QString presetStart(int months) { return CommonUtils::getBeforeMonthTime(months) + QStringLiteral(" 00:00:00"); }

QString todayEnd() { return CommonUtils::getDayStrByStep(0) + QStringLiteral(" 23:59:59"); }

} // namespace

AccessManagerDateSelectState::AccessManagerDateSelectState(QObject *parent)
    : QObject(parent)
{
}

void AccessManagerDateSelectState::open(AccessManagerMainLogic *manager)
{
    _manager = manager;
    _selectDateType = int(AccessManagerDateSelectType::sixMon);
    if (manager) {
        _starTimeStr = manager->startTimeStr();
        _endTimeStr = manager->endTimeStr();
    }
    _showDate = _showLeftDate = _showRightDate = false;
    _resetSelectDateType();
    Q_EMIT changed();
}

// A preset matches only when both texts are equal to the character. Without a match the highlight
// keeps its value, which is why open() sets six months first.
void AccessManagerDateSelectState::_resetSelectDateType()
{
    const QString end = todayEnd();
    for (int months : kPresets) {
        if (_starTimeStr == presetStart(months) && _endTimeStr == end) {
            _selectDateType = months;
            return;
        }
    }
}

void AccessManagerDateSelectState::changeData(int months)
{
    _showDate = _showLeftDate = _showRightDate = false;
    if (months != _selectDateType) {
        _selectDateType = months;
        _starTimeStr = presetStart(months);
        _endTimeStr = todayEnd();
    }
    Q_EMIT changed();
}

void AccessManagerDateSelectState::tapStart()
{
    if (_showDate) {
        _showDate = _showLeftDate = _showRightDate = false;
    } else {
        _showDate = _showLeftDate = true;
        _showRightDate = false;
    }
    Q_EMIT changed();
}

void AccessManagerDateSelectState::tapEnd()
{
    if (_showDate) {
        _showDate = _showLeftDate = _showRightDate = false;
    } else {
        _showDate = _showRightDate = true;
        _showLeftDate = false;
    }
    Q_EMIT changed();
}

void AccessManagerDateSelectState::pick(const QString &moment)
{
    // The wheel gives whole minutes: 10:30 becomes 10:30:00 as a start and 10:30:59 as an end, so
    // the last minute belongs to the range.
    if (_showLeftDate)
        _starTimeStr = moment + QStringLiteral(":00");
    else
        _endTimeStr = moment + QStringLiteral(":59");
    _resetSelectDateType();
    Q_EMIT changed();
}

bool AccessManagerDateSelectState::confirm()
{
    if (CommonUtils::twoDateStrGap(_endTimeStr, _starTimeStr) < 0) {
        AppToast::showToastCenter(Messages::text("endTimeCannotBeEarlierThanBeginTime"));
        return false;
    }
    if (_manager)
        _manager->updateStarAndEndTime(_starTimeStr, _endTimeStr);
    return true;
}

// Sixteen characters reach up to the minutes, so the seconds are dropped.
QString AccessManagerDateSelectState::dateTrasformDate(const QString &text) { return text.left(16).replace(u'-', u'/'); }

#include "moc_access_manager_date_select_state.cpp"
