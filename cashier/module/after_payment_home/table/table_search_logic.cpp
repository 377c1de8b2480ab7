/*
 * Turns typing in the table screen's search field into a list of matching tables. Each new text
 * restarts a timer in the box controller; when it fires, the trimmed text goes to the result
 * controller, which filters the tables of ListCashierTableLogic and raises a revision number. The
 * view then asks for the cards, which are looked up by table id at that moment and not stored with
 * the results.
 */
#include "module/after_payment_home/table/table_search_logic.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"


TableSearchBoxLogic::TableSearchBoxLogic(QObject *parent) : QObject(parent) { onInit(); }

void TableSearchBoxLogic::registerType()
{
    ControllerRegistry::registerOnce<TableSearchBoxLogic>();
}

TableSearchBoxLogic *TableSearchBoxLogic::to() { return findPageController<TableSearchBoxLogic>(); }

// The constructor already calls this, so the guard keeps a second call from making another timer
// and connecting _search twice.
void TableSearchBoxLogic::onInit()
{
    if (debounceWorker)
        return;
    debounceWorker = new AppTimer(this);
    debounceWorker->setSingleShot(true);
    debounceWorker->setInterval(debounceMs);
    connect(debounceWorker, &AppTimer::timeout, this, &TableSearchBoxLogic::_search);
}

void TableSearchBoxLogic::updateSpuList(const QString &text)
{
    if (text == _searchText)
        return;
    _searchText = text;
    // Starting a running timer begins its interval again, so a search runs debounceMs (1000 ms)
    // after the last change, not after the first.
    debounceWorker->start();
    Q_EMIT searchTextChanged();
}

void TableSearchBoxLogic::_search()
{
    const QString text = _searchText.trimmed();
    // Blank text starts no search and leaves the earlier results in place; showsOverlay() is
    // already false for such text.
    if (text.isEmpty())
        return;
    TableSearchLogic::to()->updateSpuList(text);
    Q_EMIT updated();
}

void TableSearchBoxLogic::switchState(bool searching)
{
    _isSearching = searching;
    Q_EMIT updated();
}

void TableSearchBoxLogic::clear()
{
    _searchText.clear();
    // Drops a search that is still waiting out its pause.
    debounceWorker->stop();
    _isSearching = false;
    TableSearchLogic::to()->clear();
    Q_EMIT searchTextChanged();
    Q_EMIT updated();
}

TableSearchLogic::TableSearchLogic(QObject *parent) : QObject(parent) {}

void TableSearchLogic::registerType()
{
    ControllerRegistry::registerOnce<TableSearchLogic>();
}

TableSearchLogic *TableSearchLogic::to() { return findPageController<TableSearchLogic>(); }

// The name matches on any part, with case respected, while the seat count must match as a whole:
// "4" finds a table with peopleNum 4 but not one with 14, unless its name contains "4".
bool TableSearchLogic::_isExistence(const TableInfo &table, const QString &text)
{
    const QString key = text.trimmed();
    if (key.isEmpty())
        return false;
    const QString name = table.codeDesc.value_or(QString());
    if (!name.isEmpty() && name.contains(key, Qt::CaseSensitive))
        return true;
    return table.peopleNum && QString::number(*table.peopleNum) == key;
}

void TableSearchLogic::updateSpuList(const QString &text)
{
    resultList.clear();
    ListCashierTableLogic *tables = ListCashierTableLogic::to();
    if (tables && !tables->stateGroups.isEmpty()) {
        const QString key = text.trimmed();
        for (const TablePtr &t : tables->allTables())
            if (_isExistence(*t, key))
                resultList << t;
    }
    // The revision rises even when the matches are the same, so a binding that reads it is
    // evaluated again and can call resultCards(), which has no notify signal of its own.
    ++_revision;
    Q_EMIT updated();
}

void TableSearchLogic::clear()
{
    resultList.clear();
    ++_revision;
    Q_EMIT updated();
}

QVariantList TableSearchLogic::resultCards() const
{
    QVariantList out;
    ListCashierTableLogic *tables = ListCashierTableLogic::isRegistered() ? ListCashierTableLogic::to() : nullptr;
    if (!tables)
        return out;
    // The cards of every table of the shop, kept in the order of the results.
    QHash<QString, QVariant> cards;
    for (int page = 0; page < tables->stateGroups.size(); ++page)
        for (const QVariant &card : tables->tableCards(page, false))
            cards.insert(card.toMap().value(QStringLiteral("tableId")).toString(), card);
    // A result whose id has no card is left out, so the output can be shorter than resultList.
    for (const TablePtr &t : resultList)
        if (const QVariant card = cards.value(t->tableId.value_or(QString())); card.isValid())
            out << card;
    return out;
}

#include "moc_table_search_logic.cpp"
