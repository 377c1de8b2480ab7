#pragma once

#include "pub/entity/shift/page_handover_shift_list.h"
#include "pub/entity/store/staff_list_entity.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/selected_menu_controller.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

// The controller of the shift history: the handed-over shifts of a time range and the shifts not
// handed over, each filtered by staff member, twenty a page. From a handed-over shift the ticket
// is printed again or its detail opened; from one's own open shift the cashier goes back to hand
// it over.
class ChangeShiftListLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /changeShiftListView")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY updated)
    Q_PROPERTY(QString selectTime READ getSelectTime NOTIFY updated)
    Q_PROPERTY(QStringList staffNameList READ staffNameList NOTIFY updated)
    // The rows loaded so far, each {start, end, shiftName, person, model, amount, cash, own}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY updated)
    Q_PROPERTY(JRefresherControlHelp *controlHelp READ controlHelp CONSTANT)
    Q_PROPERTY(SelectedMenuController *keyTypeController READ keyTypeController CONSTANT)
public:
    static constexpr const char *typeName = "ChangeShiftListLogic";
    static constexpr int pageSize = 20;

    explicit ChangeShiftListLogic(QObject *parent = nullptr);
    static void registerType();
    // The registered controller; one is registered (and initialised) when none is.
    static ChangeShiftListLogic *to();

    // Today's range, 00:00 to 23:59, and the staff list on its way.
    void onInit();
    // The tab asked by the route's "currentIndex" (none is tab 0).
    Q_INVOKABLE void openWith(const QVariantMap &arguments);
    Q_INVOKABLE void changeCurrentIndex(int index);
    Q_INVOKABLE void fetchApi(bool isRefresh);
    // Position in `staffNameList`: 0 is everybody.
    Q_INVOKABLE void changeStaff(int index);
    void updateEndTime(const QString &end);
    // The range picker of tab 0.
    Q_INVOKABLE void pickTime();
    // The row's handover ticket again, behind its right.
    Q_INVOKABLE void reprint(int row);
    // The row's detail page, behind its right.
    Q_INVOKABLE void openDetail(int row);
    // "gochange_shifts": back to the shift page.
    Q_INVOKABLE void goHandover() const;

    QCoro::Task<> getStaffList();
    QCoro::Task<> runFetch(bool isRefresh);

    int currentIndex() const { return _currentIndex; }
    QString getSelectTime() const;
    QStringList staffNameList() const { return _staffNameList; }
    QVariantList rows() const;
    JRefresherControlHelp *controlHelp() const { return _controlHelp; }
    SelectedMenuController *keyTypeController() const { return _keyTypeController; }
    const QList<ShiftList> &dataList() const { return _dataList; }
    const QString &starTimeStr() const { return _starTimeStr; }
    const QString &endTimeStr() const { return _endTimeStr; }
    int dayIndex() const { return _dayIndex; }

    // Milliseconds as local "yyyy-MM-dd HH:mm:ss"; empty for none.
    static QString getTimeStr(std::optional<qint64> msecs);
    // A range end as the server takes it: one held to the minute gets ":00".
    static QString withSeconds(const QString &time);

Q_SIGNALS:
    void updated();

private:
    QCoro::Task<> runPickTime();
    QCoro::Task<> runReprint(ShiftList row);
    QCoro::Task<> runOpenDetail(ShiftList row);

    QString _starTimeStr;
    QString _endTimeStr;
    int _dayIndex = 0;
    std::optional<StaffListEntity> _staffListEntity;
    QStringList _staffNameList;
    std::optional<QString> _handoverUserId;
    int _currentIndex = 0;
    QString _shiftStatus;
    QList<ShiftList> _dataList;
    // Each page request's number; a reply of an older one than the last first page is dropped.
    quint64 _sequence = 0;
    quint64 _lastRefresh = 0;
    bool _reprinting = false;
    JRefresherControlHelp *_controlHelp;
    SelectedMenuController *_keyTypeController;
};
