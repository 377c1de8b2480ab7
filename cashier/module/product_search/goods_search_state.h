#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QString>

// The title bar's goods search as a selling page covers its goods browser with it: the query
// (followed for as long as the state lives), whether it covers the browser, its matches as goods
// cards, and a tap on one, which passes the permission gate and goes to the cart the search serves.
class GoodsSearchState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString searchQuery READ searchQuery WRITE setSearchQuery NOTIFY searchQueryChanged)
    // The query with blanks cut from both ends is not empty.
    Q_PROPERTY(bool searchCovers READ searchCovers NOTIFY searchQueryChanged)
    // The goods that match the title bar's search, as goods cards show them.
    Q_PROPERTY(QObject *searchResults READ searchResults CONSTANT)
public:
    explicit GoodsSearchState(QObject *parent = nullptr);
    ~GoodsSearchState() override;

    QString searchQuery() const { return _searchQuery; }
    void setSearchQuery(const QString &query);
    bool searchCovers() const { return !_searchQuery.trimmed().isEmpty(); }
    QObject *searchResults() const;
    // A tap on the search result at `index`: a goods that is not sold out passes the permission
    // gate and goes to the cart, which empties the search.
    Q_INVOKABLE void addSearchResult(int index);
    // The same tap for a page that keeps its own search view: with `closeKeyboard`, the on-screen
    // keyboard closes once the gate lets the goods through, before the cart takes it.
    static QCoro::Task<> addResult(int index, bool closeKeyboard);

Q_SIGNALS:
    void searchQueryChanged();

private:
    void _followSearch();
    QString _searchQuery;
};
