#pragma once

#include "pub/constants/shared_enums.h"
#include "pub/entity/member/member_score.h"
#include "pub/widget/refresher/j_refresher_control_help.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

// The points tab's state: an immutable record, replaced by a changed copy on every change.
struct VipManagerScoreState {
    QList<MemberScoreRecord> records;
    QString startTime;
    QString endTime;
    QueryType queryType = QueryType::phone;
    QString searchText;
    EventType eventType = EventType::all;
    bool isLoading = false;

    // The fields to change; the others are kept.
    struct Changes {
        std::optional<QList<MemberScoreRecord>> records;
        std::optional<QString> startTime;
        std::optional<QString> endTime;
        std::optional<QueryType> queryType;
        std::optional<QString> searchText;
        std::optional<EventType> eventType;
        std::optional<bool> isLoading;
    };
    VipManagerScoreState copyWith(const Changes &changes) const;
};

// The "eventType" code an event filter sends (its position minus one), none for every event.
std::optional<QString> eventTypeCode(EventType type);

namespace EventTypeExtension {
// The translated text of an event filter entry.
QString displayName(EventType type);
} // namespace EventTypeExtension

// The points records of the VIP back office: every change of members' points in a range, narrowed
// by a member's phone, name or card number and by the kind of event, twenty a page. It lives as
// long as the program, so the filters survive leaving the tab; the event filter goes back to every
// event each time the tab opens.
class VipManagerScoreNotifier : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VipScore)
    QML_SINGLETON
    Q_PROPERTY(JRefresherControlHelp *controlHelp READ controlHelp CONSTANT)
    Q_PROPERTY(QStringList eventTypeList READ getEventTypeList NOTIFY changed)
    Q_PROPERTY(QStringList queryTypeList READ getQueryTypeList NOTIFY changed)
    Q_PROPERTY(QString queryTypeDisplayName READ getQueryTypeDisplayName NOTIFY changed)
    Q_PROPERTY(QString hintText READ getHintText NOTIFY changed)
    Q_PROPERTY(QString timeDisplayText READ getTimeDisplayText NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
    Q_PROPERTY(int eventTypeIndex READ eventTypeIndex NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    // The rows' cells, each {tel, name, event, change, balance, amount, operator, time}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    static VipManagerScoreNotifier &vipManagerScoreProvider();
    static VipManagerScoreNotifier *create(QQmlEngine *, QJSEngine *);

    const VipManagerScoreState &state() const { return _state; }
    JRefresherControlHelp *controlHelp() const { return _controlHelp; }

    // Ends when the load has ended. A next page is not asked while a load runs; a refresh then
    // replaces the load under way (whose answer sets no rows).
    QCoro::Task<> fetchApi(bool isRefresh);
    Q_INVOKABLE void refresh(bool isRefresh);
    void updateEventType(EventType type);
    Q_INVOKABLE void updateEventTypeAt(int position);
    Q_INVOKABLE void updateSearchText(const QString &text);
    void updateStartTime(const QString &time);
    void updateEndTime(const QString &time);
    void updateQueryType(QueryType type);
    Q_INVOKABLE void updateQueryTypeAt(int position);
    // Back to the first state, then the first page.
    Q_INVOKABLE void resetCondition();
    Q_INVOKABLE void onQuery();
    // The tab opened: the event filter back to every event, then a load unless one runs.
    Q_INVOKABLE void openTab();
    // The range picker (date and time); the rows wait for "query".
    Q_INVOKABLE void pickTime();
    QCoro::Task<> runPickTime();

    QStringList getEventTypeList() const;
    QStringList getQueryTypeList() const;
    QString getQueryTypeDisplayName() const;
    QString getHintText() const;
    QString getTimeDisplayText() const;
    QString searchText() const { return _state.searchText; }
    int eventTypeIndex() const { return int(_state.eventType); }
    bool isLoading() const { return _state.isLoading; }
    QVariantList rows() const;
    static QVariantMap cellsOf(const MemberScoreRecord &record);
    // The text of a record's event code; "--" for another code.
    static QString eventTypeDisplayName(const std::optional<QString> &code);
    static VipManagerScoreState initialState();

Q_SIGNALS:
    void changed();
    // The view puts its event filter back to its title.
    void eventFilterReset();

private:
    VipManagerScoreNotifier();
    void _set(const VipManagerScoreState &state);

    // The filters the rows were asked with, set by each refresh: the next pages keep to them,
    // whatever has been typed or chosen since without a query.
    struct Filters {
        QString startTime;
        QString endTime;
        QueryType queryType = QueryType::phone;
        QString searchText;
        EventType eventType = EventType::all;
    };

    VipManagerScoreState _state;
    std::optional<Filters> _queried;
    JRefresherControlHelp *_controlHelp;
    // Each reset starts a new generation; a load of an older one sets no rows.
    quint64 _generation = 0;
};
