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
    Q_PROPERTY(QString searchQuery READ searchQuery WRITE setSearchQuery NOTIFY searchQueryChanged)
    // The query with blanks cut from both ends is not empty.
    Q_PROPERTY(bool searchCovers READ searchCovers NOTIFY searchQueryChanged)
    // The goods that match the title bar's search, as goods cards show them.
    Q_PROPERTY(QObject *searchResults READ searchResults CONSTANT)
public:
    static constexpr const char *pageType = "AfterOrderMeal";

    explicit AfterOrderMealState(QObject *parent = nullptr);
    ~AfterOrderMealState() override;

    QString searchQuery() const { return _search.searchQuery(); }
    void setSearchQuery(const QString &query) { _search.setSearchQuery(query); }
    bool searchCovers() const { return _search.searchCovers(); }
    QObject *searchResults() const { return _search.searchResults(); }
    // A tap on the search result at `index`: a goods that is not sold out passes the permission
    // gate and goes to the cart, which empties the search.
    Q_INVOKABLE void addSearchResult(int index);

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

Q_SIGNALS:
    void searchQueryChanged();

private:
    void _resetReverseOrderFlag();
    // The title bar's search and its matches.
    GoodsSearchState _search;
    bool _registered = false;
};
