#pragma once

#include "module/management/management_list_cells.h"
#include "module/management/management_tab_logic.h"
#include "pub/entity/management/management_list_area_for_statistics_entity.h"
#include "pub/entity/management/management_table_entity.h"
#include "pub/widget/selected_menu_controller.h"

#include <QPointer>
#include <QStringList>

// The table tab: one line per table of the chosen range, for all areas or the one chosen in the
// area drop-down, narrowed by a table-name search (any case) applied when the next reply comes;
// totals from the reply, or over the matches of a search, with the income per guest.
class ManagementTableLogic : public ManagementTabLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /managementMain")
    Q_PROPERTY(QStringList listAreaArray READ listAreaArray NOTIFY updated)
    Q_PROPERTY(SelectedMenuController *statusController READ statusController NOTIFY updated)
    Q_PROPERTY(QString queryCodeName READ queryCodeName WRITE setQueryCodeName NOTIFY updated)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY updated)
    Q_PROPERTY(bool showsNotFound READ showsNotFound NOTIFY updated)
public:
    static constexpr const char *typeName = "ManagementTableLogic";

    explicit ManagementTableLogic(QObject *parent = nullptr);
    static void registerType();
    // The registered controller; one is registered (with a log line) when none is.
    static ManagementTableLogic *to();

    const std::optional<ManagementTableEntity> &statisticsEntity() const { return _statistics; }
    const std::optional<ManagementListAreaForStatisticsEntity> &areaListEntity() const { return _areaList; }
    QStringList listAreaArray() const { return _listAreaArray; }
    QStringList areaIdList() const { return _areaIdList; }
    SelectedMenuController *statusController() const { return _statusController; }
    QString queryCodeName() const { return _queryCodeName; }
    // The search field writes every change here; nothing is asked until the next query.
    void setQueryCodeName(const QString &text);
    const QList<ManagementTableEntity::TableStatisticsList> &searchRows() const { return _searchRows; }
    std::optional<qint64> incomeTotal() const { return _incomeTotal.sum(); }
    std::optional<qint64> turnoverTotal() const { return _turnoverTotal.sum(); }
    std::optional<qint64> discountTotal() const { return _discountTotal.sum(); }
    std::optional<qint64> refundTotal() const { return _refundTotal.sum(); }
    std::optional<qint64> orderCountTotal() const { return _orderCountTotal.sum(); }
    std::optional<qint64> guestTotal() const { return _guestTotal.sum(); }
    std::optional<double> guestAverage() const { return _guestAverage; }

    QCoro::Task<> fetchApi() override;
    QCoro::Task<> initData();
    // The area drop-down's entry at `position`: 0 is every area. Queries at once.
    Q_INVOKABLE void chooseArea(int position);
    QCoro::Task<> chooseAreaTask(int position);
    // Keeps the tables whose name holds the search text, whatever the case, and sums them.
    void search();

    // Applying each reply (also what the tests hand in).
    void setStatistics(std::optional<ManagementTableEntity> reply);
    void setAreaList(std::optional<ManagementListAreaForStatisticsEntity> reply);

    QVariantList totals() const override;
    QVariantList rows() const;
    bool showsNotFound() const;

protected:
    void firstRequests() override;

private:
    enum Request { statistics = 1, areas };
    void resetTotals();
    void updateAverage();

    std::optional<ManagementTableEntity> _statistics;
    std::optional<ManagementListAreaForStatisticsEntity> _areaList;
    QStringList _listAreaArray;
    QStringList _areaIdList;
    QPointer<SelectedMenuController> _statusController;
    QString _queryCodeName;
    QList<ManagementTableEntity::TableStatisticsList> _searchRows;
    // The text the last search ran with: the list follows it, not the field being typed in.
    QString _searchedText;
    // Amounts in fen and counts, each none once a row's text is no whole number.
    WholeSum _incomeTotal;
    WholeSum _turnoverTotal;
    WholeSum _discountTotal;
    WholeSum _refundTotal;
    WholeSum _orderCountTotal;
    WholeSum _guestTotal;
    // In fen; none where the income or the guests are no figure.
    std::optional<double> _guestAverage = 0;
};
