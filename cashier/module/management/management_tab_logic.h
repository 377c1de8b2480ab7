#pragma once

#include "pub/constants/shared_enums.h"
#include "pub/entity/base/record_io.h"
#include "pub/entity/store/query_business_time_range_entity.h"
#include "pub/widget/dialog/date_type.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

#include <optional>

// What the five report tabs share: the chosen range and the time it applies to, the business-day
// window of the chosen dates, the range check, picking a range, the spreadsheet export and the
// totals band. Each tab says which time labels it shows, where its export goes and what it asks
// the server for.
class ManagementTabLogic : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString starTimeStr READ starTimeStr NOTIFY updated)
    Q_PROPERTY(QString endTimeStr READ endTimeStr NOTIFY updated)
    Q_PROPERTY(QString queryTimeType READ queryTimeType NOTIFY updated)
    Q_PROPERTY(int dayIndex READ dayIndex NOTIFY updated)
    // The range text of the time control and the label of the chosen time.
    Q_PROPERTY(QString selectTime READ getSelectTime NOTIFY updated)
    Q_PROPERTY(QString selectTimeTitle READ getSelectTimeTitle NOTIFY updated)
    // The time choices of the drop-down, in order: [{label, code}].
    Q_PROPERTY(QVariantList timeTypeChoices READ timeTypeChoices CONSTANT)
    // The business-day window line: shown while the business date is queried.
    Q_PROPERTY(bool showsBusinessTimeRange READ showsBusinessTimeRange NOTIFY updated)
    Q_PROPERTY(QString businessTimeRangeText READ businessTimeRangeText NOTIFY updated)
    // The totals band: [{label, value}], the label already followed by its colon.
    Q_PROPERTY(QVariantList totals READ totals NOTIFY updated)
public:
    // Where a tab differs from the others in what this class does.
    struct Kind {
        TimeType timeType;
        const char *exportPath;
        const char *exportTitleKey;
        // The table report's export also names the shop.
        bool exportsShopId = false;
        // The tabs with a text field put the on-screen keyboard away before the picker opens.
        bool closesKeyboardBeforePicking = false;
    };

    ~ManagementTabLogic() override;

    QString starTimeStr() const { return _starTimeStr; }
    QString endTimeStr() const { return _endTimeStr; }
    QString queryTimeType() const { return _queryTimeType; }
    int dayIndex() const { return _dayIndex; }
    const std::optional<QueryBusinessTimeRangeEntity> &businessTimeRange() const { return _businessTimeRange; }
    TimeType timeType() const { return _kind.timeType; }

    // "1" (order time) for a shop outside the UTC+8 countries, "3" (business date) otherwise.
    static QString defaultQueryTimeType();
    // The drop-down's choices for a shop: three in the UTC+8 countries, two elsewhere.
    static QVariantList timeTypeChoicesFor(TimeType type, bool overseas);
    QVariantList timeTypeChoices() const;

    // Today's bounds, then the tab's first requests.
    void onInit();
    // The tab's view when it is shown: the first time, onInit; later the kept figures stay.
    Q_INVOKABLE void start();
    // Checks the range and sends the tab's requests; ends when every reply has been applied.
    virtual QCoro::Task<> fetchApi() = 0;
    // The query button.
    Q_INVOKABLE virtual void query();
    QCoro::Task<> queryBusinessTimeRange();
    bool dataValidity();
    QString getSelectTime() const;
    QString getSelectTimeTitle() const;
    Q_INVOKABLE void changeQueryTimeType(int code);
    // Stores the end and queries; ends with the query.
    QCoro::Task<> updateEndTime(QString endTime);

    // A tap on the range text: the picker, then the new range queried with its window.
    Q_INVOKABLE void pickRange();
    QCoro::Task<> pickRangeTask();
    DateType::Type pickerDateType() const;
    // The range as the tab's requests send it (dates, or whole times for the list tabs off the
    // business date).
    QString requestStartTime() const;
    QString requestEndTime() const;

    // The export button: the permission gate, then the export.
    Q_INVOKABLE void exportWithPermission();
    QCoro::Task<> exportWithPermissionTask();
    QCoro::Task<> outputExcel();
    // "<title><yyyyMMddHHmmss>.xls" at that local time.
    static QString exportFileName(const QString &title, const QDateTime &at);
    // The toasts of a transfer's progress; none when the total is unknown. `lastToastMs` limits
    // them to one every 250 ms, the last one always shown.
    static void reportProgress(qint64 received, qint64 total, qint64 nowMs, qint64 &lastToastMs);
    static constexpr qint64 progressToastGapMs = 250;

    virtual QVariantList totals() const = 0;
    bool showsBusinessTimeRange() const;
    QString businessTimeRangeText() const;

Q_SIGNALS:
    void updated();

protected:
    explicit ManagementTabLogic(Kind kind, QObject *parent = nullptr);
    // The first requests of onInit, none waiting for another: the query alone unless the tab
    // says otherwise.
    virtual void firstRequests();
    // The body of the tab's export, beyond the range and the time type.
    virtual entity::Json exportExtra() const;
    // Each kind of request is numbered; a reply older than the newest of its kind is dropped.
    quint64 beginRequest(int kind) { return ++_latest[kind]; }
    bool isLatest(int kind, quint64 sequence) const { return _latest.value(kind) == sequence; }
    static QVariantMap pair(const char *labelKey, const QString &value, const char *colon = ": ");
    // Request kinds of this class; the tabs number theirs from 1.
    static constexpr int businessTimeRangeRequest = 0;

    Kind _kind;
    QString _starTimeStr;
    QString _endTimeStr;
    QString _queryTimeType;
    int _dayIndex = 0;
    std::optional<QueryBusinessTimeRangeEntity> _businessTimeRange;

private:
    QHash<int, quint64> _latest;
    bool _exporting = false;
    bool _started = false;
};
