#include "module/ticket_template/ticket_manager_logic.h"

#include "pub/widget/navigation/controller_registry.h"

TicketManagerLogic::TicketManagerLogic(QObject *parent) : QObject(parent) {}

void TicketManagerLogic::registerType()
{
    ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] { return new TicketManagerLogic(); });
}

TicketManagerLogic *TicketManagerLogic::to()
{
    const QString type = QString::fromLatin1(typeName);
    if (!ControllerRegistry::hasFactory(type))
        registerType();
    ControllerRegistry &registry = ControllerRegistry::instance();
    if (!registry.contains(type))
        registry.put(type, QString(), ControllerRegistry::appOwner);
    return qobject_cast<TicketManagerLogic *>(registry.find(type));
}

const QList<TicketContentDetail> &TicketManagerLogic::templateGroups() const
{
    static const QList<TicketContentDetail> none;
    return _template.detail ? *_template.detail : none;
}

void TicketManagerLogic::openTemplate(QString ticketId, QList<TicketContentDetail> groups)
{
    _curTicketId = std::move(ticketId);
    _template.detail = std::move(groups);
}

bool TicketManagerLogic::curItemActive(const ContentList &element) const { return _template.isElementActive(element); }

QList<PosColumn> TicketManagerLogic::ticketBuildPosColumns(const QList<ContentList> &row) const
{
    return PrinterPos::ticketBuildPosColumns(row, [this](const ContentList &element) { return curItemActive(element); });
}

#include "moc_ticket_manager_logic.cpp"
