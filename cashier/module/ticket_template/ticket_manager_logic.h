#pragma once

#include "pub/entity/print/ticket_content.h"
#include "pub/printer/printer_pos.h"

#include <QList>
#include <QObject>
#include <QString>

// The controller of the ticket template tab of the print settings. It holds the template that the
// editor has open (its groups of elements) and answers which preview elements that template
// switches on; the printing engine's preview columns ask it the same question.
class TicketManagerLogic : public QObject {
    Q_OBJECT
public:
    static constexpr auto typeName = "TicketManagerLogic";

    explicit TicketManagerLogic(QObject *parent = nullptr);

    static void registerType();
    // The registered controller; a new one is registered first when none is.
    static TicketManagerLogic *to();

    const QString &curTicketId() const { return _curTicketId; }
    const QList<TicketContentDetail> &templateGroups() const;
    // The template of `ticketId` is open in the editor (a template reply's groups).
    void openTemplate(QString ticketId, QList<TicketContentDetail> groups);

    // Whether the open template switches the preview element on: its entry (for a set-meal line,
    // the group's first set-meal entry) in the group of the element's type holds "1". Always
    // false before a template is open.
    bool curItemActive(const ContentList &element) const;
    // A preview row's columns, with only the elements the open template switches on.
    QList<PosColumn> ticketBuildPosColumns(const QList<ContentList> &row) const;

private:
    QString _curTicketId;
    TicketContent _template;
};
