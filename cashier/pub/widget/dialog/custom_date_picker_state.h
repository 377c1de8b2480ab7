#pragma once

#include "date_type.h"
#include "select_date_result.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <optional>

// The date-range picker of the list and report screens: four quick ranges or a custom start and
// end picked on the wheel. The range is edited as "yyyy-MM-dd HH:mm:ss" texts.
class CustomDatePickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString starTimeStr READ starTimeStr NOTIFY changed)
    Q_PROPERTY(QString endTimeStr READ endTimeStr NOTIFY changed)
    Q_PROPERTY(int dayIndex READ dayIndex NOTIFY changed)
    Q_PROPERTY(bool showDate READ showDate NOTIFY changed)
    Q_PROPERTY(bool showLeftDate READ showLeftDate NOTIFY changed)
    Q_PROPERTY(bool showRightDate READ showRightDate NOTIFY changed)
    Q_PROPERTY(int dateType READ dateType NOTIFY changed)
    // The end of the range the open wheel edits.
    Q_PROPERTY(QString editedTimeStr READ editedTimeStr NOTIFY changed)
public:
    struct QuickRange {
        int dayIndex;
        const char *labelKey;
    };
    // In display order.
    static const QList<QuickRange> &quickRanges();

    explicit CustomDatePickerState(QObject *parent = nullptr);

    // Opening: absent texts are today's start and end; unless both texts are empty the quick
    // range is worked out from them.
    void open(std::optional<QString> starTimeStr, std::optional<QString> endTimeStr, int dayIndex,
              std::optional<DateType::Type> dateType);
    // From QML: undefined or null texts are absent; a dateType below 0 is absent.
    Q_INVOKABLE void open(const QVariant &starTimeStr, const QVariant &endTimeStr, int dayIndex,
                          int dateType);

    QString starTimeStr() const { return _start; }
    QString endTimeStr() const { return _end; }
    int dayIndex() const { return _dayIndex; }
    bool showDate() const { return _showDate; }
    bool showLeftDate() const { return _showLeft; }
    bool showRightDate() const { return _showRight; }
    int dateType() const { return int(_dateType); }
    QString editedTimeStr() const { return _showLeft ? _start : _end; }

    Q_INVOKABLE void resetSelectDateType();
    // A quick-range button.
    Q_INVOKABLE void changeData(int dayIndex);
    Q_INVOKABLE void tapStartBox();
    Q_INVOKABLE void tapEndBox();
    // The wheel picked "yyyy-MM-dd HH:mm".
    Q_INVOKABLE void onWheelChanged(const QString &picked);
    // Display form of a range end: "yyyy/MM/dd HH:mm", or "yyyy/MM/dd" for dates only.
    Q_INVOKABLE QString dateTrasformDate(const QString &text) const;
    // The result, or none (after a toast) when the end lies before the start.
    std::optional<SelectDateResult> confirm();
    // From QML: true when the dialog may close with result().
    Q_INVOKABLE bool tryConfirm() { return confirm().has_value(); }
    SelectDateResult result() const { return {_start, _end, _dayIndex}; }
    Q_INVOKABLE QVariant resultVariant() const { return QVariant::fromValue(result()); }

    static QString rangeStart(int dayIndex);
    static QString rangeEnd(int dayIndex);

Q_SIGNALS:
    void changed();

private:
    void closeWheel();

    QString _start;
    QString _end;
    int _dayIndex = -1;
    bool _showDate = false;
    bool _showLeft = false;
    bool _showRight = false;
    DateType::Type _dateType = DateType::yymmddhhmmss;
};
