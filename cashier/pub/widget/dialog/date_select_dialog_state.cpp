/*
 * Keeps the year, month and day lists of a three-wheel date picker with the selected index of
 * each, and gives the choice back as yyyy-MM-dd text. setDateInfo() fills the lists; after that
 * the index setters take the turns, and a new year or month has getDaysList() rebuild the days.
 * Indexes count from 0, so month and day are the index plus one. Views follow through
 * listsChanged() and indexesChanged().
 */
#include "date_select_dialog_state.h"

#include "pub/widget/dialog/wheel_scroll_controller.h"
#include "utils/common_utils.h"

#include <QRegularExpression>

DateSelectDialogState::DateSelectDialogState(QObject *parent) : QObject(parent) {}

int DateSelectDialogState::daysInMonth(int year, int month)
{
    switch (month) {
    case 2: {
        // Century years are leap when divisible by 400: 2000 has 29 days in February, 1900 has 28.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
    }
}

int DateSelectDialogState::selectedYear() const
{
    return _years.value(_yearIndex, QStringLiteral("1900")).toInt();
}

void DateSelectDialogState::setDateInfo(const QString &dateStr)
{
    const QString today = CommonUtils::getDayStrByStep(0);
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}"));
    QString yearText;
    QString monthText;
    QString dayText;
    // A month outside 1 to 12 rejects the whole text, so 2024-13-05 opens at today.
    const bool usable = !dateStr.isEmpty() && form.match(dateStr).hasMatch()
        && dateStr.mid(5, 2).toInt() >= 1 && dateStr.mid(5, 2).toInt() <= 12;
    if (usable) {
        yearText = dateStr.mid(0, 4);
        monthText = dateStr.mid(5, 2);
        dayText = dateStr.mid(8, 2);
    } else {
        yearText = QString::number(today.mid(0, 4).toInt());
        monthText = QString::number(today.mid(5, 2).toInt());
        dayText = QString::number(today.mid(8, 2).toInt());
    }

    _months.clear();
    for (int m = 1; m <= 12; ++m)
        _months << QString::number(m);
    const int month = monthText.toInt();
    if (month >= 1 && month <= 12)
        _monthIndex = month - 1;

    const int currentYear = today.mid(0, 4).toInt();
    _years.clear();
    for (int y = 1900; y <= currentYear; ++y)
        _years << QString::number(y);
    const qsizetype yearAt = _years.indexOf(yearText);
    // A year outside the list, such as 1850, falls back to the first entry, 1900.
    _yearIndex = yearAt >= 0 ? int(yearAt) : 0;

    getDaysList(dayText);
    Q_EMIT listsChanged();
    Q_EMIT indexesChanged();
}

void DateSelectDialogState::getDaysList(const std::optional<QString> &dayText)
{
    const int n = daysInMonth(selectedYear(), _monthIndex + 1);
    // Going from January 31 to February 2023 leaves index 30 with 28 days, so it becomes 27, the
    // last day.
    if (_dayIndex >= n)
        _dayIndex = n - 1;
    _days.clear();
    for (int d = 1; d <= n; ++d)
        _days << QString::number(d);
    if (dayText) {
        bool ok = false;
        const int day = dayText->toInt(&ok);
        if (ok && day >= 1 && day <= n)
            _dayIndex = day - 1;
    }
}

void DateSelectDialogState::setYearIndex(int index)
{
    if (index == _yearIndex || index < 0 || index >= _years.size())
        return;
    _yearIndex = index;
    getDaysList();
    Q_EMIT listsChanged();
    Q_EMIT indexesChanged();
}

void DateSelectDialogState::setMonthIndex(int index)
{
    if (index == _monthIndex || index < 0 || index >= _months.size())
        return;
    _monthIndex = index;
    getDaysList();
    Q_EMIT listsChanged();
    Q_EMIT indexesChanged();
}

void DateSelectDialogState::setDayIndex(int index)
{
    if (index == _dayIndex || index < 0 || index >= _days.size())
        return;
    _dayIndex = index;
    Q_EMIT indexesChanged();
}

int DateSelectDialogState::oneStep(int &stored, int item, int wheel)
{
    // The jump target is worked out from the old index before a setter changes it. Storing the new
    // index is left to the setter: written here, it would make the setter see no change and skip
    // rebuilding the day list.
    const std::optional<int> target = wheelOneStep(stored, item);
    if (!target)
        return -1;
    switch (wheel) {
    case 0: setYearIndex(item); break;
    case 1: setMonthIndex(item); break;
    default: setDayIndex(item); break;
    }
    return *target;
}

QString DateSelectDialogState::result() const
{
    const auto two = [](int index) {
        // Index 8 gives 09 and index 9 gives 10.
        return (index < 9 ? QStringLiteral("0") : QString()) + QString::number(index + 1);
    };
    return _years.value(_yearIndex) + QLatin1Char('-') + two(_monthIndex) + QLatin1Char('-') + two(_dayIndex);
}

#include "moc_date_select_dialog_state.cpp"
