/*
 * Links the filter bar to the records' view model. Typed text waits behind a timer, while menu
 * choices, query and reset are forwarded at once. The range and the titles are not stored here but
 * read from the view model on each call, and its changed signal is passed on as filtersChanged so
 * that QML reads them again.
 */
#include "module/earnest_money/detail/earnest_money_detail_top_view_state.h"

#include "module/earnest_money/detail/earnest_money_detail_view_model.h"
#include "module/earnest_money/earnest_money_consumption_utils.h"
#include "utils/app_clock.h"
#include "utils/common_utils.h"

#include <QPointer>

namespace {

// Keeps one entry for each option, even one without a label, so a menu position is also the index
// in the options.
QStringList labelsOf(const QVariantList &options)
{
    QStringList out;
    for (const QVariant &option : options)
        out << option.toMap().value(QStringLiteral("label")).toString();
    return out;
}

// The bar and the view model may both go away while the dialog is open, hence the guarded
// pointers. open points into the bar, so it is written only while self lives. The caller must pass
// a view model that is not null, since it is read before the first wait.
QCoro::Task<> openDate(QPointer<EarnestMoneyDetailTopViewState> self, QPointer<EarnestMoneyDetailViewModel> viewModel,
                       bool *open)
{
    const QString end = viewModel->state().searchEndTime;
    const QString start = viewModel->state().searchStartTime;
    EarnestMoneyDetailViewModel *records = viewModel.data();
    const std::optional<bool> confirmed = co_await EarnestMoneyUtils::showEarnestMoneyDetailDateDialog(end, start, records);
    if (self)
        *open = false;
    // A dialog that ends without an answer counts as not confirmed, and no query is sent.
    if (confirmed.value_or(false) && viewModel)
        viewModel->fetchEarnestMoneyDetailList(true);
}

} // namespace

EarnestMoneyDetailTopViewState::EarnestMoneyDetailTopViewState(QObject *parent)
    : QObject(parent)
    , _searchWorker(new AppTimer(this))
    , _statusMenuController(new SelectedMenuController(this))
    , _staffMenuController(new SelectedMenuController(this))
{
    // The search goes to the records once the text has rested for a second.
    _searchWorker->setSingleShot(true);
    _searchWorker->setInterval(searchPauseMs);
    connect(_searchWorker, &AppTimer::timeout, this, [this] {
        if (_viewModel)
            _viewModel->changeSearchText(_searchKey);
    });
}

EarnestMoneyDetailTopViewState::~EarnestMoneyDetailTopViewState() = default;

void EarnestMoneyDetailTopViewState::setViewModel(EarnestMoneyDetailViewModel *viewModel)
{
    if (_viewModel == viewModel)
        return;
    if (_viewModel)
        disconnect(_viewModel, nullptr, this, nullptr);
    _viewModel = viewModel;
    if (_viewModel) {
        connect(_viewModel, &EarnestMoneyDetailViewModel::changed, this, &EarnestMoneyDetailTopViewState::filtersChanged);
        // Comes after the connect, so that a change brought by the staff list reaches the bar.
        _viewModel->fetchStaffList();
    }
    Q_EMIT viewModelChanged();
    Q_EMIT filtersChanged();
}

void EarnestMoneyDetailTopViewState::setSearchKey(const QString &text)
{
    // Setting the same text again does not restart the pause.
    if (text == _searchKey)
        return;
    _searchKey = text;
    // Each change starts the pause anew: edits at 0 and 400 ms lead to a single search at about
    // 1400 ms.
    _searchWorker->start();
    Q_EMIT searchKeyChanged();
}

QString EarnestMoneyDetailTopViewState::rangeText() const
{
    if (!_viewModel)
        return QString();
    return CommonUtils::formatDateStr(_viewModel->state().searchStartTime) + QLatin1Char('~')
        + CommonUtils::formatDateStr(_viewModel->state().searchEndTime);
}

QStringList EarnestMoneyDetailTopViewState::statusTitles() const
{
    return _viewModel ? labelsOf(_viewModel->statusOptions()) : QStringList();
}

QStringList EarnestMoneyDetailTopViewState::staffTitles() const
{
    return _viewModel ? labelsOf(_viewModel->staffOptions()) : QStringList();
}

void EarnestMoneyDetailTopViewState::chooseStatus(int index)
{
    if (_viewModel)
        _viewModel->chooseStatus(index);
}

void EarnestMoneyDetailTopViewState::chooseStaff(int index)
{
    if (_viewModel)
        _viewModel->chooseStaff(index);
}

void EarnestMoneyDetailTopViewState::openDateDialog()
{
    // A second tap is ignored while the dialog is open.
    if (!_viewModel || _dateOpen)
        return;
    // Set before the call, because the coroutine runs at once up to its first wait and could
    // already have cleared the flag on return.
    _dateOpen = true;
    openDate(QPointer<EarnestMoneyDetailTopViewState>(this), _viewModel, &_dateOpen);
}

void EarnestMoneyDetailTopViewState::query()
{
    if (_viewModel)
        _viewModel->fetchEarnestMoneyDetailList(true);
}

void EarnestMoneyDetailTopViewState::reset()
{
    // The menus go back to their titles even when there is no view model to reset.
    _statusMenuController->reset();
    _staffMenuController->reset();
    if (_viewModel)
        _viewModel->resetSearch();
}

#include "moc_earnest_money_detail_top_view_state.cpp"
