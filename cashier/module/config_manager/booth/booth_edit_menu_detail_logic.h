#pragma once

#include "pub/entity/goods/booth_edit_menu_detail.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QCoro/QCoroTask>

#include <optional>

// The tick counters of one goods group of the stall goods picker.
struct MenuDetailInfo {
    int selectedCount = 0;
    // A group without goods counts as fully ticked.
    bool selectedAll = false;
    int itemCount = 0;

    // "MenuDetailInfo{selectedCount: 1, selectedAll: false, itemCount: 3}", for the log.
    QString toString() const;
};

// What the picker hands back on "save": the ticked goods in the order they were ticked.
struct MenuDetailResult {
    QList<GoodsLists> selectedGoodsList = {};

    // The result as the dialog carries it (a list of goods maps with the records' keys), and back;
    // none when the value is not such a list.
    QVariant toVariant() const;
    static std::optional<MenuDetailResult> fromVariant(const QVariant &value);
};

// The controller of the stall goods picker: the goods of one order source (the shop's own goods,
// or a delivery platform's once the shop's store there is known to be bound) by group, and the ones
// ticked for the stall being edited. It saves nothing itself: the stall save sends the ticked ids.
// One controller serves every opening while the print settings page is up.
class BoothEditMenuDetailLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    // {name, current} per group, in the server's order.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY updated)
    // The current group: {hasGoods, header, selectAllKey, rows: [{name, price, thumbnail, ticked}]}.
    Q_PROPERTY(QVariantMap page READ page NOTIFY updated)
    Q_PROPERTY(int curIndex READ curIndex NOTIFY updated)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY updated)
    Q_PROPERTY(int selectedTotal READ selectedTotal NOTIFY updated)
    // The text of the box asking to bind the source's store first; empty while none is shown.
    Q_PROPERTY(QString unboundHint READ unboundHint NOTIFY updated)
public:
    static constexpr const char *typeName = "BoothEditMenuDetailLogic";
    static inline const QString ticked = QStringLiteral("1");
    static inline const QString unticked = QStringLiteral("0");

    explicit BoothEditMenuDetailLogic(QObject *parent = nullptr);

    static void registerType();
    // The registered controller, registered first (and logged) when none is.
    static BoothEditMenuDetailLogic *to();

    // Opens the picker for that source with the goods bound to it so far; the ticked goods on
    // "save", none on any other way of closing. `context` is the view the dialog opens for.
    static QCoro::Task<std::optional<MenuDetailResult>> pick(std::optional<QString> source, QStringList boundIds,
                                                             QQuickItem *context = nullptr);

    // Prepares an opening and starts fetchApi.
    void setData(std::optional<QString> source, QStringList boundIds);
    // The same for callers that reach the controller by name; an empty source is the shop's own goods.
    Q_INVOKABLE void setData(const QString &source, const QStringList &boundIds);
    // Step one of an opening: the source and its bound ids kept, everything else back to the start.
    void prepareOpening(std::optional<QString> source, QStringList boundIds);
    // The goods groups of a reply: the counters built anew, the bound goods ticked.
    void applyGoods(QList<BoothMenuGoodList> groups);
    // The source's binding check, then its goods.
    QCoro::Task<> fetchApi();
    // The JD store binding check.
    QCoro::Task<bool> queryJDDetail();
    QCoro::Task<> getListGoodsNew();
    void initMenuDetailInfoItemCount(BoothMenuGoodList &group);

    Q_INVOKABLE void changeCurIndex(int index);
    // The checkbox of a row of the current group.
    Q_INVOKABLE void changeGoodsStatus(int row);
    void changeGoodsStatus(GoodsLists &goods);
    // The current group's tick button.
    Q_INVOKABLE void selectedItemAll();
    // The bottom row: everything ticked or nothing.
    Q_INVOKABLE void selectedAll();
    Q_INVOKABLE QString getSelectedAllStr() const;
    Q_INVOKABLE void resetData();
    void onClose();

    // The ticked goods as "save" hands them back.
    MenuDetailResult result() const;
    // "save": the picker `view` closes with the ticked goods.
    Q_INVOKABLE void save(QQuickItem *view) const;
    // "cancel": the browsing state cleared.
    Q_INVOKABLE void cancel();
    // A tap on the unbound hint: once the gate allows, the picker `view` closes without a result
    // and the binding of the source's store starts.
    Q_INVOKABLE void bindStore(QQuickItem *view);

    QVariantList groups() const;
    QVariantMap page() const;
    int curIndex() const { return _curIndex; }
    bool allSelected() const { return _allSelected; }
    int selectedTotal() const { return int(_selectedGoodsList.size()); }
    QString unboundHint() const;

    const std::optional<QString> &source() const { return _source; }
    const QList<BoothMenuGoodList> &groupList() const { return _groups; }
    const QList<GoodsLists> &selectedGoodsList() const { return _selectedGoodsList; }
    const QList<MenuDetailInfo> &menuDetailInfoList() const { return _infos; }
    int totalCount() const { return _totalCount; }

Q_SIGNALS:
    void updated();

private:
    QCoro::Task<bool> queryBinding(QString source);
    static QCoro::Task<> runBinding(QString source);
    void tick(const GoodsLists &goods);
    void untick(const std::optional<QString> &spuId);
    void untickAll(const QSet<QString> &spuIds);
    std::optional<QString> *bindFlag(const QString &source);

    std::optional<QString> _source;
    QStringList _boundIds;
    QSet<QString> _boundIdSet;
    QList<BoothMenuGoodList> _groups;
    QList<GoodsLists> _selectedGoodsList;
    // The spuIds of `_selectedGoodsList`, so that a tick looks for doubles without a scan.
    QSet<QString> _selectedIds;
    QList<MenuDetailInfo> _infos;
    int _curIndex = 0;
    int _totalCount = 0;
    bool _allSelected = true;
    std::optional<QString> _elemeBound = QStringLiteral("1");
    std::optional<QString> _meituanBound = QStringLiteral("1");
    std::optional<QString> _jdBound = QStringLiteral("1");
    // Counts the openings, so that a reply for an earlier one is dropped.
    int _opening = 0;
};
