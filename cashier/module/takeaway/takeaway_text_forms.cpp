/*
 * Turns a delivery platform and a filter option into the fixed texts that the takeaway logs write.
 */
#include "module/takeaway/takeaway_text_forms.h"

namespace TakeawayTextForms {

QString toString(DeliveryType type)
{
    switch (type) {
    case DeliveryType::meiTuan:
        return QStringLiteral("DeliveryType.meiTuan");
    case DeliveryType::elme:
        return QStringLiteral("DeliveryType.elme");
    case DeliveryType::douYin:
        return QStringLiteral("DeliveryType.douYin");
    case DeliveryType::jd:
        return QStringLiteral("DeliveryType.jd");
    }
    // Reached only when the value matches no enumerator, for example after a cast from a number;
    // it then reads as JD, so the function returns a text on each path.
    return QStringLiteral("DeliveryType.jd");
}

QString toString(const SelectedItemInfo &option)
{
    return QStringLiteral("SelectedItemInfo{id: ") + option.areaId.value_or(QString()) + QStringLiteral(", name: ")
        + option.name.value_or(QString()) + QStringLiteral(", selected: ")
        + (option.selected.value_or(false) ? QStringLiteral("true") : QStringLiteral("false")) + QLatin1Char('}');
}

} // namespace TakeawayTextForms
