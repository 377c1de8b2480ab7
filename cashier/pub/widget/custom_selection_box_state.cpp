/*
 * Derives what an option chip shows from four stored values. Nothing derived is kept: each getter
 * works from the stored values when asked, and one shared signal tells QML to read them again.
 * wide() gates the price, the grey background and the badge.
 */
#include "custom_selection_box_state.h"

#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "pub/ext/int_formating.h"

CustomSelectionBoxState::CustomSelectionBoxState(QObject *parent) : QObject(parent)
{
}

void CustomSelectionBoxState::set(const QString &name, qint64 price, bool stockLimited,
                                  std::optional<qint64> remaining)
{
    _name = name;
    _price = price;
    _stockLimited = stockLimited;
    _remainingStock = remaining ? QVariant(*remaining) : QVariant();
    Q_EMIT changed();
}

std::optional<qint64> CustomSelectionBoxState::remaining() const
{
    // Undefined, null or a value that is no number all count as an unknown stock.
    if (!_remainingStock.isValid() || _remainingStock.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 value = _remainingStock.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QString CustomSelectionBoxState::text() const
{
    if (!wide())
        return _name;
    return _name + QLatin1Char(' ') + CurrencySymbol::instance().symbol()
        + IntFormating::currencyFormatWithDef(_price);
}

bool CustomSelectionBoxState::greyBackground() const
{
    // An unknown stock does not compare equal to 0, so it neither greys the box nor reads as sold
    // out.
    return wide() && remaining() == 0;
}

QString CustomSelectionBoxState::badge() const
{
    if (!wide() || !_stockLimited)
        return QStringLiteral("none");
    return remaining() == 0 ? QStringLiteral("soldOut") : QStringLiteral("left");
}

QString CustomSelectionBoxState::badgeText() const
{
    const QString kind = badge();
    if (kind == QLatin1String("soldOut"))
        return Messages::text(QStringLiteral("soldOut"));
    if (kind == QLatin1String("left")) {
        const auto left = remaining();
        // With an unknown stock the number in the text is left empty.
        return Messages::text(QStringLiteral("xLeft"),
                              {left ? QString::number(*left) : QString(), Messages::text(QStringLiteral("pieces"))});
    }
    return {};
}

#include "moc_custom_selection_box_state.cpp"
