#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include <optional>

// The birthday picker: three wheels of year (1900 to this year), month and day; the day list
// follows the selected month so every combination is a real date.
class DateSelectDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList yearList READ yearList NOTIFY listsChanged)
    Q_PROPERTY(QStringList monthList READ monthList NOTIFY listsChanged)
    Q_PROPERTY(QStringList dayList READ dayList NOTIFY listsChanged)
    Q_PROPERTY(int yearIndex READ yearIndex WRITE setYearIndex NOTIFY indexesChanged)
    Q_PROPERTY(int monthIndex READ monthIndex WRITE setMonthIndex NOTIFY indexesChanged)
    Q_PROPERTY(int dayIndex READ dayIndex WRITE setDayIndex NOTIFY indexesChanged)
public:
    explicit DateSelectDialogState(QObject *parent = nullptr);

    // Sets the lists and the wheels from "yyyy-MM-dd" (empty: today). A text that is not of that
    // form also opens at today.
    Q_INVOKABLE void setDateInfo(const QString &dateStr);

    QStringList yearList() const { return _years; }
    QStringList monthList() const { return _months; }
    QStringList dayList() const { return _days; }
    int yearIndex() const { return _yearIndex; }
    int monthIndex() const { return _monthIndex; }
    int dayIndex() const { return _dayIndex; }
    // A wheel reported a newly selected item. Year and month rebuild the day list.
    void setYearIndex(int index);
    void setMonthIndex(int index);
    void setDayIndex(int index);

    // Rebuilds the day list for the selected year and month; a day past the month's end becomes
    // its last day. With a day text, that day is selected.
    void getDaysList(const std::optional<QString> &dayText = std::nullopt);
    static int daysInMonth(int year, int month);

    // The one-step rule of each wheel, run on every change of its scroll position with the item
    // now under the selection line: the stored index takes it, and the answer is the item the
    // wheel jumps to (one step from the index before), or -1 when nothing is to be done.
    Q_INVOKABLE int manageYearScroll(int itemUnderLine) { return oneStep(_yearIndex, itemUnderLine, 0); }
    Q_INVOKABLE int manageMounthScroll(int itemUnderLine) { return oneStep(_monthIndex, itemUnderLine, 1); }
    Q_INVOKABLE int manageDayScroll(int itemUnderLine) { return oneStep(_dayIndex, itemUnderLine, 2); }

    // "yyyy-MM-dd" of the wheels.
    Q_INVOKABLE QString result() const;

Q_SIGNALS:
    void listsChanged();
    void indexesChanged();

private:
    int oneStep(int &stored, int item, int wheel);
    int selectedYear() const;

    QStringList _years;
    QStringList _months;
    QStringList _days;
    int _yearIndex = 0;
    int _monthIndex = 1;
    int _dayIndex = 0;
};
