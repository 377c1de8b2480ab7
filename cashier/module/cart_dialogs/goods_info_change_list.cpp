/*
 * Holds the goods refused at ordering and turns them into plain maps that a view can show. The
 * list comes either through the constructor or through onInit, which accepts typed entries as well
 * as JSON-like maps and brings both to ErrSkuList. rows builds its result afresh on each read, so
 * changed is all a view needs to refresh.
 */
#include "module/cart_dialogs/goods_info_change_list.h"
#include "utils/json_guard.h"


#include <QJsonDocument>
#include <QJsonObject>

namespace {
// A missing name or description reads as the views' usual "--".
QString changeListText(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? *text : QStringLiteral("--");
}
} // namespace

GoodsInfoChangeList::GoodsInfoChangeList(QObject *parent) : QObject(parent) {}

GoodsInfoChangeList::GoodsInfoChangeList(QList<ErrSkuList> list, QObject *parent)
    : QObject(parent)
    , _list(std::move(list))
{
}

void GoodsInfoChangeList::onInit(const QVariant &arguments)
{
    QList<ErrSkuList> entries;
    // The exact type is tested first, so a typed list is taken as it is and needs no trip through
    // JSON.
    if (arguments.metaType() == QMetaType::fromType<QList<ErrSkuList>>()) {
        entries = arguments.value<QList<ErrSkuList>>();
    } else if (arguments.canConvert<QVariantList>()) {
        for (const QVariant &item : arguments.toList()) {
            if (item.metaType() == QMetaType::fromType<ErrSkuList>()) {
                entries << item.value<ErrSkuList>();
                continue;
            }
            // A map is written out as JSON text and parsed again, because fromJson reads
            // entity::Json and not Qt's own JSON types. An item from which fromJson makes no entry
            // is skipped, and the others are kept.
            const QByteArray text = QJsonDocument(QJsonObject::fromVariantMap(item.toMap())).toJson(QJsonDocument::Compact);
            const entity::Json json = JsonGuard::parseOrDiscarded(text.toStdString());
            if (auto entry = ErrSkuList::fromJson(json))
                entries << *entry;
        }
    }
    // When nothing usable arrived, the present list stays and no signal is sent, so a list given
    // to the constructor survives an onInit without arguments.
    if (entries.isEmpty())
        return;
    _list = entries;
    Q_EMIT changed();
}

QVariantList GoodsInfoChangeList::rows() const
{
    QVariantList out;
    for (qsizetype i = 0; i < _list.size(); ++i)
        out << QVariantMap{{QStringLiteral("skuName"), changeListText(_list[i].skuName)},
                           {QStringLiteral("errDesc"), changeListText(_list[i].errDesc)},
                           {QStringLiteral("grey"), i % 2 == 0}};
    return out;
}

#include "moc_goods_info_change_list.cpp"
