#pragma once

#include "pub/entity/shift/page_handover_shift_list.h"
#include "pub/entity/shift/reverse_data_statistics_detail_model.h"
#include "pub/entity/shift/reverse_data_statistics_list_model.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>
#include <QCoro/QCoroTask>

class JRefresherControlHelp;

// The reverse settlements that touch a shift, held app-wide so that they outlive the board and
// its dialog: the kinds of the statistics card, the loaded rows of the detail table and the total
// of its last page. Each is registered under its class name and found through to().

// The total of the detail table's last page reply; 0 at start.
class ReverseDataStatisticsDetailTotal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("app-wide, found through ReverseDataStatisticsDetailTotal::to()")
    Q_PROPERTY(int value READ value NOTIFY changed)
public:
    static constexpr const char *typeName = "ReverseDataStatisticsDetailTotal";
    explicit ReverseDataStatisticsDetailTotal(QObject *parent = nullptr) : QObject(parent) {}
    static void registerType();
    static ReverseDataStatisticsDetailTotal *to();
    int value() const { return _value; }
    void setValue(int value);

Q_SIGNALS:
    void changed();

private:
    int _value = 0;
};

// The kinds of the statistics card.
class ReverseDataStatisticsNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("app-wide, found through ReverseDataStatisticsNotifier::to()")
    // One group a kind: {title, count, balance, orders, first, last}.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed)
public:
    using Detail = ReverseDataStatisticsListModel::Detail;
    static constexpr const char *typeName = "ReverseDataStatisticsNotifier";
    explicit ReverseDataStatisticsNotifier(QObject *parent = nullptr) : QObject(parent) {}
    static void registerType();
    static ReverseDataStatisticsNotifier *to();

    const QList<Detail> &state() const { return _state; }
    // Asks for the statistics of the shift; a reply with its lines becomes the state, a failed one
    // leaves it. A reply overtaken by a reset or a later fetch is dropped, so a board never shows
    // another shift's figures.
    QCoro::Task<> fetchReverseDataStatisticsList(qint64 handoverEndTime, qint64 handoverStartTime, QString shiftListId);
    void resetData();

    QVariantList groups() const;
    // The card's title of a kind, and the kind's text in the detail table.
    static QString groupTitle(const std::optional<QString> &reverseType);
    static QString typeText(const std::optional<QString> &reverseType);

Q_SIGNALS:
    void changed();

private:
    QList<Detail> _state;
    quint64 _generation = 0;
};

// The rows of the detail table loaded so far.
class ReverseDataStatisticsDetailNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("app-wide, found through ReverseDataStatisticsDetailNotifier::to()")
public:
    using Rows = ReverseDataStatisticsDetailModel::Rows;
    static constexpr const char *typeName = "ReverseDataStatisticsDetailNotifier";
    static constexpr int pageSize = 20;
    explicit ReverseDataStatisticsDetailNotifier(QObject *parent = nullptr);
    static void registerType();
    static ReverseDataStatisticsDetailNotifier *to();

    const QList<Rows> &state() const { return _state; }
    // Loads the first page (refresh) or the next one through `pager`, which keeps the position.
    // A reply older than the last first page or reset is dropped, and a page whose pager is gone
    // (its dialog closed) too.
    QCoro::Task<> fetchReverseDataStatisticsDetail(qint64 handoverEndTime, qint64 handoverStartTime, bool isRefresh,
                                                   QPointer<JRefresherControlHelp> pager, QString shiftListId);
    void resetData();

Q_SIGNALS:
    void changed();

private:
    QList<Rows> _state;
    QPointer<ReverseDataStatisticsDetailTotal> _total;
    quint64 _sequence = 0;
    quint64 _lastRefresh = 0;
};
