#pragma once

#include "module/management/management_tab_logic.h"
#include "pub/entity/order/order_fee_entity.h"
#include "pub/entity/shift/pay_name_statistics_entity.h"
#include "pub/entity/takeaway/order_statistic_entity.h"

#include <QVariantList>

// The business analysis tab: the overview of the chosen range (totals, income composition, income
// per payment method, the members' recharges and spending, recharges per payment way), its
// spreadsheet and the server's print of it.
class ManagementAnalysisLogic : public ManagementTabLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /managementMain")
    Q_PROPERTY(QVariantList summaryTiles READ summaryTiles NOTIFY updated)
    // Each card's columns; an empty list leaves the card with its header column alone.
    Q_PROPERTY(QVariantList compositionColumns READ compositionColumns NOTIFY updated)
    Q_PROPERTY(QVariantList payNameColumns READ payNameColumns NOTIFY updated)
    Q_PROPERTY(QVariantList memberColumns READ memberColumns NOTIFY updated)
    Q_PROPERTY(QVariantList rechargeColumns READ rechargeColumns NOTIFY updated)
    Q_PROPERTY(int payNamePageIndex READ payNamePageIndex NOTIFY updated)
    Q_PROPERTY(int payNamePageMax READ payNamePageMax NOTIFY updated)
    Q_PROPERTY(int pagingColumnUnits READ pagingColumnUnits CONSTANT)
    Q_PROPERTY(int payNamesShownWithoutPaging READ payNamesShownWithoutPaging CONSTANT)
public:
    static constexpr const char *typeName = "ManagementAnalysisLogic";
    // The width of a card column and of the payment methods' paging column, in design units.
    static constexpr int columnWidth = 135;
    static constexpr int pagingColumnWidth = 60;
    // More payment methods than this show the paging arrows.
    static constexpr int payNamesWithoutPaging = 5;

    explicit ManagementAnalysisLogic(QObject *parent = nullptr);
    static void registerType();
    // The registered controller; one is registered (with a log line) when none is.
    static ManagementAnalysisLogic *to();

    const std::optional<BusinessOverviewEntity> &businessOverviewEntity() const { return _businessOverview; }
    const std::optional<BusinessCompositionEntity> &businessCompositionEntity() const { return _businessComposition; }
    const std::optional<PayNameStatisticsEntity> &payNameStatisticsEntity() const { return _payNameStatistics; }
    const std::optional<PayTypeStatisticsEntity> &payTypeStatisticsEntity() const { return _payTypeStatistics; }
    const std::optional<OrderStatisticEntity> &orderStatisticEntity() const { return _orderStatistic; }
    int payNamePageIndex() const { return _payNamePageIndex; }
    int payNamePageMax() const { return _payNamePageMax; }
    static int pagingColumnUnits() { return pagingColumnWidth; }
    static int payNamesShownWithoutPaging() { return payNamesWithoutPaging; }

    QCoro::Task<> fetchApi() override;
    // The print button: the permission gate, then the server's print of the overview.
    Q_INVOKABLE void printWithPermission();
    QCoro::Task<> printWithPermissionTask();
    QCoro::Task<> statisticsPrint();

    // The payment methods' paging arrows: the scroll position to move to, in design units, or -1
    // when the tap does nothing.
    Q_INVOKABLE int previousPayNamePage();
    Q_INVOKABLE int nextPayNamePage();

    // The recharge rows with the names of the known payment types in the cashier's language.
    static PayTypeStatisticsEntity renamePayTypes(PayTypeStatisticsEntity reply);

    QVariantList totals() const override;
    QVariantList summaryTiles() const;
    QVariantList compositionColumns() const;
    QVariantList payNameColumns() const;
    QVariantList memberColumns() const;
    QVariantList rechargeColumns() const;

    // Applying each reply (also what the tests hand in).
    void setBusinessOverview(std::optional<BusinessOverviewEntity> reply);
    void setPayNameStatistics(std::optional<PayNameStatisticsEntity> reply);

private:
    enum Request { overview = 1, composition, payNames, payTypes, members };
    QCoro::Task<> fetchOverview();
    QCoro::Task<> fetchComposition();
    QCoro::Task<> fetchPayNames();
    QCoro::Task<> fetchPayTypes();
    QCoro::Task<> fetchMembers();
    int payNameRowCount() const;

    std::optional<BusinessOverviewEntity> _businessOverview;
    std::optional<BusinessCompositionEntity> _businessComposition;
    std::optional<PayNameStatisticsEntity> _payNameStatistics;
    std::optional<PayTypeStatisticsEntity> _payTypeStatistics;
    std::optional<OrderStatisticEntity> _orderStatistic;
    int _payNamePageIndex = 0;
    int _payNamePageMax = 0;
};
