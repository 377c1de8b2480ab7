#pragma once

#include "pub/entity/print/list_print_flow.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/selected_menu_controller.h"
#include "pub/widget/text_editing_controller.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

// What the print records tab shows and filters by: the ticket name choices, the records loaded
// page after page, the paging position and the five filters (two drop-downs, three text fields).
// The text fields drop their keyboard focus when the state asks (focusCleared).
class PrintRecordState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by PrintRecordController")
    Q_PROPERTY(QStringList ticketNameOptions READ ticketNameOptions NOTIFY ticketNameOptionsChanged)
    Q_PROPERTY(JRefresherControlHelp *pageHelp READ pageHelp CONSTANT)
    Q_PROPERTY(TextEditingController *tableNoController READ tableNoController CONSTANT)
    Q_PROPERTY(TextEditingController *shortCodeController READ shortCodeController CONSTANT)
    Q_PROPERTY(TextEditingController *orderIdController READ orderIdController CONSTANT)
    Q_PROPERTY(SelectedMenuController *ticketTypeMenuController READ ticketTypeMenuController CONSTANT)
    Q_PROPERTY(SelectedMenuController *ticketNameMenuController READ ticketNameMenuController CONSTANT)
public:
    explicit PrintRecordState(QObject *parent = nullptr);

    const QStringList &ticketNameOptions() const { return _ticketNameOptions; }
    void setTicketNameOptions(const QStringList &options);
    QList<ListPrintFlow::Rows> records;
    QString ticketType;
    QString ticketName;

    JRefresherControlHelp *pageHelp() const { return _pageHelp; }
    TextEditingController *tableNoController() const { return _tableNoController; }
    TextEditingController *shortCodeController() const { return _shortCodeController; }
    TextEditingController *orderIdController() const { return _orderIdController; }
    SelectedMenuController *ticketTypeMenuController() const { return _ticketTypeMenuController; }
    SelectedMenuController *ticketNameMenuController() const { return _ticketNameMenuController; }

    // A copy of the ticket name choices, taken when the drop-down is built.
    Q_INVOKABLE QStringList transObsList() const { return _ticketNameOptions; }

    // The text and colour of a record's print status.
    static QString resolvePrintState(const std::optional<QString> &status);
    static QColor resolvePrintStateColor(const std::optional<QString> &status);

    Q_INVOKABLE void unFocus();
    // Empties the filters and shows both drop-downs' hints again; the records stay.
    void reset();
    // Empties the choices and the records and lets go of the text fields.
    void release();

Q_SIGNALS:
    void ticketNameOptionsChanged();
    void focusCleared();

private:
    QStringList _ticketNameOptions;
    JRefresherControlHelp *_pageHelp;
    TextEditingController *_tableNoController;
    TextEditingController *_shortCodeController;
    TextEditingController *_orderIdController;
    SelectedMenuController *_ticketTypeMenuController;
    SelectedMenuController *_ticketNameMenuController;
};

// The controller of the print records tab: loads the ticket names and the records page by page
// with the filters held at that moment, and prints a record again, on this register's printer
// (its stored job) or, for a cloud printer, by asking the server to print that ticket again.
class PrintRecordController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(PrintRecordState *state READ state CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY updated)
    Q_PROPERTY(bool empty READ empty NOTIFY updated)
public:
    static constexpr const char *typeName = "PrintRecordController";
    static constexpr int pageSize = 20;
    // How long the printing dialog of a reprint on this register stays up.
    static constexpr int localPrintDialogMs = 1200;

    explicit PrintRecordController(QObject *parent = nullptr);
    ~PrintRecordController() override;

    static void registerType();
    // The registered controller, registered first (and logged) when none is.
    static PrintRecordController *to();

    PrintRecordState *state() const { return _state; }
    // One map a record: the cell texts, the status text and its colour.
    QVariantList rows() const;
    bool empty() const { return _state->records.isEmpty(); }

    // The ticket names, then the first page.
    QCoro::Task<> init();
    // One page; true when it was loaded.
    QCoro::Task<bool> listPrintFlow(bool isRefresh);
    QCoro::Task<> printContent(ListPrintFlow::Rows row);
    Q_INVOKABLE static QStringList getTicketTypeList();
    Q_INVOKABLE void reset();
    void onClose();

    // The tab's controls.
    Q_INVOKABLE void start();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void query();
    Q_INVOKABLE void emptyRefresh();
    Q_INVOKABLE void chooseTicketType(int position);
    Q_INVOKABLE void chooseTicketName(int position);
    Q_INVOKABLE void reprint(int index);
    // A tap on the tab where no control takes it.
    Q_INVOKABLE static void closeKeyBoard();

    // A record as the log shows it: every field but the job's content (it holds the guest's order).
    static QString rowText(const ListPrintFlow::Rows &row);
    static QString createTimeText(const std::optional<qint64> &createTime);

Q_SIGNALS:
    void updated();

private:
    QCoro::Task<> _query();
    QCoro::Task<> _emptyRefresh();
    QCoro::Task<> _reprint(ListPrintFlow::Rows row);

    PrintRecordState *_state;
};

// The tab's way to its controller: the registered one, found (or registered) when the tab is built.
class PrintRecordBinding : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PrintRecordController *controller READ controller CONSTANT)
public:
    explicit PrintRecordBinding(QObject *parent = nullptr);
    PrintRecordController *controller() const { return _controller; }

private:
    QPointer<PrintRecordController> _controller;
};
