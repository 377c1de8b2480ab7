#pragma once

#include "module/management/management_tab_logic.h"
#include "pub/entity/management/management_region_entity.h"

// The area tab: one line per dining area of the chosen range; its totals are the reply's own.
class ManagementRegionLogic : public ManagementTabLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /managementMain")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY updated)
    Q_PROPERTY(bool showsNotFound READ showsNotFound NOTIFY updated)
public:
    static constexpr const char *typeName = "ManagementRegionLogic";

    explicit ManagementRegionLogic(QObject *parent = nullptr);
    static void registerType();
    // The registered controller; one is registered (with a log line) when none is.
    static ManagementRegionLogic *to();

    const std::optional<ManagementRegionEntity> &statisticsEntity() const { return _statistics; }
    QCoro::Task<> fetchApi() override;
    void setStatistics(std::optional<ManagementRegionEntity> reply);

    QVariantList totals() const override;
    QVariantList rows() const;
    bool showsNotFound() const;

protected:
    void firstRequests() override;

private:
    enum Request { statistics = 1 };
    std::optional<ManagementRegionEntity> _statistics;
};
