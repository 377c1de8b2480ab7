#pragma once

#include "module/earnest_money/detail/earnest_money_detail_view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

// The selected deposit's panel as its view draws it: the ten lines of its base information, one
// block per history entry, and for a received deposit the refund and transfer actions, each
// behind its right.
class EarnestMoneyDetailListDetailViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EarnestMoneyDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY detailChanged)
    // {label, value} per line.
    Q_PROPERTY(QVariantList baseLines READ baseLines NOTIFY detailChanged)
    // {title, lines: [{label, value}]} per history entry; an entry of an unknown kind has no title
    // and no lines.
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY detailChanged)
    Q_PROPERTY(bool showActions READ showActions NOTIFY detailChanged)
public:
    explicit EarnestMoneyDetailListDetailViewState(QObject *parent = nullptr);

    EarnestMoneyDetailViewModel *viewModel() const { return _viewModel; }
    void setViewModel(EarnestMoneyDetailViewModel *viewModel);
    bool hasDetail() const { return _hasDetail; }
    QVariantList baseLines() const { return _baseLines; }
    QVariantList blocks() const { return _blocks; }
    bool showActions() const { return _showActions; }

    Q_INVOKABLE void refund();
    Q_INVOKABLE void transfer();
    QCoro::Task<> refundTask();
    QCoro::Task<> transferTask();

Q_SIGNALS:
    void viewModelChanged();
    void detailChanged();

private:
    void _rebuild();

    QPointer<EarnestMoneyDetailViewModel> _viewModel;
    bool _hasDetail = false;
    QVariantList _baseLines;
    QVariantList _blocks;
    bool _showActions = false;
    bool _acting = false;
};
