#pragma once

#include "module/earnest_money/detail/earnest_money_detail_view_model.h"
#include "pub/widget/refresher/j_refresher_control_help.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

// The deposit list of the records tab as its view draws it: one map a loaded deposit, the selected
// one's index, and the paging helper the pull gestures drive. A tap selects (and reloads the detail
// of) a deposit; the view going away detaches the helper from it.
class EarnestMoneyDetailListViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EarnestMoneyDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    // {depositNo, phone, name, balance, statusText, statusColor, statusFill, tagged} per deposit.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY rowsChanged)
    Q_PROPERTY(JRefresherControlHelp *refresherHelp READ refresherHelp NOTIFY viewModelChanged)
public:
    explicit EarnestMoneyDetailListViewState(QObject *parent = nullptr);
    ~EarnestMoneyDetailListViewState() override;

    EarnestMoneyDetailViewModel *viewModel() const { return _viewModel; }
    void setViewModel(EarnestMoneyDetailViewModel *viewModel);
    QVariantList rows() const { return _rows; }
    int selectedIndex() const { return _selectedIndex; }
    JRefresherControlHelp *refresherHelp() const;

    Q_INVOKABLE void select(int index);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();

Q_SIGNALS:
    void viewModelChanged();
    void rowsChanged();

private:
    void _rebuild();

    QPointer<EarnestMoneyDetailViewModel> _viewModel;
    QVariantList _rows;
    int _selectedIndex = -1;
};
