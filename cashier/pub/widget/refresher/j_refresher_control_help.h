#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QCoro/QCoroTask>

// The controller of a paged pull-to-refresh list and the one keeper of its paging position: the
// page and row offset to request next, the page size and the total the server reported. The list's
// busy indicators stay on until the helper finishes them.
class JRefresherControlHelp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isRefresh READ isRefresh NOTIFY positionChanged)
    Q_PROPERTY(int total READ total NOTIFY positionChanged)
    Q_PROPERTY(int offset READ offset NOTIFY positionChanged)
    Q_PROPERTY(int pageNum READ pageNum NOTIFY positionChanged)
    Q_PROPERTY(int pageSize READ pageSize NOTIFY positionChanged)
    Q_PROPERTY(IndicatorState headerState READ headerState NOTIFY indicatorChanged)
    Q_PROPERTY(IndicatorState footerState READ footerState NOTIFY indicatorChanged)
    // Translation key of the footer's text for its state.
    Q_PROPERTY(QString footerTextKey READ footerTextKey NOTIFY indicatorChanged)
    // The list is pulled up far enough that letting go loads the next page.
    Q_PROPERTY(bool footerArmed READ footerArmed WRITE setFooterArmed NOTIFY indicatorChanged)
    // The header's and the footer's indicators are busy.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY indicatorChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY indicatorChanged)
    // The footer keeps its room below the rows: a load runs, has ended, or there is no more. At
    // rest before the first load-more it shows only while the list is pulled up.
    Q_PROPERTY(bool footerKept READ footerKept NOTIFY indicatorChanged)
    // Every row the server holds is loaded: a load has ended and the last page asked for reaches
    // the total. A complete list has nothing to pull up for, so its footer does not stand under
    // the rows at rest.
    Q_PROPERTY(bool complete READ complete NOTIFY indicatorChanged)
    // A load of this list runs (from its first step until the helper finishes it).
    Q_PROPERTY(bool busy READ busy NOTIFY indicatorChanged)
    // The time the last load finished ("HH:mm"); empty before the first.
    Q_PROPERTY(QString lastLoadTime READ lastLoadTime NOTIFY indicatorChanged)
public:
    enum class IndicatorState { idle, loading, finished, failed, noMore };
    Q_ENUM(IndicatorState)
    enum class LoadResult { success, failed, noMore };

    static constexpr int defaultPageSize = 20;

    explicit JRefresherControlHelp(QObject *parent = nullptr);

    bool isRefresh() const { return _isRefresh; }
    int total() const { return _total; }
    int offset() const { return _offset; }
    int pageNum() const { return _pageNum; }
    int pageSize() const { return _pageSize; }
    IndicatorState headerState() const { return _headerState; }
    IndicatorState footerState() const { return _footerState; }
    QString footerTextKey() const;
    bool footerArmed() const { return _footerArmed; }
    void setFooterArmed(bool armed);
    bool busy() const;
    bool refreshing() const { return _headerState == IndicatorState::loading; }
    bool loadingMore() const { return _footerState == IndicatorState::loading; }
    bool footerKept() const { return _footerState != IndicatorState::idle; }
    bool complete() const { return !_lastLoadTime.isEmpty() && !busy() && _offset + _pageSize >= _total; }
    QString lastLoadTime() const { return _lastLoadTime; }

    // Moves the position for the coming request, one event-loop step later; read offset, pageNum
    // and pageSize once it completes.
    QCoro::Task<> requestData(bool isRefresh);
    void requestDataSuccess(bool isRefresh, int total);
    void requestDataFail();
    // A load whose reply the list no longer wants (a newer first page overtook it) ends without
    // moving the position or the indicators.
    void abandonLoad();
    void finishRefreshData(int total);
    void finishLoadData();
    // The rows a page asks for (a list that takes all in one page sets more than the default).
    void setPageSize(int pageSize);

    // The list's own gestures: a pull marks its indicator busy and may start its load (true), unless
    // a load of the list runs already, so no page is asked for twice; a load also waits for the
    // next refresh once there is nothing more.
    Q_INVOKABLE bool beginRefresh();
    Q_INVOKABLE bool beginLoad();

Q_SIGNALS:
    void positionChanged();
    void indicatorChanged();

private:
    void _finishRefresh();
    void _resetFooter();
    void _finishLoad(LoadResult result);
    void _loadEnded();

    bool _isRefresh = true;
    int _total = 0;
    int _offset = 0;
    int _pageNum = 1;
    int _pageSize = defaultPageSize;
    IndicatorState _headerState = IndicatorState::idle;
    IndicatorState _footerState = IndicatorState::idle;
    bool _footerArmed = false;
    int _loadsRunning = 0;
    QString _lastLoadTime;
};
