/*
 * Feeds a country menu from the state of a shared CountryCodeNotifier. The rows, canOpen and the
 * look-up by index all go through _list(), so they agree on which countries are offered, and one
 * signal, countriesChanged, announces changes of the state, the switch and the highlighted code
 * alike.
 */
#include "pub/widget/area_select_logic.h"

#include <QJsonDocument>
#include <QJsonObject>

AreaSelectLogic::AreaSelectLogic(QObject *parent)
    : QObject(parent), _notifier(CountryCodeNotifier::countryCodeNotifierProvider())
{
    connect(_notifier.get(), &CountryCodeNotifier::stateChanged, this, &AreaSelectLogic::countriesChanged);
}

void AreaSelectLogic::setIsEnabled(const QVariant &enabled)
{
    _isEnabled = enabled;
    Q_EMIT countriesChanged();
}

void AreaSelectLogic::setSelectedDialCode(const QString &code)
{
    if (_selectedDialCode == code)
        return;
    _selectedDialCode = code;
    Q_EMIT countriesChanged();
}

QList<CountryVoList> AreaSelectLogic::_list() const
{
    // Undefined and null leave the menu on; any other value that converts to false, such as 0,
    // empties it.
    if (_isEnabled.isValid() && !_isEnabled.isNull() && !_isEnabled.toBool())
        return {};
    const auto &state = _notifier->state();
    if (!state || !state->countryVoList)
        return {};
    return *state->countryVoList;
}

QVariantList AreaSelectLogic::countries() const
{
    QVariantList rows;
    const QList<CountryVoList> list = _list();
    for (int i = 0; i < list.size(); ++i) {
        const CountryVoList &c = list.at(i);
        // A country without a dial code is shown as "+86", but the highlight below compares the
        // stored code, so that row is not highlighted.
        const QString dial = c.countryDialCode ? *c.countryDialCode : QStringLiteral("86");
        rows.append(QVariantMap{
            {QStringLiteral("index"), i},
            {QStringLiteral("countryName"), c.countryName.value_or(QString())},
            {QStringLiteral("dialText"), QStringLiteral("+") + dial},
            {QStringLiteral("highlighted"), !_selectedDialCode.isEmpty() && c.countryDialCode == _selectedDialCode},
        });
    }
    return rows;
}

void AreaSelectLogic::load() { _notifier->getCountries(); }

// The index counts in the list as it is now: after a reload or a switch-off, an old row may give
// another country or none.
std::optional<CountryVoList> AreaSelectLogic::country(int index) const
{
    const QList<CountryVoList> list = _list();
    if (index < 0 || index >= list.size())
        return std::nullopt;
    return list.at(index);
}

QVariantMap AreaSelectLogic::countryAt(int index) const
{
    const auto c = country(index);
    if (!c)
        return {};
    // Goes through JSON text to get from the nlohmann object to a Qt map, so the map's keys are
    // those of toJson().
    const std::string text = c->toJson().dump();
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object().toVariantMap();
}

#include "moc_area_select_logic.cpp"
