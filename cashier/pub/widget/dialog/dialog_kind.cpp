/*
 * Converts between the typed inputs and results of dialog kinds and the loose values views work
 * with. Inputs are read property by property into a map. A closing value is checked against the
 * expected type: no value gives none silently, while a misfit is logged under the entry's name and
 * also gives none, or false for a gadget.
 */
#include "pub/widget/dialog/dialog_kind.h"

#include "pub/log/log_work.h"

#include <QJSValue>
#include <QMetaProperty>

QVariantMap DialogInputs::toProperties(const QMetaObject &meta, const void *gadget)
{
    QVariantMap out;
    // Starting at the offset takes the gadget's own properties and leaves out those of a base
    // gadget.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        QVariant value = property.readOnGadget(gadget);
        if (property.metaType().flags().testFlag(QMetaType::PointerToQObject))
            value = QVariant::fromValue(value.value<QObject *>());
        out.insert(QString::fromLatin1(property.name()), std::move(value));
    }
    return out;
}

std::optional<QString> DialogResults::toText(const std::optional<QVariant> &value, const QString &entry)
{
    if (!value || !value->isValid())
        return std::nullopt;
    // Anything QVariant can turn into a string passes, so the number 12 gives "12".
    if (value->canConvert<QString>() && value->metaType() != QMetaType::fromType<QVariantMap>())
        return value->toString();
    LogWork::writeLog(entry + QStringLiteral(": result is not a text"), LogErrorType::exceptionError);
    return std::nullopt;
}

std::optional<qint64> DialogResults::toInteger(const std::optional<QVariant> &value, const QString &entry)
{
    if (!value || !value->isValid())
        return std::nullopt;
    bool ok = false;
    // The ok flag separates a real 0 from a failed conversion: "42" gives 42, "abc" is logged and
    // gives none.
    const qint64 n = value->toLongLong(&ok);
    if (ok)
        return n;
    LogWork::writeLog(entry + QStringLiteral(": result is not an integer"), LogErrorType::exceptionError);
    return std::nullopt;
}

std::optional<bool> DialogResults::toBoolean(const std::optional<QVariant> &value, const QString &entry)
{
    if (!value || !value->isValid())
        return std::nullopt;
    // Only a real bool passes. QVariant's own conversion would make true of 1 or of most non-empty
    // texts, and a wrong value would then look like a confirmation.
    if (value->metaType() == QMetaType::fromType<bool>())
        return value->toBool();
    LogWork::writeLog(entry + QStringLiteral(": result is not a boolean"), LogErrorType::exceptionError);
    return std::nullopt;
}


namespace {
// A value the view closed with as a map: a JavaScript object arrives as a QJSValue or a map.
std::optional<QVariantMap> asMap(const QVariant &value)
{
    // The unwrapped value goes through the same checks again, so a script number or text still
    // ends as none.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return asMap(value.value<QJSValue>().toVariant());
    if (value.metaType() == QMetaType::fromType<QVariantMap>())
        return value.toMap();
    return std::nullopt;
}
} // namespace

std::optional<QVariantMap> DialogResults::toMap(const std::optional<QVariant> &value, const QString &entry)
{
    if (!value || !value->isValid())
        return std::nullopt;
    if (std::optional<QVariantMap> map = asMap(*value))
        return map;
    notARecord(entry);
    return std::nullopt;
}

bool DialogResults::toGadget(const QVariant &value, const QMetaObject &meta, void *gadget, const QString &entry)
{
    const std::optional<QVariantMap> map = asMap(value);
    if (!map) {
        notARecord(entry);
        return false;
    }
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const auto it = map->constFind(QString::fromLatin1(property.name()));
        // A property missing from the map keeps the value the gadget already has, and map keys
        // without a matching property are ignored.
        if (it == map->cend())
            continue;
        QVariant field = *it;
        // The copy is converted to the property's exact type before writing: "5" fits an int
        // property, "abc" stops the read.
        if (!field.convert(property.metaType()) || !property.writeOnGadget(gadget, field)) {
            LogWork::writeLog(entry + QStringLiteral(": result field %1 does not fit").arg(QString::fromLatin1(property.name())),
                              LogErrorType::exceptionError);
            // Properties written before this one stay changed, so the gadget must be dropped on
            // false, as the typed conversion does.
            return false;
        }
    }
    return true;
}

void DialogResults::notARecord(const QString &entry)
{
    LogWork::writeLog(entry + QStringLiteral(": result is not a record"), LogErrorType::exceptionError);
}

#include "moc_dialog_kind.cpp"
