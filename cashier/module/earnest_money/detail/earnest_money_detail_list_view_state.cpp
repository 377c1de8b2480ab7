/*
 * Turns the view model's loaded deposits into plain maps that QML can draw. Setting a view model
 * connects its changed signal to _rebuild, which walks the whole list again, replaces the row maps
 * and the selected index together and then emits rowsChanged. Selecting, refreshing and loading
 * more go the other way: they are only forwarded, and the rows here move when the view model emits
 * changed.
 */
#include "module/earnest_money/detail/earnest_money_detail_list_view_state.h"

#include "intl/messages.h"
#include "module/earnest_money/detail/earnest_money_detail_view_model.h"
#include "pub/entity/codes/deposit_record_codes.h"
#include "pub/ext/int_formating.h"
#include "pub/provider/currency_symbol.h"
#include "pub/res/theme.h"
#include "pub/widget/refresher/j_refresher_control_help.h"

#include <QVariantMap>

namespace {

// Only an absent text becomes dashes; one that is present but empty stays empty.
QString orDashes(const std::optional<QString> &text) { return text ? *text : QStringLiteral("--"); }

// tagged defaults to true, so the four known statuses give just their two colours and the fallback
// alone passes false.
struct StatusTag {
    QColor colour;
    QColor fill;
    bool tagged = true;
};

// The tag colours of each status; an unknown status is dark text without a tag.
StatusTag tagOf(const QString &status)
{
    if (status == QString(DepositStatus::received))
        return {Theme::accentBright(), Theme::selectedFillFaintest()};
    if (status == QString(DepositStatus::used))
        return {Theme::disabledSlate(), Theme::surfaceFaint()};
    if (status == QString(DepositStatus::refunded))
        return {Theme::negativeWarm(), Theme::negativeTintFaint()};
    if (status == QString(DepositStatus::transferred))
        return {Theme::positive(), Theme::positiveTintFaint()};
    return {Theme::textPrimary(), Theme::transparent(), false};
}

} // namespace

EarnestMoneyDetailListViewState::EarnestMoneyDetailListViewState(QObject *parent)
    : QObject(parent)
{
}

// The list view going away detaches the records' paging helper from it.
EarnestMoneyDetailListViewState::~EarnestMoneyDetailListViewState()
{
    // The QPointer is null when the view model was destroyed first, and then there is nothing to
    // detach.
    if (_viewModel)
        _viewModel->dispose();
}

void EarnestMoneyDetailListViewState::setViewModel(EarnestMoneyDetailViewModel *viewModel)
{
    if (_viewModel == viewModel)
        return;
    // Without this the former view model would go on triggering rebuilds here after being
    // replaced.
    if (_viewModel)
        disconnect(_viewModel, nullptr, this, nullptr);
    _viewModel = viewModel;
    if (_viewModel)
        connect(_viewModel, &EarnestMoneyDetailViewModel::changed, this, &EarnestMoneyDetailListViewState::_rebuild);
    Q_EMIT viewModelChanged();
    // Shows what the new view model has already loaded without waiting for its next change, and
    // empties the rows when it is null.
    _rebuild();
}

JRefresherControlHelp *EarnestMoneyDetailListViewState::refresherHelp() const
{
    return _viewModel ? _viewModel->state().refresherHelp : nullptr;
}

void EarnestMoneyDetailListViewState::_rebuild()
{
    QVariantList rows;
    if (_viewModel) {
        const QString symbol = CurrencySymbol::instance().symbol();
        for (const EarnestMoneyListDepositModel::Rows &row : _viewModel->state().list) {
            const QString status = row.status.value_or(QString());
            // A null key means the status has no label, and the row then shows dashes.
            const char *statusKey = DepositStatus::labelKey(status);
            const StatusTag tag = tagOf(status);
            rows << QVariantMap{{QStringLiteral("depositNo"), orDashes(row.depositNo)},
                                {QStringLiteral("phone"), orDashes(row.customerPhoneNo)},
                                {QStringLiteral("name"), orDashes(row.customerName)},
                                {QStringLiteral("balance"), symbol + IntFormating::currencyFormatWithDef(row.remainAmount)},
                                {QStringLiteral("statusText"), statusKey ? Messages::text(statusKey) : QStringLiteral("--")},
                                {QStringLiteral("statusColor"), tag.colour},
                                {QStringLiteral("statusFill"), tag.fill},
                                {QStringLiteral("tagged"), tag.tagged}};
        }
    }
    // Both members are set before the one signal they share, so a reader never pairs the new index
    // with the old rows.
    _rows = rows;
    _selectedIndex = _viewModel ? _viewModel->selectedIndex() : -1;
    Q_EMIT rowsChanged();
}

void EarnestMoneyDetailListViewState::select(int index)
{
    if (_viewModel)
        _viewModel->selectRow(index);
}

void EarnestMoneyDetailListViewState::refresh()
{
    if (_viewModel)
        _viewModel->fetchEarnestMoneyDetailList(true);
}

void EarnestMoneyDetailListViewState::loadMore()
{
    if (_viewModel)
        _viewModel->fetchEarnestMoneyDetailList(false);
}

#include "moc_earnest_money_detail_list_view_state.cpp"
