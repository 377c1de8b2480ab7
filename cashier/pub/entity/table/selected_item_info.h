#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// One selectable option of a stall: a print area (`areaId` empty for the "all" entry) or an order
// source (`areaId` its code).
struct SelectedItemInfo {
    std::optional<QString> areaId;
    std::optional<QString> name;
    std::optional<bool> selected;

    // A new option with the same three values (the option dialog edits copies).
    SelectedItemInfo clone() const
    {
        SelectedItemInfo copy;
        copy.areaId = areaId;
        copy.name = name;
        copy.selected = selected;
        return copy;
    }

    CASHIER_RECORD(SelectedItemInfo)
};
