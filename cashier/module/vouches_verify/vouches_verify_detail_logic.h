/*
 * Gives QML a single object to bind the records tab to. Properties read the private filter and
 * list fields, invokables change those fields, and a change signal tells the bindings to read
 * again. Everything that loads the list ends in `fetchVouchesVerifyRecordList`, directly or
 * through `_reload`. An unset optional filter puts no restriction on the request. The three menus
 * and the fallback refresher are handed out by pointer but are members, so they live only as long
 * as the controller.
 */
#pragma once

// The records tab of the voucher verification page: the filters (platform tab, name or code
// search, date range, voucher type, operation type), the paged list of verification records and
// the texts of its twelve columns.

#include "pub/entity/coupon/vouches_verify_record_list.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/selected_menu_controller.h"
#include "utils/app_clock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

#include <optional>

// The numeric values are the tab indexes that `tabIndex` hands out and `changeVouchersTabType`
// takes back, so the order may not change alone.
enum class VouchersTabType { all, meituan, douyin, kuaishou, taobao, zfb };
// Held in an optional below, where no value means both kinds.
enum class VouchersType { package, cash };
enum class VouchersOperationType { consume, cancel };
enum class VouchersNameCodeType { name, code };
// Days back from today; custom is a range of the cashier's own.
enum class VouchersDateType { custom = -1, today = 0, yesterday = 1, sevenDays = 7, thirtyDays = 30 };

class VouchesVerifyDetailLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /vouchesVerifyMain")
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY tabTypeChanged)
    Q_PROPERTY(QStringList tabKeys READ tabKeys CONSTANT)
    Q_PROPERTY(QString nameCodeHint READ getVouchersNameCodeHint NOTIFY nameCodeTypeChanged)
    Q_PROPERTY(QString dateText READ getVouchesVerifyDateTime NOTIFY dateChanged)
    Q_PROPERTY(QString startTimeStr READ startTimeStr NOTIFY dateChanged)
    Q_PROPERTY(QString endTimeStr READ endTimeStr NOTIFY dateChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QStringList nameCodeMenuItems READ nameCodeMenuItems CONSTANT)
    Q_PROPERTY(QStringList typeMenuItems READ typeMenuItems CONSTANT)
    Q_PROPERTY(QStringList operationMenuItems READ operationMenuItems CONSTANT)
    Q_PROPERTY(SelectedMenuController *nameCodeMenu READ nameCodeMenu CONSTANT)
    Q_PROPERTY(SelectedMenuController *typeMenu READ typeMenu CONSTANT)
    Q_PROPERTY(SelectedMenuController *operationMenu READ operationMenu CONSTANT)
    // The paging of the list; the list view hands in the one it draws, which outlives neither.
    Q_PROPERTY(JRefresherControlHelp *refreshHelp READ refreshHelp WRITE setRefreshHelp NOTIFY refreshHelpChanged)
    // Column titles and each record's twelve texts, in column order.
    Q_PROPERTY(QStringList columnTitles READ columnTitles CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY listChanged)
    Q_PROPERTY(int recordTotal READ recordTotal NOTIFY listChanged)
public:
    static constexpr const char *typeName = "VouchesVerifyDetailLogic";
    static constexpr int searchPauseMs = 1000;
    static void registerType();
    static VouchesVerifyDetailLogic *to();

    explicit VouchesVerifyDetailLogic(QObject *parent = nullptr);

    int tabIndex() const { return int(_tabType); }
    QStringList tabKeys() const;
    VouchersTabType tabType() const { return _tabType; }
    std::optional<VouchersNameCodeType> nameCodeType() const { return _nameCodeType; }
    std::optional<VouchersType> vouchersType() const { return _vouchersType; }
    std::optional<VouchersOperationType> operationType() const { return _operationType; }
    QString startTimeStr() const { return _startTimeStr; }
    QString endTimeStr() const { return _endTimeStr; }
    QString searchText() const { return _searchText; }
    void setSearchText(const QString &text);
    QStringList nameCodeMenuItems() const { return _nameCodeMenuItems; }
    QStringList typeMenuItems() const { return _typeMenuItems; }
    QStringList operationMenuItems() const { return _operationMenuItems; }
    SelectedMenuController *nameCodeMenu() { return &_nameCodeMenu; }
    SelectedMenuController *typeMenu() { return &_typeMenu; }
    SelectedMenuController *operationMenu() { return &_operationMenu; }
    // Never null: the view's refresher while one is set and alive, else the built-in one. Call it
    // anew after a suspension instead of keeping the pointer, since the view's refresher can be
    // replaced or destroyed meanwhile.
    JRefresherControlHelp *refreshHelp() { return _viewHelp ? _viewHelp.data() : &_refreshHelp; }
    // Does not take ownership; null switches back to the built-in refresher.
    void setRefreshHelp(JRefresherControlHelp *help);
    QStringList columnTitles() const;
    QVariantList rows() const;
    int recordTotal() const { return int(_recordTotal); }
    // The reference follows later loads: a refresh clears the list behind it, so copy what must
    // outlast one.
    const QList<vouches_verify::Items> &recordList() const { return _recordList; }

    void onInit();
    // With `refresh` true the reply replaces the rows, with false it is appended to them. The
    // callers in this class discard the task, so the outcome is seen through `listChanged`, which
    // is not emitted when the date check fails or the controller is gone.
    QCoro::Task<> fetchVouchesVerifyRecordList(bool refresh, bool showLoading = false);
    // Shows the toast itself when it returns false.
    bool dataValidity() const;
    Q_INVOKABLE void updateStarAndEndTime(const QString &start, const QString &end);
    Q_INVOKABLE void changeVouchersTabType(int tab);
    // Takes the position in `nameCodeMenuItems`, not an enum value: name is at 1 there, while its
    // enumerator is 0.
    Q_INVOKABLE void changeVouchersNameCodeType(int index);
    Q_INVOKABLE void changeVouchersType(int index);
    Q_INVOKABLE void changeVouchersOperationType(int index);
    Q_INVOKABLE void resetCondition();
    QString getVouchesVerifyDateTime() const;
    QString getVouchersNameCodeHint() const;
    static QString getVouchersVerifyCouponTypeDesc(const std::optional<QString> &code);
    static QString getVouchersVerifyOperationTypeDesc(const std::optional<QString> &code);

    // The list's triggers: first shown, pull down, pull up, scrolled to the end, the query key.
    Q_INVOKABLE void listShown();
    Q_INVOKABLE void pullDown();
    Q_INVOKABLE void pullUp();
    // Passes the loading flag, unlike `pullUp`, which makes the same kind of request without it.
    Q_INVOKABLE void reachedEnd();
    Q_INVOKABLE void query();
    // The date box: the date range dialog.
    Q_INVOKABLE void openDateDialog();

Q_SIGNALS:
    void tabTypeChanged();
    void nameCodeTypeChanged();
    void dateChanged();
    void searchTextChanged();
    void typeChanged();
    void operationChanged();
    // Also emitted after a failed request, when the rows are unchanged.
    void listChanged();
    void refreshHelpChanged();

private:
    // Starts the list over with the loading flag set, for a changed filter or the query key.
    void _reload() { static_cast<void>(fetchVouchesVerifyRecordList(true, true)); }
    void _today();
    VouchersTabType _tabType = VouchersTabType::all;
    std::optional<VouchersNameCodeType> _nameCodeType;
    std::optional<VouchersType> _vouchersType;
    std::optional<VouchersOperationType> _operationType;
    QString _startTimeStr;
    QString _endTimeStr;
    QString _searchText;
    QStringList _nameCodeMenuItems;
    QStringList _typeMenuItems;
    QStringList _operationMenuItems;
    SelectedMenuController _nameCodeMenu;
    SelectedMenuController _typeMenu;
    SelectedMenuController _operationMenu;
    JRefresherControlHelp _refreshHelp;
    // A `QPointer`, so it turns null by itself when the view's refresher is destroyed, and
    // `refreshHelp` falls back.
    QPointer<JRefresherControlHelp> _viewHelp;
    QList<vouches_verify::Items> _recordList;
    // Count from the last successful refresh; it can exceed the size of `_recordList`, and that
    // difference makes `reachedEnd` load more.
    qint64 _recordTotal = 0;
    AppTimer _searchWorker;
};
