#pragma once

#include "module/earnest_money/detail/earnest_money_detail_view_model.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

// The records tab's frame: it holds the records' state for as long as the tab lives (the tab is
// kept while the deposits page is open), hands it to the bar, the list and the detail, and loads
// the first page when the page opens the tab.
class EarnestMoneyDetailMainState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EarnestMoneyDetailViewModel *viewModel READ viewModel CONSTANT)
public:
    explicit EarnestMoneyDetailMainState(QObject *parent = nullptr);
    ~EarnestMoneyDetailMainState() override;

    EarnestMoneyDetailViewModel *viewModel() const { return _viewModel; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE static void closeKeyBoard();

private:
    int _owner;
    QPointer<EarnestMoneyDetailViewModel> _viewModel;
};
