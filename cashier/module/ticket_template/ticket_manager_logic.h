#pragma once

#include "pub/entity/print/ticket_content.h"
#include "pub/printer/printer_pos.h"
#include "pub/widget/state_view/net_state_view_logic.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <optional>

// The controller of the ticket template tab of the print settings. It loads the shop's ticket
// kinds and, for the chosen kind, the template (groups of elements) and the server's preview
// (rows of sample elements), keeps what is selected, applies each change to the template element
// and to its preview elements so that the preview follows at once, and saves the whole template
// or restores the server's default. Nothing reaches the server before a save. The printing
// engine's preview columns ask it which elements the open template switches on.
class TicketManagerLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString curTicketId READ curTicketId NOTIFY viewsRefreshed)
    Q_PROPERTY(QString selectedColumn READ selectedColumn NOTIFY viewsRefreshed)
    Q_PROPERTY(QString stateTag READ stateTag CONSTANT)
public:
    static constexpr auto typeName = "TicketManagerLogic";

    // The ticket kinds with behaviour of their own.
    static inline const QString accountTicketId = QStringLiteral("12345602");
    static inline const QString makeTicketId = QStringLiteral("12345607");
    static inline const QString tagMakeTicketId = QStringLiteral("12345612");
    static inline const QString tagRefundTicketId = QStringLiteral("12345613");

    // The views an operation asks to rebuild.
    static inline const QString refreshKindList = QStringLiteral("TicketMapListItem");
    static inline const QString refreshContentList = QStringLiteral("TicketContentList");
    static inline const QString refreshEditor = QStringLiteral("TicketEditeList");
    static inline const QString refreshPreview = QStringLiteral("TicketPrinterContent");

    using PreviewRow = QList<ContentList>;

    explicit TicketManagerLogic(QObject *parent = nullptr);
    ~TicketManagerLogic() override;

    static void registerType();
    // The registered controller; a new one is registered first when none is.
    static TicketManagerLogic *to();
    static QString stateTag() { return QString::fromLatin1(typeName); }

    // ---- state --------------------------------------------------------------------------------
    const std::optional<QList<TicketMapV2::Detail>> &ticketKindGroups() const { return _kindGroups; }
    const QString &curTicketId() const { return _curTicketId; }
    const QList<TicketContentDetail> &templateGroups() const;
    const std::optional<QList<PreviewRow>> &previewRows() const { return _previewRows; }
    const QString &selectedColumn() const { return _selectedColumn; }
    const ConfigList *selectedConfig() const;
    const ContentList *selectedElement() const;
    // The print form of the selected preview element.
    std::optional<PrinterPos> selectedPos() const;
    const PreviewRow *selectedRow() const;
    bool unitShown() const { return _unitShown; }
    bool currencyShown() const { return _currencyShown; }
    static const QStringList &feeKeys();
    const QList<ConfigList> &templateList() const { return _templateList; }
    const ConfigList *makeGoodsNameConfig() const;
    const QString &firstGoodsName() const { return _firstGoodsName; }
    const QString &lastGoodsName() const { return _lastGoodsName; }
    NetStateViewLogic *stateLogic() const { return _netState.data(); }

    // The template of `ticketId` is open (a template reply's groups), without a preview.
    void openTemplate(QString ticketId, QList<TicketContentDetail> groups);
    // The server's preview of the open template, without a reply: a benchmark's large previews.
    void openPreview(QList<PreviewRow> rows);

    // ---- loading ------------------------------------------------------------------------------
    // The state view shows loading, then the kinds and the current template load.
    Q_INVOKABLE void onReady();
    QCoro::Task<> refreshTicketInfo(bool showLoading = false);
    QCoro::Task<> queryTicketInfoByTicketId(bool showLoading);
    // The tickets listed under a kind-list group: its tickets of the ids that group shows.
    static QList<TicketMapV2::TicketInfoVOS> getTicketList(const TicketMapV2::Detail &group);
    bool isCurTicket(const QString &ticketId) const;
    void changeCurTicket(const TicketMapV2::TicketInfoVOS &ticket);

    // ---- content list -------------------------------------------------------------------------
    // A tap on a shown chip that is not selected; `group`/`index` name the template element.
    void changeConfigList(qsizetype group, qsizetype index);
    // A tap on a hidden chip: shows the element unless the goods row is full.
    void activeConfig(qsizetype group, qsizetype index);
    // False (with a toast) for a hideable column while the goods row shows five elements.
    bool canAddNewTickContent(const std::optional<QString> &columnName) const;
    // Hides the selected element.
    Q_INVOKABLE void deletePrinterItem();

    // ---- preview ------------------------------------------------------------------------------
    // Whether the open template switches the preview element on (always false before one is).
    bool curItemActive(const ContentList &element) const;
    // A preview row's columns, with only the elements the open template switches on.
    QList<PosColumn> ticketBuildPosColumns(const QList<ContentList> &row) const;
    // A tap on the single element of preview row `row`.
    void changeCurColumnName(qsizetype row);
    // A tap on the first text column of a multi-column row.
    void changeCurColumnsName(const QString &columnName, const QString &elementType);
    bool printerContentIsSelected(const QString &columnName) const;
    // The preview element the element editor shows, or none.
    const ContentList *getContentList() const;
    bool showEditeList() const;
    // Logical pixels below the first goods line (its top space) and the line under the last one.
    int getBottomSpace(const QString &caption) const;
    bool addBottomDivideLine(const QString &caption) const;

    // ---- element editor -----------------------------------------------------------------------
    Q_INVOKABLE void changeCurPrinterItemFontSize(const QString &code);
    void changeCurPrinterItemFontBold(std::optional<bool> bold);
    Q_INVOKABLE void changeCurPrinterItemTextAlign(const QString &code);
    void changeCurPrinterItemDivideLine(std::optional<bool> on);
    Q_INVOKABLE void addTopSpace();
    Q_INVOKABLE void removeTopSpace();
    Q_INVOKABLE void changeCurPrinterElementValue(const QString &text);

    // ---- saving -------------------------------------------------------------------------------
    QCoro::Task<> updateTicketTemplate();
    // The save button: asks the permission gate first and saves only when it is not refused.
    QCoro::Task<> saveWithPermission();
    QCoro::Task<> resetTicket();
    // The cancel button: every unsaved change is dropped by a reload.
    QCoro::Task<> cancelEditing();

    static constexpr qint64 maxTopSpace = 5;
    static constexpr int maxGoodsRowColumns = 5;

Q_SIGNALS:
    // The views named (the refresh ids above) rebuild.
    void viewsRefreshed(const QStringList &ids);

private:
    struct ConfigRef {
        qsizetype group = -1;
        qsizetype index = -1;
        bool held() const { return group >= 0; }
    };
    struct ElementRef {
        qsizetype row = -1;
        qsizetype index = -1;
        bool held() const { return row >= 0; }
    };

    ConfigList *_config(ConfigRef ref);
    const ConfigList *_config(ConfigRef ref) const;
    ContentList *_element(ElementRef ref);
    const ContentList *_element(ElementRef ref) const;
    QList<TicketContentDetail> &_groups();
    qsizetype _goodsGroup() const;
    qsizetype _groupOfType(const std::optional<QString> &elementType) const;
    ConfigRef _find(qsizetype group, const std::optional<QString> &columnName) const;
    // The rows whose leader's column is `columnName`, non-empty ones only.
    QList<qsizetype> _rowsLedBy(const QString &columnName) const;
    bool _isLabelTicket() const;
    // Sets every element of every preview row holding `columnName` to `status` in the first group.
    void _labelRowsFollow(const std::optional<QString> &columnName, QLatin1StringView status);
    void _changeFeeDetail(qsizetype group, const std::optional<QString> &columnName, bool hide);
    bool _columnNameIsInSameRowWithSkuName(const QString &columnName) const;
    void _clearSelection();
    void _refresh(QStringList ids);

    QCoro::Task<> _refreshTicketInfo(bool showLoading);
    QCoro::Task<> _queryTicketInfoByTicketId(bool showLoading);

    std::optional<QList<TicketMapV2::Detail>> _kindGroups;
    QString _curTicketId;
    TicketContent _template;
    std::optional<QList<PreviewRow>> _previewRows;
    QString _selectedColumn = QStringLiteral("ticketName");
    ConfigRef _selectedConfig;
    ElementRef _selectedElement;
    qsizetype _selectedRow = -1;
    bool _unitShown = false;
    bool _currencyShown = false;
    QList<ConfigList> _templateList;
    ConfigRef _makeGoodsNameConfig;
    QString _firstGoodsName;
    QString _lastGoodsName;
    QPointer<NetStateViewLogic> _netState;
};
