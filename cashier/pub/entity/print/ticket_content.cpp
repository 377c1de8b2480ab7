#include "pub/entity/print/ticket_content.h"

#include <QCoreApplication>

#include "pub/constants/flag_codes.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/codes/ticket_content_type.h"

namespace {

using entity::Json;

// A null row of the preview is an empty row.
bool readPreviewRows(const Json &value, void *record, entity::ReadError &error)
{
    return ContentList::readRows(value, "detail", true, static_cast<TicketPreview *>(record)->detail, error);
}

} // namespace

CASHIER_RECORD_IMPL(ConfigList)
{
    static const entity::RecordMeta m = entity::RecordMeta("ConfigList", entity::Style::handWritten, {
        CASHIER_FIELD(addSpace), CASHIER_FIELD(adjustPermissionSet), CASHIER_FIELD(arrayWay),
        CASHIER_FIELD(columnDelete), CASHIER_FIELD(columnName), CASHIER_FIELD(contentType),
        CASHIER_FIELD(createTime), CASHIER_FIELD(divideLine), CASHIER_FIELD(divideLineAdd),
        CASHIER_FIELD(elementId), CASHIER_FIELD(elementName), CASHIER_FIELD(elementType),
        CASHIER_FIELD(fontBold), CASHIER_FIELD(fontBoldModify), CASHIER_FIELD(fontSize),
        CASHIER_FIELD(fontSizeModify), CASHIER_FIELD(merchId), CASHIER_FIELD(shopId),
        CASHIER_FIELD(sortNum), CASHIER_FIELD(spaceAdd), CASHIER_FIELD(status),
        CASHIER_FIELD(templateId), CASHIER_FIELD(templateType), CASHIER_FIELD(textAlign),
        CASHIER_FIELD(textAlignModify), CASHIER_FIELD(ticketId), CASHIER_FIELD(updateTime),
        CASHIER_FIELD(subSortNum), CASHIER_FIELD(customText), CASHIER_FIELD(topSpace),
    });
    return m;
}

CASHIER_RECORD_IMPL(TicketContentDetail)
{
    static const entity::RecordMeta m = entity::RecordMeta("TicketContentDetail", entity::Style::handWritten, {
        CASHIER_FIELD(configGroupId), CASHIER_FIELD(configGroupName), CASHIER_FIELD(configList),
        CASHIER_FIELD(encryptFlag), CASHIER_FIELD(logBeginTime),
    });
    return m;
}

CASHIER_RECORD_IMPL(TicketContent)
{
    static const entity::RecordMeta m = entity::RecordMeta("TicketContent", entity::Style::handWritten, {
        CASHIER_DETAIL_FIELDS,
    });
    return m;
}
CASHIER_FACTORY_ROW(TicketContent);

CASHIER_RECORD_IMPL(TicketPreview)
{
    // The paging and envelope values are checked for their types; the preview is never written.
    static const entity::RecordMeta m = entity::RecordMeta("TicketPreview", entity::Style::handWritten, {
        CASHIER_FIELD(limit).readOnly(), CASHIER_FIELD(offset).readOnly(), CASHIER_FIELD(retCode).readOnly(),
        CASHIER_FIELD(retMsg).readOnly(), CASHIER_FIELD(total).readOnly(),
    }).withReadHook(&readPreviewRows);
    return m;
}
CASHIER_FACTORY_ROW(TicketPreview);

// "Integer from number" fields keep the whole part of any JSON number: the generated style.
CASHIER_RECORD_IMPL(TicketMapV2::TicketInfoVOS)
{
    static const entity::RecordMeta m = entity::RecordMeta("TicketInfoVOS", entity::Style::generated, {
        CASHIER_FIELD(createTime), CASHIER_FIELD(createUser), CASHIER_FIELD(printNum), CASHIER_FIELD(sort),
        CASHIER_FIELD(status), CASHIER_FIELD(ticketId), CASHIER_FIELD(ticketName), CASHIER_FIELD(ticketSubType),
        CASHIER_FIELD(ticketType), CASHIER_FIELD(updateTime), CASHIER_FIELD(updateUser),
    });
    return m;
}

CASHIER_RECORD_IMPL(TicketMapV2::Detail)
{
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::generated, {
        CASHIER_FIELD(ticketInfoVOS), CASHIER_FIELD(ticketTypeId), CASHIER_FIELD(ticketTypeName),
    });
    return m;
}

CASHIER_RECORD_IMPL(TicketMapV2)
{
    static const entity::RecordMeta m = entity::RecordMeta("TicketMapV2", entity::Style::generated, {
        CASHIER_DETAIL_FIELDS,
    });
    return m;
}
CASHIER_FACTORY_ROW(TicketMapV2);

CASHIER_RECORD_IMPL(PrintH5Entity)
{
    static const entity::RecordMeta m = entity::RecordMeta("PrintH5Entity", entity::Style::handWritten, {
        CASHIER_FIELD(limit), CASHIER_FIELD(offset), CASHIER_FIELD(retCode), CASHIER_FIELD(retMsg),
        CASHIER_FIELD(rows).emptyAsList(true), CASHIER_FIELD(total),
    });
    return m;
}
CASHIER_FACTORY_ROW(PrintH5Entity);

namespace {

struct KindRow {
    const char *name;
    const char *templateId;
    const char *printCode;
    const char *displayKey;
};

constexpr KindRow kKinds[] = {
    {"customer", "123456", "1", "print_customer"},         {"preOrder", "12345601", "2", "print_preOrder"},
    {"chef", "12345605", "3", "print_chef"},               {"make", "12345607", "4", "print_make"},
    {"account", "12345602", "5", "print_account"},         {"takeAwayCus", "12345604", "6", "print_takeAwayCus"},
    {"selfBring", "12345603", "7", "print_selfBring"},     {"takeAwayMer", "12345610", "8", "print_takeAwayMer"},
    {"tagMake", "12345612", "9", "print_tagMake"},         {"tagRefund", "12345613", "10", "print_tagRefund"},
};

} // namespace

QString TicketPrintH5Value::templateId(TicketPrintH5 kind) { return QString::fromLatin1(kKinds[int(kind)].templateId); }
QString TicketPrintH5Value::printCode(TicketPrintH5 kind) { return QString::fromLatin1(kKinds[int(kind)].printCode); }
QString TicketPrintH5Value::displayKey(TicketPrintH5 kind) { return QString::fromLatin1(kKinds[int(kind)].displayKey); }
namespace {
// The decimal text of a group id: 2 for an integer, 2.0 for a real number.
QString groupIdText(const entity::Number &id)
{
    if (const auto *i = std::get_if<qint64>(&id))
        return QString::number(*i);
    return QString::fromStdString(entity::Json(std::get<double>(id)).dump());
}
} // namespace

QString TicketContentDetail::configGroupIdText() const { return configGroupId ? groupIdText(*configGroupId) : QString(); }

bool TicketContent::isElementActive(const ContentList &element) const
{
    if (!detail)
        return false;
    const QString group = element.elementType.value_or(QString());
    const bool setMeal = element.contentType == TicketContentType::setMeal && element.columnName == QLatin1String("packageName");
    for (const TicketContentDetail &g : *detail) {
        if (!g.configGroupId || groupIdText(*g.configGroupId) != group)
            continue;
        if (!g.configList)
            return false;
        for (const ConfigList &entry : *g.configList) {
            const bool match = setMeal ? entry.contentType == TicketContentType::setMeal : entry.columnName == element.columnName;
            if (match)
                return entry.status == Flag::yes;
        }
        return false;
    }
    return false;
}

QString TicketPrintH5Value::printCodeForName(const QString &displayName)
{
    return printCodeForName(displayName, [](const char *key) { return QStringList{qtTrId(key)}; });
}

QString TicketPrintH5Value::printCodeForName(const QString &displayName,
                                             const std::function<QStringList(const char *displayKey)> &namesOf)
{
    for (const KindRow &row : kKinds)
        if (namesOf(row.displayKey).contains(displayName))
            return QString::fromLatin1(row.printCode);
    return QString();
}

QString TicketPrintH5Value::toString(TicketPrintH5 kind)
{
    return QStringLiteral("TicketPrintH5.") + QString::fromLatin1(kKinds[int(kind)].name);
}
