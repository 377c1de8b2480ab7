#include "pub/widget/refresher/j_refresher_control_help.h"

#include "utils/app_clock.h"

#include <QMetaObject>
#include <algorithm>
#include <QPointer>

#include <coroutine>

namespace {
// Resumes the awaiting coroutine as a posted event of the event loop.
struct NextEventLoopStep {
    QObject *context;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const
    {
        QMetaObject::invokeMethod(context, [handle] { handle.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};
} // namespace

JRefresherControlHelp::JRefresherControlHelp(QObject *parent) : QObject(parent) {}

QString JRefresherControlHelp::footerTextKey() const
{
    // Pulled far enough, a footer that may load says that letting go loads.
    if (_footerArmed && (_footerState == IndicatorState::idle || _footerState == IndicatorState::finished))
        return QStringLiteral("hand_update_more");
    switch (_footerState) {
    case IndicatorState::idle: return QStringLiteral("pull_up_more");
    case IndicatorState::loading: return QStringLiteral("loading");
    case IndicatorState::finished: return QStringLiteral("Load_complete");
    case IndicatorState::failed: return QStringLiteral("Load_fail");
    case IndicatorState::noMore: return QStringLiteral("no_more");
    }
    return QStringLiteral("pull_up_more");
}

void JRefresherControlHelp::setFooterArmed(bool armed)
{
    if (_footerArmed == armed)
        return;
    _footerArmed = armed;
    Q_EMIT indicatorChanged();
}

bool JRefresherControlHelp::busy() const
{
    return _loadsRunning > 0 || _headerState == IndicatorState::loading || _footerState == IndicatorState::loading;
}

QCoro::Task<> JRefresherControlHelp::requestData(bool isRefresh)
{
    QPointer<JRefresherControlHelp> self(this);
    // Busy from the first step on, before the position moves.
    ++_loadsRunning;
    Q_EMIT indicatorChanged();
    co_await NextEventLoopStep{this};
    if (!self)
        co_return;
    _isRefresh = isRefresh;
    if (isRefresh || _total == 0) {
        _offset = 0;
        _pageNum = 1;
    } else if (_offset < _total) {
        _offset += _pageSize;
        _pageNum += 1;
    }
    Q_EMIT positionChanged();
}

void JRefresherControlHelp::requestDataSuccess(bool isRefresh, int total)
{
    if (isRefresh)
        finishRefreshData(total);
    else
        finishLoadData();
}

void JRefresherControlHelp::finishRefreshData(int total)
{
    _offset = 0;
    _pageNum = 1;
    _total = total;
    Q_EMIT positionChanged();
    _loadEnded();
    _finishRefresh();
    _resetFooter();
}

void JRefresherControlHelp::finishLoadData()
{
    _loadEnded();
    _finishLoad(_offset < _total ? LoadResult::success : LoadResult::noMore);
}

void JRefresherControlHelp::setPageSize(int pageSize)
{
    if (pageSize <= 0 || pageSize == _pageSize)
        return;
    _pageSize = pageSize;
    Q_EMIT positionChanged();
    Q_EMIT indicatorChanged();
}

void JRefresherControlHelp::abandonLoad()
{
    _loadsRunning = std::max(0, _loadsRunning - 1);
    Q_EMIT indicatorChanged();
}

void JRefresherControlHelp::requestDataFail()
{
    _loadEnded();
    if (_isRefresh) {
        _finishRefresh();
        _resetFooter();
        return;
    }
    _offset = std::max(0, _offset - _pageSize);
    _pageNum = std::max(1, _pageNum - 1);
    Q_EMIT positionChanged();
    _finishLoad(LoadResult::success);
}

bool JRefresherControlHelp::beginRefresh()
{
    if (busy())
        return false;
    _headerState = IndicatorState::loading;
    Q_EMIT indicatorChanged();
    return true;
}

bool JRefresherControlHelp::beginLoad()
{
    if (busy() || _footerState == IndicatorState::noMore)
        return false;
    _footerState = IndicatorState::loading;
    Q_EMIT indicatorChanged();
    return true;
}

void JRefresherControlHelp::_loadEnded()
{
    _loadsRunning = std::max(0, _loadsRunning - 1);
    _lastLoadTime = AppClock::now().toString(QStringLiteral("HH:mm"));
}

void JRefresherControlHelp::_finishRefresh()
{
    _headerState = IndicatorState::finished;
    Q_EMIT indicatorChanged();
}

void JRefresherControlHelp::_resetFooter()
{
    _footerState = IndicatorState::idle;
    Q_EMIT indicatorChanged();
}

void JRefresherControlHelp::_finishLoad(LoadResult result)
{
    switch (result) {
    case LoadResult::success: _footerState = IndicatorState::finished; break;
    case LoadResult::failed: _footerState = IndicatorState::failed; break;
    case LoadResult::noMore: _footerState = IndicatorState::noMore; break;
    }
    Q_EMIT indicatorChanged();
}

#include "moc_j_refresher_control_help.cpp"
