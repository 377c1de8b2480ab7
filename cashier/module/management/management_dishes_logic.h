#pragma once

#include "module/management/management_list_cells.h"
#include "module/management/management_tab_logic.h"
#include "pub/entity/management/management_dishes_entity.h"
#include "pub/entity/management/management_list_area_for_statistics_entity.h"

// The goods sales tab: one line per goods of the chosen range, its seven totals and the server's
// print of the list on this cashier.
class ManagementDishesLogic : public ManagementTabLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /managementMain")
    // The lines as cell texts, in the columns' order; empty with showsNotFound when there is no list.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY updated)
    Q_PROPERTY(bool showsNotFound READ showsNotFound NOTIFY updated)
public:
    static constexpr const char *typeName = "ManagementDishesLogic";

    explicit ManagementDishesLogic(QObject *parent = nullptr);
    static void registerType();
    // The registered controller; one is registered when none is.
    static ManagementDishesLogic *to();

    const std::optional<ManagementDishesEntity> &statisticsEntity() const { return _statistics; }
    std::optional<qint64> incomeTotal() const { return _incomeTotal.sum(); }
    std::optional<qint64> saleAmountTotal() const { return _saleAmountTotal.sum(); }
    std::optional<qint64> refundAmountTotal() const { return _refundAmountTotal.sum(); }
    std::optional<qint64> discountTotal() const { return _discountTotal.sum(); }
    std::optional<qint64> taxTotal() const { return _taxTotal.sum(); }
    const QuantitySum &saleNumTotal() const { return _saleNumTotal; }
    const QuantitySum &refundNumTotal() const { return _refundNumTotal; }

    QCoro::Task<> fetchApi() override;
    // The area list is asked at the start only to redraw when it comes; this tab shows no area.
    QCoro::Task<> initData();
    // The print button: the permission gate, then the server's print of the list.
    Q_INVOKABLE void printWithPermission();
    QCoro::Task<> printWithPermissionTask();
    QCoro::Task<> spuStatisticsPrint();

    // Applying a reply (also what the tests hand in).
    void setStatistics(std::optional<ManagementDishesEntity> reply);

    QVariantList totals() const override;
    QVariantList rows() const;
    bool showsNotFound() const;

protected:
    void firstRequests() override;

private:
    enum Request { statistics = 1, areas };

    std::optional<ManagementDishesEntity> _statistics;
    // Amounts in fen, summed as exactly as the rows show them.
    WholeSum _incomeTotal;
    WholeSum _saleAmountTotal;
    WholeSum _refundAmountTotal;
    WholeSum _discountTotal;
    WholeSum _taxTotal;
    QuantitySum _saleNumTotal;
    QuantitySum _refundNumTotal;
};
