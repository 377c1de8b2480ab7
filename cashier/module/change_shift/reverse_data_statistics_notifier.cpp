/*
 * Keeps the reverse-settlement figures in three app-wide objects, each created on the first call
 * of its to(). The statistics notifier replaces its lines with each accepted reply, while the
 * detail notifier collects rows page by page through the pager of the dialog that asks and
 * publishes the total in an object of its own. Both number their requests, so that a reply
 * overtaken by a reset or a newer load is recognised after the co_await and dropped. Views follow
 * the changed() signals.
 */
#include "module/change_shift/reverse_data_statistics_notifier.h"
#include "pub/entity/codes/shift_statistics_codes.h"

#include "intl/messages.h"
#include "net/repository/shift_api.h"
#include "pub/ext/int_formating.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/refresher/page_total.h"

namespace {
template <class T>
void registerAppWide()
{
    ControllerRegistry::registerFactory(QString::fromLatin1(T::typeName), [] { return new T(); });
}

template <class T>
T *appWide()
{
    // Registering here means that to() works without an earlier registerType() call.
    T::registerType();
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(T::typeName);
    // Created only when the registry has none yet, so later calls find the same object and its
    // state.
    if (!registry.contains(type))
        registry.put(type, QString(), ControllerRegistry::appOwner, false, true);
    // Gives null if the object registered under this name is of another type.
    return qobject_cast<T *>(registry.find(type));
}

// A null key, as for a kind without an entry, becomes an empty text and is never looked up.
QString keyText(const char *key) { return key ? Messages::text(key) : QString(); }
} // namespace

void ReverseDataStatisticsDetailTotal::registerType()
{
    // The initialiser of a function-local static runs once, so repeated calls register the factory
    // a single time. The comma expression only supplies a value to store.
    static const bool done = (registerAppWide<ReverseDataStatisticsDetailTotal>(), true);
    Q_UNUSED(done)
}

ReverseDataStatisticsDetailTotal *ReverseDataStatisticsDetailTotal::to() { return appWide<ReverseDataStatisticsDetailTotal>(); }

void ReverseDataStatisticsDetailTotal::setValue(int value)
{
    // An unchanged total emits nothing, which spares bound views a needless update.
    if (_value == value)
        return;
    _value = value;
    Q_EMIT changed();
}

void ReverseDataStatisticsNotifier::registerType()
{
    static const bool done = (registerAppWide<ReverseDataStatisticsNotifier>(), true);
    Q_UNUSED(done)
}

ReverseDataStatisticsNotifier *ReverseDataStatisticsNotifier::to() { return appWide<ReverseDataStatisticsNotifier>(); }

// The id is taken by value because the coroutine still needs it after the caller's own text may be
// gone.
QCoro::Task<> ReverseDataStatisticsNotifier::fetchReverseDataStatisticsList(qint64 handoverEndTime, qint64 handoverStartTime,
                                                                            QString shiftListId)
{
    QPointer<ReverseDataStatisticsNotifier> self(this);
    const quint64 generation = ++_generation;
    const std::optional<QString> id = std::move(shiftListId);
    const std::optional<ReverseDataStatisticsListModel> reply =
        co_await ShiftApi::instance().reverseOrderStatistics(handoverEndTime, handoverStartTime, id);
    // The order matters: self is tested before _generation is read through this object. If fetch 2
    // starts while fetch 1 is waiting, the reply to 1 finds 1 != 2 and is dropped, even when 2
    // later fails.
    if (!self || generation != _generation || !reply || !reply->detail)
        co_return;
    _state = *reply->detail;
    Q_EMIT changed();
}

void ReverseDataStatisticsNotifier::resetData()
{
    // A fetch still running belongs to the board that was left.
    ++_generation;
    // The generation has already moved on, so running fetches are outdated even when there is
    // nothing to clear and no signal to send.
    if (_state.isEmpty())
        return;
    _state = {};
    Q_EMIT changed();
}

QString ReverseDataStatisticsNotifier::groupTitle(const std::optional<QString> &reverseType)
{
    return keyText(ShiftStatisticsCodes::keyOf(ShiftStatisticsCodes::reverseGroupTitles, reverseType.value_or(QString())));
}

QString ReverseDataStatisticsNotifier::typeText(const std::optional<QString> &reverseType)
{
    return keyText(ShiftStatisticsCodes::keyOf(ShiftStatisticsCodes::reverseTypeTexts, reverseType.value_or(QString())));
}

QVariantList ReverseDataStatisticsNotifier::groups() const
{
    QVariantList out;
    const QString unit = Messages::text("reverse_unit_word");
    const QString symbol = CurrencySymbol::instance().symbol();
    for (qsizetype i = 0; i < _state.size(); ++i) {
        const Detail &d = _state[i];
        // A group sits where the first line of its kind does.
        qsizetype position = i;
        // Finds the earliest line with the same kind; the line itself counts when there is none
        // before it. For the kinds A, B, A the positions are 0, 1, 0, so "first" is true, false,
        // true, while "last" is true for the final line only.
        for (qsizetype j = 0; j < i; ++j)
            if (_state[j].reverseType == d.reverseType) {
                position = j;
                break;
            }
        // A missing count shows as 0 with the unit, and a missing list of order ids as an empty
        // text.
        out << QVariantMap{{QStringLiteral("title"), groupTitle(d.reverseType)},
                           {QStringLiteral("count"), QString::number(d.num.value_or(0)) + unit},
                           {QStringLiteral("balance"), symbol + IntFormating::currencyFormatWithDef(d.amount)},
                           {QStringLiteral("orders"), d.oriOutOrderIdList.value_or(QStringList()).join(QLatin1Char(','))},
                           {QStringLiteral("first"), position == 0},
                           {QStringLiteral("last"), i == _state.size() - 1}};
    }
    return out;
}

// Looking up the total here creates it along with this notifier. It is held weakly, since the
// registry and not this object keeps it.
ReverseDataStatisticsDetailNotifier::ReverseDataStatisticsDetailNotifier(QObject *parent)
    : QObject(parent), _total(ReverseDataStatisticsDetailTotal::to())
{
}

void ReverseDataStatisticsDetailNotifier::registerType()
{
    static const bool done = (registerAppWide<ReverseDataStatisticsDetailNotifier>(), true);
    Q_UNUSED(done)
}

ReverseDataStatisticsDetailNotifier *ReverseDataStatisticsDetailNotifier::to() { return appWide<ReverseDataStatisticsDetailNotifier>(); }

QCoro::Task<> ReverseDataStatisticsDetailNotifier::fetchReverseDataStatisticsDetail(qint64 handoverEndTime,
                                                                                    qint64 handoverStartTime, bool isRefresh,
                                                                                    QPointer<JRefresherControlHelp> pager,
                                                                                    QString shiftListId)
{
    QPointer<ReverseDataStatisticsDetailNotifier> self(this);
    // Leaves before a number is taken, so a call without a pager cannot outdate a running load.
    if (!pager)
        co_return;
    const quint64 sequence = ++_sequence;
    if (isRefresh)
        _lastRefresh = sequence;
    co_await pager->requestData(isRefresh);
    // The wait may have outlasted the dialog; without its pager there is no offset to ask for.
    if (!self || !pager)
        co_return;
    const qint64 limit = pageSize;
    const qint64 offset = pager->offset();
    const std::optional<QString> id = std::move(shiftListId);
    const std::optional<ReverseDataStatisticsDetailModel> page =
        co_await ShiftApi::instance().pageReverseOrder(handoverEndTime, handoverStartTime, limit, offset, id);
    if (!self || !pager)
        co_return;
    // Tested before the failure case, so that an overtaken request is abandoned and not reported
    // as failed, whatever its reply was. With page 2 on its way, a refresh numbered 3 outdates it
    // because 2 < 3.
    if (sequence < _lastRefresh) {
        pager->abandonLoad();
        co_return;
    }
    // A reply without rows counts as a failure and keeps what is loaded; an empty list of rows is
    // a successful page.
    if (!page || !page->rows) {
        pager->requestDataFail();
        co_return;
    }
    // The old rows are cleared only when the new first page is here, so they stay visible during a
    // refresh and survive a failed one.
    if (isRefresh)
        _state.clear();
    _state.append(*page->rows);
    const int total = PageTotal::of(page->total);
    pager->requestDataSuccess(isRefresh, total);
    // Set before changed() is emitted, so that whoever reacts to the rows already reads the total
    // belonging to them.
    if (_total)
        _total->setValue(total);
    Q_EMIT changed();
}

void ReverseDataStatisticsDetailNotifier::resetData()
{
    // A page still on its way belongs to the dialog that closed.
    _lastRefresh = ++_sequence;
    if (_state.isEmpty())
        return;
    _state = {};
    Q_EMIT changed();
}

#include "moc_reverse_data_statistics_notifier.cpp"
