#pragma once

#include "date_type.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

// The wheels of the date-range picker: year (2010 to this year), month, day and, unless only
// dates are edited, hour and minute. It starts from a "yyyy-MM-dd HH:mm:ss" text and reports the
// picked moment as "yyyy-MM-dd HH:mm"; with dates only the time of day it was given stays.
class DatePickerViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList years READ years NOTIFY changed)
    Q_PROPERTY(int dayCount READ dayCount NOTIFY changed)
    Q_PROPERTY(int yearIndex READ yearIndex WRITE setYearIndex NOTIFY changed)
    Q_PROPERTY(int monthIndex READ monthIndex WRITE setMonthIndex NOTIFY changed)
    Q_PROPERTY(int dayIndex READ dayIndex WRITE setDayIndex NOTIFY changed)
    Q_PROPERTY(int hour READ hour WRITE setHour NOTIFY changed)
    Q_PROPERTY(int minute READ minute WRITE setMinute NOTIFY changed)
    Q_PROPERTY(bool withTime READ withTime NOTIFY changed)
public:
    explicit DatePickerViewState(QObject *parent = nullptr);

    Q_INVOKABLE void start(const QString &dateTime, int dateType);

    QStringList years() const { return _years; }
    int dayCount() const;
    int yearIndex() const { return _yearIndex; }
    int monthIndex() const { return _month - 1; }
    int dayIndex() const { return _day - 1; }
    int hour() const { return _hour; }
    int minute() const { return _minute; }
    bool withTime() const { return _withTime; }
    void setYearIndex(int index);
    void setMonthIndex(int index);
    void setDayIndex(int index);
    void setHour(int hour);
    void setMinute(int minute);

    Q_INVOKABLE QString picked() const;

Q_SIGNALS:
    void changed();

private:
    void clampDay();

    QStringList _years;
    int _yearIndex = 0;
    int _month = 1;
    int _day = 1;
    int _hour = 0;
    int _minute = 0;
    bool _withTime = true;
};
