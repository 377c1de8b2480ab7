#pragma once

#include "module/earnest_money/detail/earnest_money_detail_state.h"
#include "pub/service/money_action_book.h"
#include "pub/widget/refresher/j_refresher_control_help.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>

#include <optional>


// The deposit records tab's state and what its views do to it: the filters, the paged list of
// deposits with the selected one and its detail, and the refund and transfer of a deposit. One per
// open deposits page (made by the controller registry and released with the page).
class EarnestMoneyDetailViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(JRefresherControlHelp *refresher READ refresher CONSTANT)
    // One map per deposit loaded: depositId, depositNo, customerPhoneNo, customerName,
    // remainAmount (fen), balanceText, status (the code), statusText ("--" for an unknown code).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // The row of the selected deposit; -1 when none is selected.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
    Q_PROPERTY(QString searchStartTime READ searchStartTime NOTIFY changed)
    Q_PROPERTY(QString searchEndTime READ searchEndTime NOTIFY changed)
    // {label, chosen} per option, in the filter's order.
    Q_PROPERTY(QVariantList statusOptions READ statusOptions NOTIFY changed)
    Q_PROPERTY(QVariantList staffOptions READ staffOptions NOTIFY changed)
    Q_PROPERTY(QVariantList refundTypes READ refundTypes NOTIFY changed)
    Q_PROPERTY(bool partialRefund READ partialRefund NOTIFY changed)
    // Of the selected deposit's detail: the word for its kind (deposit or earnest money), its
    // balance as money text and as a yuan number, its number.
    Q_PROPERTY(QString kindName READ kindName NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(double balanceYuan READ balanceYuan NOTIFY changed)
    Q_PROPERTY(QString depositNo READ depositNo NOTIFY changed)
public:
    static constexpr const char *typeName = "EarnestMoneyDetailViewModel";
    static void registerType();
    // The page's view model (made for the app when none is registered).
    static EarnestMoneyDetailViewModel *to();

    explicit EarnestMoneyDetailViewModel(QObject *parent = nullptr);
    ~EarnestMoneyDetailViewModel() override;

    EarnestMoneyDetailState build();
    const EarnestMoneyDetailState &state() const { return _state; }

    // Loads the creator filter's options (the entry for all creators first); a failed or empty
    // answer keeps the options there were.
    QCoro::Task<> fetchStaffList();
    // Each filter change reloads the first page.
    void changeSearchText(const QString &text);
    void changeSelectedStaffInfo(const StaffInfo &staff);
    void changeSearchStatus(const EarnestMoneyDetailStatus &status);
    // The range alone; nothing is reloaded.
    void changeSearchStartTime(const QString &text);
    void changeSearchEndTime(const QString &text);
    // No search, the last 7 days, every status and creator; reloads the first page.
    void resetSearch();
    // The first page (isRefresh: replaces the list and selects its first deposit) or the next
    // one (appends). Completes when the reply is handled; a reply overtaken by a later refresh
    // changes nothing.
    QCoro::Task<> fetchEarnestMoneyDetailList(bool isRefresh = false);
    void changeSelectedDetailListModel(const EarnestMoneyListDepositModel::Rows &row);
    // Loads the selected deposit's detail; a reply for a deposit no longer selected is dropped, a
    // failed one keeps the detail there was. No selection clears the detail.
    QCoro::Task<> queryDepositDetail();
    // `refundAll` and `refundType` are the codes of the refund type and route; `refundAmount` the
    // fen of a partial refund, none for a full one. True when the server took it.
    QCoro::Task<bool> refundDeposit(QString depositId, QString refundAll, std::optional<qint64> refundAmount,
                                    QString refundReason, QString refundType);
    QCoro::Task<bool> transferDeposit(QString depositId);
    // A refund or transfer waits for its answer. Both are single-flight through it: another one
    // meanwhile (from a dialog closed and opened again once its loading cover was tapped away)
    // sends nothing and answers false.
    bool changingBalance() const { return _changingBalance; }
    // Each sets only a value that differs from the one held.
    void changeRefundType(const EarnestMoneyDetailRefundType &type);
    void changeRefundMethod(const EarnestMoneyDetailRefundMethod &method);
    void changeRefundMethodList(const QList<EarnestMoneyDetailRefundMethod> &list);
    // The list view went away: a load still running ends without touching the helper.
    void dispose();

    // The selected deposit's payment entry (history kind received), when the detail has one.
    std::optional<EarnestMoneyDepositDetailModel::DepositDetailList> paymentEntry() const;
    // Sets the refund routes for the selected deposit: cash alone for a deposit paid in cash
    // (its payment entry's method code decides), else the original route first and chosen, then
    // cash. Returns the name of the method the deposit was paid with (empty when unknown).
    QString offerRefundRoutes();

    JRefresherControlHelp *refresher() const { return _refresher; }
    QVariantList rows() const;
    int selectedIndex() const;
    bool hasDetail() const { return _state.detailModel.has_value(); }
    QString searchText() const { return _state.searchText.value_or(QString()); }
    QString searchStartTime() const { return _state.searchStartTime; }
    QString searchEndTime() const { return _state.searchEndTime; }
    QVariantList statusOptions() const;
    QVariantList staffOptions() const;
    QVariantList refundTypes() const;
    bool partialRefund() const { return _state.refundType == EarnestMoneyDetailRefundTypes::partial; }
    QString kindName() const;
    QString balanceText() const;
    double balanceYuan() const;
    QString depositNo() const;
    qint64 balance() const;
    QString selectedDepositId() const;
    // The deposit whose detail is shown, which refund and transfer act on: after a failed detail
    // query of a newly selected row it is still the one before. Empty without a detail.
    QString shownDepositId() const { return _state.detailModel ? _shownDepositId : QString(); }

    // What the views call.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void loadStaffList();
    Q_INVOKABLE void selectRow(int index);
    Q_INVOKABLE void setSearchText(const QString &text) { changeSearchText(text); }
    Q_INVOKABLE void chooseStatus(int index);
    Q_INVOKABLE void chooseStaff(int index);
    Q_INVOKABLE void reset() { resetSearch(); }
    Q_INVOKABLE void chooseRefundType(int index);
    // Sets the refund routes and opens the refund dialog; opens the transfer dialog.
    Q_INVOKABLE void openRefundDialog();
    Q_INVOKABLE void openForwardDialog();
    // A label key's text with the kind name of the selected deposit in its "%s" (every "%s").
    Q_INVOKABLE QString withKindName(const QString &key) const;

Q_SIGNALS:
    void changed();

private:
    void _set(EarnestMoneyDetailState state);
    void _setChangingBalance(bool changing);
    // The record of a refund or transfer about to be sent: its deposit, amount and number.
    MoneyAction _keptBalanceChange(MoneyAction::Kind kind, const QString &depositId, std::optional<qint64> amount) const;
    QString _allCreatorsName() const;

    JRefresherControlHelp *_refresher = nullptr;
    EarnestMoneyDetailState _state;
    QString _shownDepositId;
    quint64 _loadGeneration = 0;
    quint64 _lastRefreshGeneration = 0;
    bool _disposed = false;
    bool _changingBalance = false;
};
