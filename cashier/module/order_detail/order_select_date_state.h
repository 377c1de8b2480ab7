#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>

class OrderDetailMainLogic;

// The state of the order records' date range dialog: a quick range or a start and end picked on
// the wheels, edited on copies of the records controller's range, which changes only on confirm.
class OrderSelectDateState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // DateType: 0 business dates only, 1 date and time.
    Q_PROPERTY(int dateType READ dateType WRITE setDateType NOTIFY changed)
    Q_PROPERTY(int dayIndex READ dayIndex NOTIFY changed)
    Q_PROPERTY(QString starTimeStr READ starTimeStr NOTIFY changed)
    Q_PROPERTY(QString endTimeStr READ endTimeStr NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(QString endText READ endText NOTIFY changed)
    Q_PROPERTY(bool showDate READ showDate NOTIFY changed)
    Q_PROPERTY(bool showLeftDate READ showLeftDate NOTIFY changed)
    Q_PROPERTY(bool showRightDate READ showRightDate NOTIFY changed)
    // The text the picker starts from: the box being edited.
    Q_PROPERTY(QString pickerStart READ pickerStart NOTIFY changed)
public:
    explicit OrderSelectDateState(QObject *parent = nullptr);

    int dateType() const { return _dateType; }
    void setDateType(int type);
    int dayIndex() const { return _dayIndex; }
    QString starTimeStr() const { return _starTimeStr; }
    QString endTimeStr() const { return _endTimeStr; }
    QString startText() const { return dateTrasformDate(_starTimeStr); }
    QString endText() const { return dateTrasformDate(_endTimeStr); }
    bool showDate() const { return _showDate; }
    bool showLeftDate() const { return _showLeftDate; }
    bool showRightDate() const { return _showRightDate; }
    QString pickerStart() const { return _showLeftDate ? _starTimeStr : _endTimeStr; }

    // Which quick range the two texts are: 0, 1, 7, 30 or -1.
    Q_INVOKABLE void resetSelectDateType();
    // A quick range: n days back to today (yesterday alone for 1).
    Q_INVOKABLE void changeData(int days);
    // "yyyy/MM/dd HH:mm", or "yyyy/MM/dd" for business dates.
    Q_INVOKABLE QString dateTrasformDate(const QString &text) const;
    // The taps of the dialog.
    Q_INVOKABLE void tapQuick(int days);
    Q_INVOKABLE void tapStart();
    Q_INVOKABLE void tapEnd();
    // The picker's moment ("yyyy-MM-dd HH:mm").
    Q_INVOKABLE void picked(const QString &moment);
    // Hands the range to the records controller; false (with a toast) when the end is earlier.
    Q_INVOKABLE bool confirm();

Q_SIGNALS:
    void changed();

private:
    void _hidePicker();

    QPointer<OrderDetailMainLogic> _logic;
    int _dateType = 1;
    int _dayIndex = 0;
    QString _starTimeStr;
    QString _endTimeStr;
    bool _showDate = false;
    bool _showLeftDate = false;
    bool _showRightDate = false;
};
