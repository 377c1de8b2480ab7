#include "date_picker_view_state.h"

#include "date_select_dialog_state.h"
#include "utils/common_utils.h"

DatePickerViewState::DatePickerViewState(QObject *parent) : QObject(parent) {}

void DatePickerViewState::start(const QString &dateTime, int dateType)
{
    const QString today = CommonUtils::getDayStrByStep(0);
    const int currentYear = today.left(4).toInt();
    _years.clear();
    for (int y = 2010; y <= currentYear; ++y)
        _years << QString::number(y);
    _withTime = dateType != DateType::yymmdd;

    const auto parsed = CommonUtils::parseDateTime(dateTime);
    const QDateTime moment = parsed ? *parsed : QDateTime::fromString(today, QStringLiteral("yyyy-MM-dd"));
    const qsizetype at = _years.indexOf(QString::number(moment.date().year()));
    _yearIndex = at >= 0 ? int(at) : int(_years.size()) - 1;
    _month = moment.date().month();
    _day = moment.date().day();
    _hour = moment.time().hour();
    _minute = moment.time().minute();
    clampDay();
    Q_EMIT changed();
}

int DatePickerViewState::dayCount() const
{
    return DateSelectDialogState::daysInMonth(_years.value(_yearIndex, QStringLiteral("2010")).toInt(), _month);
}

void DatePickerViewState::clampDay()
{
    _day = std::clamp(_day, 1, dayCount());
}

void DatePickerViewState::setYearIndex(int index)
{
    if (index == _yearIndex || index < 0 || index >= _years.size())
        return;
    _yearIndex = index;
    clampDay();
    Q_EMIT changed();
}

void DatePickerViewState::setMonthIndex(int index)
{
    if (index == _month - 1 || index < 0 || index > 11)
        return;
    _month = index + 1;
    clampDay();
    Q_EMIT changed();
}

void DatePickerViewState::setDayIndex(int index)
{
    if (index == _day - 1 || index < 0 || index >= dayCount())
        return;
    _day = index + 1;
    Q_EMIT changed();
}

void DatePickerViewState::setHour(int hour)
{
    if (hour == _hour || hour < 0 || hour > 23)
        return;
    _hour = hour;
    Q_EMIT changed();
}

void DatePickerViewState::setMinute(int minute)
{
    if (minute == _minute || minute < 0 || minute > 59)
        return;
    _minute = minute;
    Q_EMIT changed();
}

QString DatePickerViewState::picked() const
{
    const QDate date(_years.value(_yearIndex).toInt(), _month, _day);
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
        + QTime(_hour, _minute).toString(QStringLiteral("HH:mm"));
}

#include "moc_date_picker_view_state.cpp"

// date_type.h has no source of its own.
#include "moc_date_type.cpp"
