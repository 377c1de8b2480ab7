#pragma once

// The serving staff member and the storage location of a stored-goods order: the shop's staff
// and location lists as the server last sent them, the entry ticked in the choice dialog, and the
// goods kept at the location picked in the detail dialog. It adds, renames and deletes locations
// on the server and reloads the lists after each accepted change. One instance lives with the
// goods-storage page, so ticks and the picked location survive from one dialog to the next.

#include "pub/entity/store/query_store_detail_entity.h"
#include "pub/entity/store/query_store_entity.h"
#include "pub/entity/store/staff_list_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <optional>

// What the choice dialog chooses (its `selectType`).
namespace StaffLocationSelectType {
inline constexpr QLatin1StringView staff{"0"};    // the staff member who served the customer
inline constexpr QLatin1StringView location{"1"}; // where the goods are kept
} // namespace StaffLocationSelectType

class SelectStaffLocationLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QVariantList staffRows READ staffRows NOTIFY changed)
    Q_PROPERTY(QVariantList storeRows READ storeRows NOTIFY changed)
    Q_PROPERTY(QVariantList detailRows READ detailRows NOTIFY changed)
    Q_PROPERTY(int selectIndex READ selectIndex NOTIFY changed)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY changed)
    Q_PROPERTY(bool storeChangeRunning READ storeChangeRunning NOTIFY changed)
    Q_PROPERTY(QString staffType READ staffType CONSTANT)
    Q_PROPERTY(QString locationType READ locationType CONSTANT)
public:
    static constexpr auto typeName = "SelectStaffLocationLogic";
    // The places kept of a location's goods total.
    static constexpr int totalPlaces = 2;

    explicit SelectStaffLocationLogic(QObject *parent = nullptr);

    static void registerType();
    // The registered controller, registered first when none is.
    static SelectStaffLocationLogic *to();

    // ---- state ----
    const std::optional<StaffListEntity> &staffListEntity() const { return _staffListEntity; }
    const std::optional<StaffInfo> &selectStaffInfo() const { return _selectStaffInfo; }
    const std::optional<QueryStoreEntity> &queryStoreEntity() const { return _queryStoreEntity; }
    const std::optional<StoreInfo> &selectStoreInfo() const { return _selectStoreInfo; }
    int selectIndex() const { return _selectIndex; }
    const std::optional<QueryStoreDetailEntity> &queryStoreDetailEntity() const { return _queryStoreDetailEntity; }
    QString remainingTotal() const { return _remainingTotal; }
    bool storeChangeRunning() const { return _storeChangeRunning; }
    static QString staffType() { return QString(StaffLocationSelectType::staff); }
    static QString locationType() { return QString(StaffLocationSelectType::location); }

    // ---- requests; each completes when its reply was applied ----
    QCoro::Task<> getStaffList();
    QCoro::Task<> getQueryStoreList();
    QCoro::Task<> queryStoreData(QString storeId);
    // Each tells whether the server accepted the change (the reload is started, not awaited).
    QCoro::Task<bool> addStore(QString storeName);
    QCoro::Task<bool> editStore(QString storeId, QString storeName);
    QCoro::Task<bool> deleteStore(QString storeId);

    // ---- choices ----
    Q_INVOKABLE void changeSelectIndex(int index);
    void changeSelectStaffInfo(const StaffInfo &staff);
    void changeSelectStoreInfo(const StoreInfo &store);

    // ---- what the views call ----
    // The choice dialog opens: its ticks start from the caller's choice ({"staffId", "staffName"}
    // or {"storeId", "storeName"}, or nothing) and its list loads.
    Q_INVOKABLE void openChoice(const QString &selectType, const QVariant &staffInfo, const QVariant &storeInfo);
    Q_INVOKABLE void tapStaff(int row);
    Q_INVOKABLE void tapStore(int row);
    // Hands the tick (or none) to the callers' receivers and closes the dialog of `view`.
    Q_INVOKABLE void confirmChoice(QQuickItem *view, const QString &selectType);
    Q_INVOKABLE void loadLocations() { getQueryStoreList(); }
    Q_INVOKABLE void openAddLocation();
    Q_INVOKABLE void openRenameLocation(int row);
    Q_INVOKABLE void openLocationDetail();
    // Asks "access_whetherDelete" and deletes the location of `row` when it is confirmed.
    Q_INVOKABLE void askDeleteLocation(int row);
    // The add-or-rename dialog's confirm: an empty name toasts and keeps it open; otherwise the
    // request runs and the dialog of `view` closes, whether the server accepted it or not.
    Q_INVOKABLE void submitLocation(QQuickItem *view, const QVariant &storeInfo, const QString &name);

    // ---- rows for the views ----
    QVariantList staffRows() const;
    QVariantList storeRows() const;
    QVariantList detailRows() const;
    QString summaryText() const;

    // A choice handed over by the views as {"staffId", "staffName"} / {"storeId", "storeName"}.
    static std::optional<StaffInfo> staffFromVariant(const QVariant &value);
    static std::optional<StoreInfo> storeFromVariant(const QVariant &value);
    static QVariantMap storeToVariant(const StoreInfo &store);

Q_SIGNALS:
    void changed();
    // The confirmed choice of the choice dialog, for the new deposit's form.
    void staffConfirmed(const std::optional<StaffInfo> &staff);
    void storeConfirmed(const std::optional<StoreInfo> &store);

private:
    bool _changeStore(bool accepted);
    const StoreInfo *_storeAt(int row) const;
    int _storeCount() const;

    std::optional<StaffListEntity> _staffListEntity;
    std::optional<StaffInfo> _selectStaffInfo;
    std::optional<QueryStoreEntity> _queryStoreEntity;
    std::optional<StoreInfo> _selectStoreInfo;
    int _selectIndex = 0;
    std::optional<QueryStoreDetailEntity> _queryStoreDetailEntity;
    QString _remainingTotal = QStringLiteral("0");
    // The location whose goods the pane waits for; a reply for another one is dropped.
    std::optional<QString> _pickedStoreId;
    bool _storeChangeRunning = false;
};
