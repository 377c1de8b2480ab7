#include "pub/printer/ticket_util.h"

#include <QSet>

TicketUtil &TicketUtil::instance()
{
    static TicketUtil ins;
    return ins;
}

bool TicketUtil::newTicketTemplate(const QString &ticketId)
{
    static const QSet<QString> ids = {
        QStringLiteral("123456"),   QStringLiteral("12345601"), QStringLiteral("12345602"),
        QStringLiteral("12345604"), QStringLiteral("12345607"), QStringLiteral("12345608"),
        QStringLiteral("12345609"), QStringLiteral("12345610"), QStringLiteral("12345612"),
        QStringLiteral("12345613"), QStringLiteral("12345625"), QStringLiteral("12345626"),
        QStringLiteral("12345632"), QStringLiteral("12345633"),
    };
    return !ticketId.isEmpty() && ids.contains(ticketId);
}

int TicketUtil::getRowPosTextSize(PosTextSize height, PosTextSize width)
{
    if (height == 1 && width == 1)
        return 1;
    if (height == 2 && width == 1)
        return 2;
    if (height == 2 && width == 2)
        return 3;
    return height;
}
