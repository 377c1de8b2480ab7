#include "pub/entity/print/ticket_map.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

#include <QCoreApplication>

namespace {

using entity::Json;

// Reads the group of ticket kinds under the translated name of `nameKey` into `out`.
bool readGroup(const Json &value, const char *nameKey, std::optional<QList<TicketEntity>> &out,
               entity::ReadError &error)
{
    const QString name = qtTrId(nameKey);
    const auto it = value.find(name.toStdString());
    if (it == value.end() || it->is_null())
        return true;
    if (!it->is_array()) {
        error = {name, QStringLiteral("expected a list of objects")};
        return false;
    }
    QList<TicketEntity> list;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const QString path = name + QStringLiteral("[%1]").arg(i);
        auto element = entity::RecordIo::readAs<TicketEntity>((*it)[i], false);
        if (!element) {
            error = {element.error().path.isEmpty() ? path : path + u'.' + element.error().path,
                     element.error().message};
            return false;
        }
        list.append(std::move(*element));
    }
    out = std::move(list);
    return true;
}

bool readGroups(const Json &value, void *record, entity::ReadError &error)
{
    auto &detail = *static_cast<TicketMapDetail *>(record);
    return readGroup(value, TicketMapDetail::tagTicketNameKey, detail.tagTicket, error)
        && readGroup(value, TicketMapDetail::cashierTicketNameKey, detail.cashierTicket, error)
        && readGroup(value, TicketMapDetail::kitchenTicketNameKey, detail.kitchenTicket, error);
}

} // namespace

CASHIER_RECORD_IMPL(TicketEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("TicketEntity", entity::Style::handWritten, {
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(createUser),
        CASHIER_FIELD(printNum),
        CASHIER_FIELD(status),
        CASHIER_FIELD(ticketId),
        CASHIER_FIELD(ticketName),
        CASHIER_FIELD(ticketSubType),
        CASHIER_FIELD(ticketType),
        CASHIER_FIELD(updateTime),
        CASHIER_FIELD(updateUser),
    });
    return m;
}

CASHIER_RECORD_IMPL(TicketMapDetail)
{
    // The fixed keys are only written; the hook reads the groups under their translated names.
    static const entity::RecordMeta m = entity::RecordMeta("TicketMapDetail", entity::Style::handWritten, {
        CASHIER_FIELD(tagTicket).writeOnly(),
        CASHIER_FIELD(cashierTicket).writeOnly(),
        CASHIER_FIELD(kitchenTicket).writeOnly(),
    }).withReadHook(&readGroups);
    return m;
}

CASHIER_RECORD_IMPL(TicketMap)
{
    static const entity::RecordMeta m = entity::RecordMeta("TicketMap", entity::Style::handWritten, {
        CASHIER_FIELD(detail),
        CASHIER_FIELD(limit),
        CASHIER_FIELD(offset),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(total),
    });
    return m;
}
CASHIER_FACTORY_ROW(TicketMap);
