#pragma once

#include "pub/entity/goods/list_goods_spu.h"
#include "pub/entity/shop_config/shop_payment_list.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// The controller of the data-sync dialog: reloads the printers, the customer-screen configuration,
// the shop configuration, the payment methods, the activities and the goods catalogue with every
// goods detail, and drives the dialog's bar. One per opened dialog; the dialog closes itself
// (closeRequested) 200 ms after the catalogue is loaded.
class ProgressDialogLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the data-sync dialog")
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString percentText READ percentText NOTIFY progressChanged)
    Q_PROPERTY(bool refreshMode READ refreshMode NOTIFY refreshModeChanged)
public:
    // Time from a full bar to closing.
    static constexpr int closeDelayMs = 200;
    // The most the look-ups' work made ready during the sync takes at once (a quarter frame).
    static constexpr qint64 lookupSliceUs = 4000;

    explicit ProgressDialogLogic(QObject *parent = nullptr);

    // True (a bool) runs the refresh step before the catalogue; anything else does not.
    void onInit(const QVariant &routeArgument);
    // The whole run; a second call while one runs (or after it) does nothing.
    Q_INVOKABLE void syncInfo();
    QCoro::Task<> run();

    double progress() const { return _progress; }
    // The bar as a percentage with one decimal ("30.0%").
    QString percentText() const;
    bool refreshMode() const { return _refreshMode; }
    int goodsCount() const { return _goodsCount; }
    double stepPerGoods() const { return _stepPerGoods; }
    bool started() const { return _started; }

    // Batch size of the goods-detail download for a catalogue of `count` goods.
    static int batchSize(int count);
    // The shop's payment methods, asked of the server and sorted into the lists the checkouts read
    // (part of every login's data load). It outlives the dialog and touches no member.
    static QCoro::Task<> queryPaymentList();

Q_SIGNALS:
    void progressChanged();
    void refreshModeChanged();
    // The dialog closes itself.
    void closeRequested();

private:
    QCoro::Task<bool> _refreshData();
    // Outlive the dialog (the payment lists may arrive after it closed): they touch no member.
    // The activities are asked for once a sync; a failure is told when `showActivityError`.
    static QCoro::Task<> _loginQuery(bool showActivityError);
    static QCoro::Task<> _queryCashierActList(bool showError);
    QCoro::Task<> _getGoodsSpu();
    // The details of the goods with these SPU ids, in batches.
    QCoro::Task<> _queryGoodsSpu(QStringList spuIds);
    // Finishes, in slices, the barcode and search indexes the first scan and search need.
    QCoro::Task<> _prepareLookups();
    static QCoro::Task<> _querySingleGoodsSpu(QString spuId);
    void _updateProgress(double step);
    void _setCountryCode(const QString &code);

    double _progress = 0;
    bool _refreshMode = false;
    int _goodsCount = 0;
    double _stepPerGoods = 0;
    bool _started = false;
    // The shop's configuration came and its queries (the activities among them) are under way.
    bool _activitiesAsked = false;
};
