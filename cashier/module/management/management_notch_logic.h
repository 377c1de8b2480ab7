#pragma once

#include "module/management/management_list_cells.h"
#include "module/management/management_tab_logic.h"
#include "pub/entity/management/management_notch_entity.h"
#include "pub/widget/text_editing_controller.h"

#include <QPointer>

// The stall tab: one block per stall of the chosen range with the stall's goods, the totals over
// the stalls listed, and a search by stall name applied when the next reply comes.
class ManagementNotchLogic : public ManagementTabLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /managementMain")
    // The search field's text; made when the tab starts, gone after onClose.
    Q_PROPERTY(TextEditingController *notchController READ notchController NOTIFY updated)
    // [{cells: [texts], goods: [[texts]]}], one block per stall listed.
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY updated)
    Q_PROPERTY(bool showsNotFound READ showsNotFound NOTIFY updated)
public:
    static constexpr const char *typeName = "ManagementNotchLogic";

    explicit ManagementNotchLogic(QObject *parent = nullptr);
    ~ManagementNotchLogic() override;
    static void registerType();
    // The registered controller, or null: this one is only looked up.
    static ManagementNotchLogic *to();

    TextEditingController *notchController() const { return _notchController; }
    const std::optional<ManagementNotchEntity> &statisticsEntity() const { return _statistics; }
    const QList<ManagementNotchEntity::Rows> &searchRows() const { return _searchRows; }
    std::optional<qint64> incomeTotal() const { return _incomeTotal.sum(); }
    const QuantitySum &saleNumTotal() const { return _saleNumTotal; }
    const QuantitySum &refundNumTotal() const { return _refundNumTotal; }

    QCoro::Task<> fetchApi() override;
    // The query button puts the on-screen keyboard away first.
    void query() override;
    // Keeps the stalls whose name holds the search text (case counts) and sums them.
    void search();
    // Makes the search field's text when there is none (the tab's start does).
    void createSearchField();
    // The page is closing: the search field's text goes.
    Q_INVOKABLE void onClose();

    // Applying a reply (also what the tests hand in).
    void setStatistics(std::optional<ManagementNotchEntity> reply);

    QVariantList totals() const override;
    QVariantList blocks() const;
    bool showsNotFound() const;

protected:
    void firstRequests() override;

private:
    enum Request { statistics = 1 };
    QString searchText() const;
    void resetTotals();
    void addToTotals(const ManagementNotchEntity::Rows &stall);

    QPointer<TextEditingController> _notchController;
    std::optional<ManagementNotchEntity> _statistics;
    QList<ManagementNotchEntity::Rows> _searchRows;
    // The text the last search ran with: the list follows it, not the field being typed in.
    QString _searchedText;
    WholeSum _incomeTotal; // in fen
    QuantitySum _saleNumTotal;
    QuantitySum _refundNumTotal;
};
