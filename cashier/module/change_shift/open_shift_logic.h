#pragma once

#include "pub/entity/shift/query_open_shift_list.h"

#include <QObject>
#include <QQmlEngine>
#include <QCoro/QCoroTask>

#include <optional>

// The controller of the shift page: whether this register has an open shift and, when it has,
// that shift's summary. It opens a shift through the open-shift dialog and starts the handover.
class OpenShiftLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /changeShiftView")
    // False while the status is unknown (before the first reply, or after a failed one).
    Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY updated)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY updated)
    // The summary's count of this cashier's shifts not handed over; empty without a summary.
    Q_PROPERTY(QString notHandoverShiftNum READ notHandoverShiftNum NOTIFY updated)
    // The open shift's figures.
    Q_PROPERTY(QString startTime READ startTime NOTIFY updated)
    Q_PROPERTY(QString startDay READ startDay NOTIFY updated)
    Q_PROPERTY(QString endTime READ endTime NOTIFY updated)
    Q_PROPERTY(QString endDay READ endDay NOTIFY updated)
    Q_PROPERTY(QString shiftPerson READ shiftPerson NOTIFY updated)
    // The count of finished orders; empty while it is unknown.
    Q_PROPERTY(QString finishOrderNum READ finishOrderNum NOTIFY updated)
    // The signed-in user's picture; empty when there is none (the default avatar stands in).
    Q_PROPERTY(QString avatarUrl READ avatarUrl CONSTANT)
public:
    static constexpr const char *typeName = "OpenShiftLogic";

    explicit OpenShiftLogic(QObject *parent = nullptr);
    static void registerType();
    // The registered controller; one is registered when none is.
    static OpenShiftLogic *to();

    const std::optional<bool> &openShiftStatus() const { return _openShiftStatus; }
    const std::optional<QueryOpenShiftList> &openShiftList() const { return _openShiftList; }

    bool hasStatus() const { return _openShiftStatus.has_value(); }
    bool isOpen() const { return _openShiftStatus == true; }
    QString notHandoverShiftNum() const;
    QString startTime() const;
    QString startDay() const;
    QString endTime() const;
    QString endDay() const;
    QString shiftPerson() const;
    QString finishOrderNum() const;
    static QString avatarUrl();

    // Asks whether a shift is open; with an open one goes on with its summary.
    Q_INVOKABLE void queryOpenShiftStatus();
    Q_INVOKABLE void queryOpenShiftList();
    // "open_shifts": the gate, the open-shift dialog, then the status again.
    Q_INVOKABLE void openShift();
    // "begin_shift": the gate, the unsettled-order check, then the shift's detail page.
    Q_INVOKABLE void beginHandover();
    // The shift history; `notHandedOver` opens its tab of shifts not handed over.
    Q_INVOKABLE void openHistory(bool notHandedOver) const;

    // The detail page of the open shift, in place of this page.
    void openDetail();

Q_SIGNALS:
    void updated();

private:
    QCoro::Task<> runQueryStatus();
    QCoro::Task<> runQueryList();
    QCoro::Task<> runOpenShift();
    QCoro::Task<> runBeginHandover();
    const QueryOpenShiftList::Detail *detail() const;

    std::optional<bool> _openShiftStatus;
    std::optional<QueryOpenShiftList> _openShiftList;
};
