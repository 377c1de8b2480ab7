/*
 * Edits a start and end text for a date range and works out which quick range, if any, they form.
 * The constructor copies the range from the shared OrderDetailMainLogic; quick taps and picker
 * results change only the copies until confirm checks them and hands them back. The quick index is
 * derived from the two texts after a pick, so both have to keep the same fixed format.
 */
#include "module/order_detail/order_select_date_state.h"

#include "intl/messages.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "pub/widget/dialog/date_type.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

namespace {
// The leading space joins the time to a bare date, giving "yyyy-MM-dd 00:00:00".
const QString kDayStart = QStringLiteral(" 00:00:00");
const QString kDayEnd = QStringLiteral(" 23:59:59");
} // namespace

OrderSelectDateState::OrderSelectDateState(QObject *parent)
    : QObject(parent)
    , _logic(OrderDetailMainLogic::to())
{
    if (_logic) {
        _starTimeStr = _logic->starTimeStr();
        _endTimeStr = _logic->endTimeStr();
    }
    _dayIndex = 0;
    resetSelectDateType();
}

void OrderSelectDateState::setDateType(int type)
{
    if (type == _dateType)
        return;
    _dateType = type;
    Q_EMIT changed();
}

void OrderSelectDateState::resetSelectDateType()
{
    const QString today = CommonUtils::getDayStrByStep(0);
    const QString yesterday = CommonUtils::getDayStrByStep(1);
    // Starts from "no quick range" and compares whole strings, so a range that differs by a single
    // second stays at -1.
    _dayIndex = -1;
    if (_starTimeStr == today + kDayStart && _endTimeStr == today + kDayEnd)
        _dayIndex = 0;
    else if (_starTimeStr == yesterday + kDayStart && _endTimeStr == yesterday + kDayEnd)
        _dayIndex = 1;
    else if (_starTimeStr == CommonUtils::getDayStrByStep(7) + kDayStart && _endTimeStr == today + kDayEnd)
        _dayIndex = 7;
    else if (_starTimeStr == CommonUtils::getDayStrByStep(30) + kDayStart && _endTimeStr == today + kDayEnd)
        _dayIndex = 30;
    Q_EMIT changed();
}

void OrderSelectDateState::changeData(int days)
{
    // A repeated tap on the active range changes nothing and sends no signal.
    if (_dayIndex == days)
        return;
    _dayIndex = days;
    _starTimeStr = CommonUtils::getDayStrByStep(days) + kDayStart;
    // Only yesterday ends on its own day: 1 gives yesterday 00:00:00 to 23:59:59, while 7 runs
    // from seven days back to the end of today.
    _endTimeStr = CommonUtils::getDayStrByStep(days == 1 ? 1 : 0) + kDayEnd;
    Q_EMIT changed();
}

QString OrderSelectDateState::dateTrasformDate(const QString &text) const
{
    // Ten characters keep the date and sixteen add hours and minutes: "2024-05-01 08:30:00"
    // becomes "2024/05/01 08:30".
    return text.left(_dateType == DateType::yymmdd ? 10 : 16).replace(QLatin1Char('-'), QLatin1Char('/'));
}

void OrderSelectDateState::_hidePicker()
{
    // Sends no signal itself; the callers do so once their own changes are made.
    _showDate = false;
    _showLeftDate = false;
    _showRightDate = false;
}

void OrderSelectDateState::tapQuick(int days)
{
    _hidePicker();
    // Needed because changeData returns silently when the range is already active, and the hidden
    // picker would not be noticed.
    Q_EMIT changed();
    changeData(days);
}

void OrderSelectDateState::tapStart()
{
    // While the picker is open, a tap on either box closes it instead of moving it to the other
    // box.
    if (_showDate) {
        _hidePicker();
    } else {
        _showDate = true;
        _showLeftDate = true;
        _showRightDate = false;
    }
    Q_EMIT changed();
}

void OrderSelectDateState::tapEnd()
{
    if (_showDate) {
        _hidePicker();
    } else {
        _showDate = true;
        _showLeftDate = false;
        _showRightDate = true;
    }
    Q_EMIT changed();
}

void OrderSelectDateState::picked(const QString &moment)
{
    // The end gets second 59 so that its whole minute is included. Picking 00:00 and 23:59 of
    // today therefore counts as the quick range 0 again.
    if (_showLeftDate)
        _starTimeStr = moment + QStringLiteral(":00");
    else
        _endTimeStr = moment + QStringLiteral(":59");
    resetSelectDateType();
}

bool OrderSelectDateState::confirm()
{
    // Only a negative gap is refused, and the dialog's copies are left as they are for correction.
    if (CommonUtils::twoDateStrGap(_endTimeStr, _starTimeStr) < 0) {
        AppToast::showToastCenter(Messages::text("endTimeCannotBeEarlierThanBeginTime"));
        return false;
    }
    if (_logic)
        _logic->updateStarAndEndTime(_starTimeStr, _endTimeStr);
    return true;
}

#include "moc_order_select_date_state.cpp"
