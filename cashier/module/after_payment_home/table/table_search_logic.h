#pragma once

#include "module/after_payment_home/table/table_state_date.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

class AppTimer;

// The search box of the table screen's title bar: its text and mode; searches once typing pauses.
class TableSearchBoxLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /table")
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY updated)
    Q_PROPERTY(QString searchText READ searchText NOTIFY updated)
    // The search text without blanks around it is not empty: the overlay covers the table list.
    Q_PROPERTY(bool showsOverlay READ showsOverlay NOTIFY updated)
public:
    static constexpr const char *typeName = "TableSearchBoxLogic";
    static constexpr int debounceMs = 1000;

    explicit TableSearchBoxLogic(QObject *parent = nullptr);
    static void registerType();
    static TableSearchBoxLogic *to();

    bool isSearching() const { return _isSearching; }
    QString searchText() const { return _searchText; }
    bool showsOverlay() const { return !_searchText.trimmed().isEmpty(); }

    void onInit();
    // Each keystroke.
    Q_INVOKABLE void updateSpuList(const QString &text);
    Q_INVOKABLE void switchState(bool searching);
    // Empties the text and the results and leaves search mode.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void updated();
    void searchTextChanged();

private:
    void _search();
    bool _isSearching = false;
    QString _searchText;
    AppTimer *debounceWorker = nullptr;
};

// The tables that match the search text.
class TableSearchLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /table")
    Q_PROPERTY(int revision READ revision NOTIFY updated)
public:
    static constexpr const char *typeName = "TableSearchLogic";

    explicit TableSearchLogic(QObject *parent = nullptr);
    static void registerType();
    static TableSearchLogic *to();

    QList<TablePtr> resultList;
    int revision() const { return _revision; }

    void updateSpuList(const QString &text);
    static bool _isExistence(const TableInfo &table, const QString &text);
    Q_INVOKABLE void clear();
    // The results as the table cards show them.
    Q_INVOKABLE QVariantList resultCards() const;

Q_SIGNALS:
    void updated();

private:
    int _revision = 0;
};
