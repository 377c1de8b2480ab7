#pragma once

// The field group of a named amount row (AmountRow): "amt", then "name". Only the .cpp files of the
// amount-row records include this.

#include "pub/entity/base/record_meta.h"

CASHIER_FIELD_GROUP(amountRowFields)
{
    return {CASHIER_FIELD(amt), CASHIER_FIELD(name)};
}
