#pragma once

#include "date_type.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

#include <optional>

class DateSelectLogic;

// The state of one wheel picker (DatePickerView). By default the wheels are those of the page's
// DateSelectLogic: year (2010 to this year), month, day and, unless only dates are edited, hour
// and minute; the view registers its own controller when the page has none (`ownsLogic`) and
// releases it when it goes. It starts from a "yyyy-MM-dd HH:mm:ss" text and reports the picked
// moment as "yyyy-MM-dd HH:mm".
//
// Three optional inputs make a wheel of its own instead (the release time of sold-out goods): a
// column pattern such as "yyyy年-M月-d日    EEE,H时" (columns split at "-" and ","; each column
// shows its tokens yyyy, M/MM, d/dd, EEE (weekday), H/HH, m/mm with the pattern's other text as
// caption), a year range and an earliest moment before which nothing is offered.
class DatePickerViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Each column: {name: "year"|"month"|"day"|"hour"|"minute"|"", unit: unit key or "",
    // items: [texts], index: selected item}.
    Q_PROPERTY(QVariantList columns READ columns NOTIFY changed)
    Q_PROPERTY(bool ownsLogic READ ownsLogic NOTIFY changed)
    Q_PROPERTY(QString columnPattern READ columnPattern WRITE setColumnPattern NOTIFY inputsChanged)
    Q_PROPERTY(int firstYear READ firstYear WRITE setFirstYear NOTIFY inputsChanged)
    Q_PROPERTY(int lastYear READ lastYear WRITE setLastYear NOTIFY inputsChanged)
    Q_PROPERTY(QString earliest READ earliest WRITE setEarliest NOTIFY inputsChanged)
public:
    explicit DatePickerViewState(QObject *parent = nullptr);
    ~DatePickerViewState() override;

    // Builds the wheels from `dateTime` (read once, when the picker is first built).
    Q_INVOKABLE void start(const QString &dateTime, int dateType);
    // The wheel at `column` now stands on `item`. Answers the item it is to stand on, or -1 when
    // the turn is ignored (the controller was released while the picker was open).
    Q_INVOKABLE int turn(int column, int item);
    // "yyyy-MM-dd HH:mm", or empty when nothing is picked.
    Q_INVOKABLE QString picked() const;
    // Gives back a controller that this picker registered itself.
    Q_INVOKABLE void release();

    QVariantList columns() const { return _columns; }
    bool ownsLogic() const { return _ownsLogic; }
    DateSelectLogic *logic() const { return _logic; }
    QString columnPattern() const { return _pattern; }
    void setColumnPattern(const QString &pattern);
    int firstYear() const { return _firstYear; }
    void setFirstYear(int year);
    int lastYear() const { return _lastYear; }
    void setLastYear(int year);
    QString earliest() const { return _earliestText; }
    void setEarliest(const QString &text);

    // The language whose weekday names the EEE token shows (the interface language by default).
    void setWeekdayLocale(const QLocale &locale);

Q_SIGNALS:
    void changed();
    void inputsChanged();

private:
    bool ownWheels() const { return !_pattern.isEmpty() || _firstYear > 0 || _lastYear > 0 || _earliest.isValid(); }
    void startOnLogic(const QString &dateTime);
    void columnsFromLogic();
    void onLogicUpdated();
    // The picker's own wheels.
    enum Field { none, year, month, day, hour, minute };
    struct Column {
        QString text; // the pattern's column; empty: the number and the unit key's caption
        QString unit;
        Field field = none;
    };
    void parsePattern();
    void clampMoment();
    void columnsFromMoment();
    int lowest(Field field) const;
    int highest(Field field) const;
    int &valueOf(Field field);
    QString itemText(const Column &column, int value) const;

    QVariantList _columns;
    bool _withTime = true;
    bool _ownsLogic = false;
    int _owner = 0;
    QPointer<DateSelectLogic> _logic;
    QList<int> _logicWheels;

    QString _pattern;
    int _firstYear = 0;
    int _lastYear = 0;
    QString _earliestText;
    QDateTime _earliest;
    QList<Column> _ownColumns;
    // The picked moment of the picker's own wheels.
    int _year = 0;
    int _month = 1;
    int _day = 1;
    int _hour = 0;
    int _minute = 0;
    bool _ownStarted = false;
    QString _lastPicked;
    std::optional<QLocale> _weekdayLocale;
};
