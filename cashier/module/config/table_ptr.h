#pragma once

#include "pub/entity/table/table_info.h"

#include <QMetaType>

#include <memory>

// A table as the table screen shares it: one object sits in its area, in the all-areas lists and
// in one status list at once, and the ordering and checkout pages and their dialogs receive the
// same object.
using TablePtr = std::shared_ptr<TableInfo>;
Q_DECLARE_METATYPE(TablePtr)
