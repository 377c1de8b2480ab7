#pragma once

// The ordering page's own behaviour: whether the goods search covers the goods browser, the back
// action and the system back request, the reaction to a window-size change, and the scans that no
// input field took (blind scans). The page holds no business data: the cart does.

#include "module/product_search/goods_search_state.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QString>

class AfterOrderMealState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The title bar's goods search, which covers the goods browser while it has a query.
    Q_PROPERTY(GoodsSearchState *search READ search CONSTANT)
public:
    static constexpr const char *pageType = "AfterOrderMeal";

    explicit AfterOrderMealState(QObject *parent = nullptr);
    ~AfterOrderMealState() override;

    GoodsSearchState *search() { return &_search; }

    // The title bar's back button, on the page's cart (none: the registered one).
    Q_INVOKABLE void backAction(QObject *cart = nullptr);
    // A system back request; true when the pop may go on.
    Q_INVOKABLE bool popRequested(QObject *cart = nullptr);
    // The window's size or metrics changed: every overlay closes.
    Q_INVOKABLE void windowMetricsChanged();
    // After the first frame: this page takes the scans no input field took.
    Q_INVOKABLE void registerBlindScan();
    // A blind scan left to the page, by its kind ("groupMeituan", "groupDouyin", "groupKuaishou",
    // "groupTaobao", "productBarcode"; any other kind does nothing).
    Q_INVOKABLE void handleBlindScanResult(const QString &code, const QString &kind, const QString &platform);

private:
    void _resetReverseOrderFlag();
    GoodsSearchState _search;
    bool _registered = false;
};
