#pragma once

#include "pub/entity/base/record_io.h"

// A key record known to the factory only. Both keys are required.
struct EncryptKey {
    std::optional<QString> algorithm = QStringLiteral("");
    std::optional<QString> encryptKey = QStringLiteral("");
    CASHIER_RECORD(EncryptKey)
};
