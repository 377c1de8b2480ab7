#pragma once

#include "module/staff_permission/model/staff_permission_type.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// What a tile of the More page does once its gate (if any) granted.
enum class MoreTileAction {
    route,        // push `route` with `arguments`
    tableHome,    // a mixed shop's home screen becomes the table screen
    fastFoodHome, // a mixed shop's home screen becomes the fast-food screen
    backOffice,   // the web back office in the browser
    callNumber,   // the call-number screens, unless the shop switched calling off
};

struct MoreTile {
    QString titleKey;
    QString icon; // asset path; for the back office the backdrop
    QString logo; // the back office's word logo (a per-language picture), empty otherwise
    std::optional<StaffPermissionType> gate;
    MoreTileAction action = MoreTileAction::route;
    QString route;
    QVariantMap arguments;
};

// What decides which tiles the page shows. `current()` reads the edition, the shop and the session.
struct MoreTileConditions {
    bool ombrix = false;
    bool pelkan = false;
    bool mixedShop = false;
    bool handoverShift = false;
    bool earnestMoney = false;
    static MoreTileConditions current();
};

namespace MoreTiles {
// The tiles in their order on the page, under these conditions.
QList<MoreTile> build(const MoreTileConditions &conditions);
// Tiles a row of the grid.
inline constexpr int perRow = 7;
} // namespace MoreTiles
