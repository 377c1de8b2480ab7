#pragma once

#include "pub/entity/base/record_io.h"

// One translated name of a goods or SKU: the language code and the name in that language.
struct MultiLanguageList {
    std::optional<QString> language;
    std::optional<QString> value;
    CASHIER_RECORD(MultiLanguageList)
};
