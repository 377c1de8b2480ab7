#pragma once

// The stall editor's controller, shared by the cashier, kitchen and label stall pages: it loads the
// choices (areas, order sources, ticket templates) and a stored stall, keeps every value of the
// form, opens the option and goods dialogs, checks the form and saves the stall. The stall lists
// set the id, name and kind before they open an editor page.

#include "pub/entity/goods/booth_edit_menu_detail.h"
#include "pub/entity/stall/detail_stall_entity.h"
#include "pub/entity/stall/ticket_type_entity.h"
#include "pub/entity/table/area_infos.h"
#include "pub/entity/table/selected_item_info.h"
#include "pub/widget/selected_menu_controller.h"
#include "pub/widget/text_editing_controller.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <utility>
#include <optional>

class BoothCashierEditLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    // What the lists set before an editor opens.
    Q_PROPERTY(QString stallId READ stallId WRITE setStallId NOTIFY updated)
    Q_PROPERTY(QString stallName READ stallName WRITE setStallName NOTIFY updated)
    Q_PROPERTY(QString boothTicketType READ boothTicketType WRITE setBoothTicketType NOTIFY updated)
    // "edit" or "newBuilt", translated.
    Q_PROPERTY(QString titlePrefix READ titlePrefix NOTIFY updated)
    Q_PROPERTY(TextEditingController *nameController READ nameController CONSTANT)
    Q_PROPERTY(SelectedMenuController *printController READ printController NOTIFY printControllerChanged)

    // Choices: lists of maps {areaId, name, selected}, the all item first.
    Q_PROPERTY(QVariantList areaItems READ areaItemsList NOTIFY updated)
    Q_PROPERTY(QVariantList orderSourceItems READ orderSourceItemsList NOTIFY updated)

    // Option values and their drop-down entries (translated when the controller is made).
    Q_PROPERTY(QString orderSort READ orderSort WRITE setOrderSort NOTIFY updated)
    Q_PROPERTY(QString showGoodsGroup READ showGoodsGroup WRITE setShowGoodsGroup NOTIFY updated)
    Q_PROPERTY(QString mergeSameGoods READ mergeSameGoods WRITE setMergeSameGoods NOTIFY updated)
    Q_PROPERTY(QString printType READ printType WRITE setPrintType NOTIFY updated)
    Q_PROPERTY(QString stallPrintLanguage READ stallPrintLanguage NOTIFY updated)
    Q_PROPERTY(QString areaIdsAll READ areaIdsAll NOTIFY updated)
    Q_PROPERTY(QStringList sortOptions READ sortOptions CONSTANT)
    Q_PROPERTY(QStringList showOptions READ showOptions CONSTANT)
    Q_PROPERTY(QStringList mergeOptions READ mergeOptions CONSTANT)
    Q_PROPERTY(QStringList languageNames READ languageNames CONSTANT)
    Q_PROPERTY(QStringList printTypeOptions READ printTypeOptions CONSTANT)
    Q_PROPERTY(QStringList goodsSourceOptions READ goodsSourceOptions CONSTANT)

    // The shown texts, recomputed at every update (reading the area and source texts also fills
    // areaIds/areaIdsAll and orderOrigin, as the page's build does).
    Q_PROPERTY(QString orderSourceStr READ getOrderSourceStr NOTIFY updated)
    Q_PROPERTY(QString printAreasStr READ getPrintAreasStr NOTIFY updated)
    Q_PROPERTY(QString stallPrintLanguageStr READ getStallPrintLanguageStr NOTIFY updated)
    Q_PROPERTY(QString sortStr READ getSortStr NOTIFY updated)
    Q_PROPERTY(QString showGoodsStr READ getShowGoodsStr NOTIFY updated)
    Q_PROPERTY(QString mergeSameStr READ getmergeSameStr NOTIFY updated)
    Q_PROPERTY(QString printTypeStr READ getPrintTypeStr NOTIFY updated)
    // Positions of the current values in their drop-downs (-1 when the value is none of them).
    Q_PROPERTY(int sortIndex READ sortIndex NOTIFY updated)
    Q_PROPERTY(int showGoodsIndex READ showGoodsIndex NOTIFY updated)
    Q_PROPERTY(int mergeSameIndex READ mergeSameIndex NOTIFY updated)
    Q_PROPERTY(int printTypeIndex READ printTypeIndex NOTIFY updated)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY updated)

    // Ticket groups: maps {title, tickets: [{ticketId, ticketName, ticketSubType, printNum (-1 when
    // missing), copiesText}]}.
    Q_PROPERTY(QVariantMap cashierTickets READ cashierTicketsMap NOTIFY updated)
    Q_PROPERTY(QVariantMap memberTickets READ memberTicketsMap NOTIFY updated)
    Q_PROPERTY(QVariantMap reportTickets READ reportTicketsMap NOTIFY updated)
    Q_PROPERTY(QVariantMap printTickets READ printTicketsMap NOTIFY updated)

    // What the save sends (as the last update left it).
    Q_PROPERTY(QStringList orderOrigin READ orderOrigin NOTIFY updated)
    Q_PROPERTY(QStringList areaIds READ areaIds NOTIFY updated)
    Q_PROPERTY(QVariantMap ticketMaps READ ticketMapsVariant NOTIFY updated)
    Q_PROPERTY(QStringList storeSpuIds READ storeSpuIds NOTIFY updated)
    Q_PROPERTY(QStringList mtSpuIds READ mtSpuIds NOTIFY updated)
    Q_PROPERTY(QStringList elmSpuIds READ elmSpuIds NOTIFY updated)
    Q_PROPERTY(QStringList jdSpuIds READ jdSpuIds NOTIFY updated)
    Q_PROPERTY(QString storeSpuNames READ storeSpuNames NOTIFY updated)
    Q_PROPERTY(QString mtSpuNames READ mtSpuNames NOTIFY updated)
    Q_PROPERTY(QString elmSpuNames READ elmSpuNames NOTIFY updated)
    Q_PROPERTY(QString jdSpuNames READ jdSpuNames NOTIFY updated)
public:
    static constexpr const char *typeName = "BoothCashierEditLogic";
    static constexpr int areaPageSize = 30;

    explicit BoothCashierEditLogic(QObject *parent = nullptr);
    ~BoothCashierEditLogic() override;

    static void registerType();
    // The registered controller; when none is, one is registered (and the miss logged).
    static BoothCashierEditLogic *to();
    static bool isRegistered();

    void onInit();
    void onClose();

    // ---- Loading and resetting ----
    // Resets the form to a new stall of the current kind (id, name and kind stay).
    Q_INVOKABLE void initData();
    // Resets, then loads the choices and, for a stored stall, its values.
    QCoro::Task<> fetchApi();
    Q_INVOKABLE void load() { fetchApi(); }
    // The default bill language of a new stall, one of the seventeen codes.
    static QString getLanguage();
    // The same for a locale name such as "zh_TW" (getLanguage() asks the app's locale).
    static QString languageForLocale(const QString &localeName);
    void dealAreasList(const QList<AreaInfos> &areas, const QList<AreaInfos> &select = {});
    void dealTicketList(const QList<detail_stall::TicketInfos> &templates);
    void dealOrderSourceList(const QStringList &codes);
    void dealPrintType(const QString &code);

    // ---- Shown texts ----
    QString getOrderSourceStr();
    QString getPrintAreasStr();
    QString getStallPrintLanguageStr() const;
    QString getSortStr() const;
    QString getShowGoodsStr() const;
    QString getmergeSameStr() const;
    QString getPrintTypeStr();
    // A copies menu's text: zero to three copies, empty otherwise (-1 for a missing count).
    static QString copiesText(qint64 printNum);

    // ---- Choices of the page ----
    Q_INVOKABLE void changeStallPrintLanguage(int position);
    Q_INVOKABLE void changeprintType(int position);
    // The drop-downs of goods order, goods group and merge: p chosen.
    Q_INVOKABLE void changeOrderSort(int position);
    Q_INVOKABLE void changeShowGoodsGroup(int position);
    Q_INVOKABLE void changeMergeSameGoods(int position);
    // The copies menu of a template of a group ("cashier", "member", "report", "print").
    Q_INVOKABLE void changePrintNum(const QString &group, int index, int printNum);

    // ---- Dialogs ----
    QCoro::Task<> dealOrderSourceDialog();
    QCoro::Task<> dealPrintDialog();
    // source: "" (the shop's own goods), "7", "8" or "9".
    QCoro::Task<> dealSpuDialog(QString source);
    Q_INVOKABLE void openOrderSourceDialog() { dealOrderSourceDialog(); }
    Q_INVOKABLE void openPrintDialog() { dealPrintDialog(); }
    Q_INVOKABLE void openSpuDialog(const QString &source) { dealSpuDialog(source); }

    // ---- Saving ----
    void dealTicketMaps();
    // The checks, then the save; onSuccess runs after a successful save. True when saved.
    QCoro::Task<bool> addStall(std::function<void()> onSuccess = {});
    // The page's "determine": a label stall is saved as one label per portion; on success the
    // toast, the kind's list reloads, the form resets and the page closes.
    Q_INVOKABLE void determine();
    QCoro::Task<bool> save();
    // The back arrow: closes the keyboard and the page, and resets the form.
    Q_INVOKABLE void back();
    // "cancel": closes the keyboard and the page; the form stays as it is.
    Q_INVOKABLE void cancel();

    // ---- Fields ----
    QString stallId() const { return _stallId; }
    void setStallId(const QString &id);
    QString stallName() const { return _stallName; }
    void setStallName(const QString &name);
    QString boothTicketType() const { return _boothTicketType; }
    void setBoothTicketType(const QString &kind);
    QString titlePrefix() const;
    TextEditingController *nameController() const { return _nameController.data(); }
    SelectedMenuController *printController() const { return _printController.data(); }

    const QList<SelectedItemInfo> &areaItems() const { return _areaItems; }
    const QList<SelectedItemInfo> &orderSourceItems() const { return _orderSourceItems; }
    void setAreaItems(QList<SelectedItemInfo> items);
    void setOrderSourceItems(QList<SelectedItemInfo> items);
    QVariantList areaItemsList() const { return itemsToVariant(_areaItems); }
    QVariantList orderSourceItemsList() const { return itemsToVariant(_orderSourceItems); }

    QString orderSort() const { return _orderSort; }
    void setOrderSort(const QString &code);
    QString showGoodsGroup() const { return _showGoodsGroup; }
    void setShowGoodsGroup(const QString &code);
    QString mergeSameGoods() const { return _mergeSameGoods; }
    void setMergeSameGoods(const QString &code);
    QString printType() const { return _printType; }
    void setPrintType(const QString &code);
    QString stallPrintLanguage() const { return _stallPrintLanguage; }
    QString areaIdsAll() const { return _areaIdsAll; }
    QStringList sortOptions() const { return _sortOptions; }
    QStringList showOptions() const { return _showOptions; }
    QStringList mergeOptions() const { return _mergeOptions; }
    QStringList languageNames() const;
    QStringList printTypeOptions() const { return _printTypeOptions; }
    QStringList goodsSourceOptions() const { return _goodsSourceOptions; }
    int sortIndex() const;
    int showGoodsIndex() const;
    int mergeSameIndex() const;
    int printTypeIndex() const;
    int languageIndex() const;

    const TicketTypeEntity &cashierTickets() const { return _cashierTickets; }
    const TicketTypeEntity &memberTickets() const { return _memberTickets; }
    const TicketTypeEntity &reportTickets() const { return _reportTickets; }
    const TicketTypeEntity &printTickets() const { return _printTickets; }
    QVariantMap cashierTicketsMap() const { return groupToVariant(_cashierTickets); }
    QVariantMap memberTicketsMap() const { return groupToVariant(_memberTickets); }
    QVariantMap reportTicketsMap() const { return groupToVariant(_reportTickets); }
    QVariantMap printTicketsMap() const { return groupToVariant(_printTickets); }

    QStringList orderOrigin() const { return _orderOrigin; }
    QStringList areaIds() const { return _areaIds; }
    // In the order the save sends them.
    const QList<std::pair<QString, QString>> &ticketMaps() const { return _ticketMaps; }
    QVariantMap ticketMapsVariant() const;
    QStringList storeSpuIds() const { return _storeSpuIds; }
    QStringList mtSpuIds() const { return _mtSpuIds; }
    QStringList elmSpuIds() const { return _elmSpuIds; }
    QStringList jdSpuIds() const { return _jdSpuIds; }
    QString storeSpuNames() const { return _storeSpuNames; }
    QString mtSpuNames() const { return _mtSpuNames; }
    QString elmSpuNames() const { return _elmSpuNames; }
    QString jdSpuNames() const { return _jdSpuNames; }
    QString orderSourceText() const { return _orderSourceText; }

    // The seventeen bill languages: codes and their shown names, in order.
    static const QStringList &languageCodes();
    static const QStringList &languageShownNames();

Q_SIGNALS:
    // The page rebuilds.
    void updated();
    void printControllerChanged();

private:
    static QVariantList itemsToVariant(const QList<SelectedItemInfo> &items);
    static QVariantMap groupToVariant(const TicketTypeEntity &group);
    TicketTypeEntity *group(const QString &name);
    QStringList *spuIdsOf(const QString &source);
    QString *spuNamesOf(const QString &source);
    QCoro::Task<QList<AreaInfos>> loadAllAreas();
    void applyDetail(const detail_stall::Detail &detail);
    void rebuild();

    QString _stallId;
    QString _stallName;
    QString _boothTicketType = QStringLiteral("0");
    QPointer<TextEditingController> _nameController;
    QPointer<SelectedMenuController> _printController;
    QList<SelectedItemInfo> _areaItems;
    QList<SelectedItemInfo> _orderSourceItems;
    QString _orderSort = QStringLiteral("1");
    QString _showGoodsGroup = QStringLiteral("0");
    QString _mergeSameGoods = QStringLiteral("0");
    QString _stallPrintLanguage;
    QString _printType = QStringLiteral("0");
    QStringList _sortOptions;
    QStringList _showOptions;
    QStringList _mergeOptions;
    QStringList _printTypeOptions;
    QStringList _goodsSourceOptions;
    TicketTypeEntity _cashierTickets;
    TicketTypeEntity _memberTickets;
    TicketTypeEntity _reportTickets;
    TicketTypeEntity _printTickets;
    QStringList _orderOrigin;
    QString _areaIdsAll = QStringLiteral("1");
    QStringList _areaIds;
    QList<std::pair<QString, QString>> _ticketMaps;
    QStringList _storeSpuIds;
    QStringList _mtSpuIds;
    QStringList _elmSpuIds;
    QStringList _jdSpuIds;
    QString _storeSpuNames;
    QString _mtSpuNames;
    QString _elmSpuNames;
    QString _jdSpuNames;
    QString _orderSourceText;
    // Each load takes the next number; a reply of an older load is dropped.
    quint64 _loadGeneration = 0;
    bool _saving = false;
};
