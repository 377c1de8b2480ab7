/*
 * Turns the stall statistics reply into display cells and keeps three running totals over its
 * stalls. fetchApi hands the newest reply to setStatistics, which sums every stall or, when the
 * search field holds text, leaves picking and summing to search. Both end by emitting updated,
 * after which the view reads totals and blocks from the stored state. The search field is made
 * before the first request and may be gone later, so searchText treats a missing field as empty
 * text.
 */
#include "module/management/management_notch_logic.h"

#include "intl/messages.h"
#include "net/repository/statistics_api.h"
#include "pub/ext/int_formating.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/text_editing_controller.h"
#include "utils/key_board_utils.h"

ManagementNotchLogic::ManagementNotchLogic(QObject *parent)
    : ManagementTabLogic(Kind{TimeType::other, "shop/tessaryBusi/v1/exportStallStatistics", "form_notchStatistics",
                              false, true},
                         parent)
{
}

ManagementNotchLogic::~ManagementNotchLogic() { onClose(); }

void ManagementNotchLogic::registerType() { ControllerRegistry::registerOnce<ManagementNotchLogic>(); }

ManagementNotchLogic *ManagementNotchLogic::to()
{
    // qobject_cast passes a null on and also gives null for an object of another class, so callers
    // must check the result.
    return qobject_cast<ManagementNotchLogic *>(ControllerRegistry::instance().find(QString::fromLatin1(typeName)));
}

void ManagementNotchLogic::createSearchField()
{
    // A repeated call keeps the existing object, and with it the text already typed.
    if (_notchController)
        return;
    _notchController = new TextEditingController(this);
    Q_EMIT updated();
}

void ManagementNotchLogic::firstRequests()
{
    createSearchField();
    // Neither task is awaited, so the business-day window does not wait for the stall reply; each
    // task runs on by itself after this method returns.
    fetchApi();
    queryBusinessTimeRange();
}

void ManagementNotchLogic::onClose()
{
    // Runs again from the destructor. By then the pointer is null if the page was already closed,
    // and deleting null does nothing.
    delete _notchController.data();
    _notchController = nullptr;
}

void ManagementNotchLogic::query()
{
    KeyBoardUtils::closeKeyBoard();
    fetchApi();
}

QCoro::Task<> ManagementNotchLogic::fetchApi()
{
    // The check comes before beginRequest, so a refused range does not outdate a request still in
    // flight.
    if (!dataValidity())
        co_return;
    QPointer<ManagementNotchLogic> self(this);
    const quint64 sequence = beginRequest(statistics);
    const ServerArea::Text start = requestStartTime();
    const ServerArea::Text end = requestEndTime();
    const ServerArea::Text type = _queryTimeType;
    std::optional<ManagementNotchEntity> reply = co_await StatisticsApi::instance().stallStatistics(start, end, type);
    // self is tested first because isLatest reads a member. With two quick queries numbered 1 and
    // 2, a late reply to 1 finds 2 as the latest and is dropped.
    if (self && isLatest(statistics, sequence))
        setStatistics(std::move(reply));
}

QString ManagementNotchLogic::searchText() const { return _notchController ? _notchController->text() : QString(); }

void ManagementNotchLogic::resetTotals()
{
    _incomeTotal.reset();
    _saleNumTotal.reset();
    _refundNumTotal.reset();
}

void ManagementNotchLogic::addToTotals(const ManagementNotchEntity::Rows &stall)
{
    _incomeTotal.add(stall.businessIncome);
    _saleNumTotal.add(stall.saleNumNew);
    _refundNumTotal.add(stall.refundNumNew);
}

void ManagementNotchLogic::setStatistics(std::optional<ManagementNotchEntity> reply)
{
    // An empty reply is stored too: it replaces the old figures, leaves the sums at zero and makes
    // showsNotFound true.
    _statistics = std::move(reply);
    _searchRows.clear();
    resetTotals();
    if (!searchText().isEmpty()) {
        // search sums the matching stalls and emits updated itself, hence the early return; going
        // on would add every stall on top of them.
        search();
        return;
    }
    _searchedText.clear();
    if (_statistics && _statistics->rows)
        for (const ManagementNotchEntity::Rows &stall : *_statistics->rows)
            addToTotals(stall);
    Q_EMIT updated();
}

void ManagementNotchLogic::search()
{
    _searchRows.clear();
    const QString text = searchText();
    _searchedText = text;
    if (!text.isEmpty()) {
        resetTotals();
        // A stall without a name never matches. With "Noodle" at 1200 fen and "Tea" at 800 fen,
        // the text "Tea" keeps one row and an income total of 800 fen, while "tea" keeps none.
        if (_statistics && _statistics->rows)
            for (const ManagementNotchEntity::Rows &stall : *_statistics->rows)
                if (stall.stallName && stall.stallName->contains(text, Qt::CaseSensitive)) {
                    _searchRows << stall;
                    addToTotals(stall);
                }
    }
    Q_EMIT updated();
}

QVariantList ManagementNotchLogic::totals() const
{
    return {pair("form_incomeTotal", _incomeTotal.money()),
            pair("form_sellNum", _saleNumTotal.text()), pair("form_refundNum", _refundNumTotal.text())};
}

bool ManagementNotchLogic::showsNotFound() const
{
    // A reply with an empty stall list and no searched text is not "not found": it gives an empty
    // list of blocks.
    return !_statistics || !_statistics->rows || (_searchRows.isEmpty() && !_searchedText.isEmpty());
}

QVariantList ManagementNotchLogic::blocks() const
{
    if (showsNotFound())
        return {};
    // An empty _searchRows can only mean that no text was searched, since showsNotFound has
    // already caught a search without matches. That call also guarantees that the rows
    // dereferenced here exist.
    const QList<ManagementNotchEntity::Rows> &stalls = _searchRows.isEmpty() ? *_statistics->rows : _searchRows;
    QVariantList out;
    out.reserve(stalls.size());
    for (const ManagementNotchEntity::Rows &stall : stalls) {
        const QStringList cells{stall.stallName.value_or(QString()),
                                IntFormating::serverQuantity(stall.saleNumNew),
                                ManagementCells::money(stall.saleAmount, true),
                                IntFormating::serverQuantity(stall.refundNumNew),
                                ManagementCells::money(stall.refundAmount, true),
                                ManagementCells::money(stall.discountAmount, true),
                                ManagementCells::tax(stall.storeTaxIncome, true),
                                ManagementCells::money(stall.businessIncome, true)};
        QList<QStringList> goods;
        // The goods lines keep the column order of the stall cells above, so a change of columns
        // has to be made in both. A stall without goods gives an empty list.
        for (const ManagementNotchEntity::Rows::SpuList &line : stall.spuList.value_or(QList<ManagementNotchEntity::Rows::SpuList>()))
            goods << QStringList{line.spuName.value_or(QString()),
                                 IntFormating::serverQuantity(line.saleNumNew),
                                 ManagementCells::money(line.saleAmount, true),
                                 IntFormating::serverQuantity(line.refundNumNew),
                                 ManagementCells::money(line.refundAmount, true),
                                 ManagementCells::money(line.totalDiscountAmount, true),
                                 ManagementCells::tax(line.storeTaxIncome, true),
                                 ManagementCells::money(line.businessIncome, true)};
        out << QVariant(QVariantMap{{QStringLiteral("cells"), cells}, {QStringLiteral("goods"), ManagementCells::rows(goods)}});
    }
    return out;
}

#include "moc_management_notch_logic.cpp"
