/*
 * Decides emptiness by the type a Qt variant or JSON value holds, without converting between
 * types.
 */
#include "pub/ext/object_ext.h"

bool ObjectExt::isNullOrEmpty(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString().isEmpty();
    case QMetaType::QStringList: return value.toStringList().isEmpty();
    case QMetaType::QVariantList: return value.toList().isEmpty();
    case QMetaType::QByteArray: return value.toByteArray().isEmpty();
    // Numbers, booleans and maps end here, so 0 and false count as present.
    default: return false;
    }
}

bool ObjectExt::isNullOrEmpty(const nlohmann::ordered_json &value)
{
    if (value.is_null())
        return true;
    if (value.is_string())
        return value.get_ref<const std::string &>().empty();
    // empty() is also true for {}, so the array test keeps an empty object from counting as empty.
    if (value.is_array())
        return value.empty();
    return false;
}
