/*
 * Holds the start and end of a date range as texts, together with the quick range they match and
 * which box has its wheel open. Texts enter through open(), a quick-range button through
 * changeData() and the wheel through onWheelChanged(), which has resetSelectDateType() work out
 * the quick range again. Views follow through changed(). confirm() compares the two ends before
 * handing out result().
 */
#include "custom_date_picker_state.h"

#include "intl/messages.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

namespace {
const QString dayStart = QStringLiteral(" 00:00:00");
const QString dayEnd = QStringLiteral(" 23:59:59");
} // namespace

const QList<CustomDatePickerState::QuickRange> &CustomDatePickerState::quickRanges()
{
    // The dayIndex doubles as the button's id and as the step that rangeStart() passes to
    // getDayStrByStep().
    static const QList<QuickRange> ranges = {
        {0, "form_today"}, {1, "form_yesterday"}, {7, "form_7day"}, {30, "form_30day"}};
    return ranges;
}

QString CustomDatePickerState::rangeStart(int dayIndex)
{
    return CommonUtils::getDayStrByStep(dayIndex) + dayStart;
}

QString CustomDatePickerState::rangeEnd(int dayIndex)
{
    // Yesterday ends yesterday; the longer ranges end today.
    return CommonUtils::getDayStrByStep(dayIndex == 1 ? 1 : 0) + dayEnd;
}

CustomDatePickerState::CustomDatePickerState(QObject *parent) : QObject(parent)
{
    open(std::nullopt, std::nullopt, 0, std::nullopt);
}

void CustomDatePickerState::open(std::optional<QString> starTimeStr, std::optional<QString> endTimeStr,
                                 int dayIndex, std::optional<DateType::Type> dateType)
{
    _start = starTimeStr.value_or(CommonUtils::getDayStrByStep(0) + dayStart);
    _end = endTimeStr.value_or(CommonUtils::getDayStrByStep(0) + dayEnd);
    _dayIndex = dayIndex;
    _dateType = dateType.value_or(DateType::yymmddhhmmss);
    _showDate = _showLeft = _showRight = false;
    // The given dayIndex survives when both texts are present but empty; otherwise
    // resetSelectDateType() replaces it with the range the texts match.
    if (!(_start.isEmpty() && _end.isEmpty()))
        resetSelectDateType();
    Q_EMIT changed();
}

void CustomDatePickerState::open(const QVariant &starTimeStr, const QVariant &endTimeStr, int dayIndex,
                                 int dateType)
{
    const auto text = [](const QVariant &v) {
        return v.isValid() && !v.isNull() ? std::optional<QString>(v.toString()) : std::nullopt;
    };
    open(text(starTimeStr), text(endTimeStr), dayIndex,
         dateType < 0 ? std::nullopt : std::optional<DateType::Type>(DateType::Type(dateType)));
}

void CustomDatePickerState::resetSelectDateType()
{
    // -1 stands for a custom range. The texts are compared in full, so a start at 00:01:00 today
    // matches no quick range.
    _dayIndex = -1;
    for (const QuickRange &range : quickRanges()) {
        if (_start == rangeStart(range.dayIndex) && _end == rangeEnd(range.dayIndex)) {
            _dayIndex = range.dayIndex;
            break;
        }
    }
    Q_EMIT changed();
}

void CustomDatePickerState::closeWheel()
{
    _showDate = _showLeft = _showRight = false;
}

void CustomDatePickerState::changeData(int dayIndex)
{
    closeWheel();
    if (_dayIndex != dayIndex) {
        _dayIndex = dayIndex;
        _start = rangeStart(dayIndex);
        _end = rangeEnd(dayIndex);
    }
    Q_EMIT changed();
}

void CustomDatePickerState::tapStartBox()
{
    // One flag covers both boxes, so a tap on either box while a wheel is open closes it.
    if (_showDate) {
        closeWheel();
    } else {
        _showDate = true;
        _showLeft = true;
    }
    Q_EMIT changed();
}

void CustomDatePickerState::tapEndBox()
{
    if (_showDate) {
        closeWheel();
    } else {
        _showDate = true;
        _showRight = true;
    }
    Q_EMIT changed();
}

void CustomDatePickerState::onWheelChanged(const QString &picked)
{
    // The wheel picks whole minutes: a start takes second 00 and an end second 59, so the end
    // minute is included. An end picked as 23:59 today becomes 23:59:59 and can match the today
    // range again.
    if (_showLeft)
        _start = picked + QStringLiteral(":00");
    else
        _end = picked + QStringLiteral(":59");
    resetSelectDateType();
}

QString CustomDatePickerState::dateTrasformDate(const QString &text) const
{
    if (text.isEmpty())
        return {};
    const int length = _dateType == DateType::yymmdd ? 10 : 16;
    QString shown = text.left(length);
    return shown.replace(QLatin1Char('-'), QLatin1Char('/'));
}

std::optional<SelectDateResult> CustomDatePickerState::confirm()
{
    // A gap of 0 passes.
    if (CommonUtils::twoDateStrGap(_end, _start) < 0) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("endTimeCannotBeEarlierThanBeginTime")));
        return std::nullopt;
    }
    return result();
}

#include "moc_custom_date_picker_state.cpp"
