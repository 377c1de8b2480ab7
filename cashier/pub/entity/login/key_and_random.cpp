#include "pub/entity/login/key_and_random.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(KeyAndRandom)
{
    static const entity::RecordMeta m = entity::RecordMeta("KeyAndRandom", entity::Style::handWritten, {
        CASHIER_FIELD(publicKey),
        CASHIER_FIELD(randomId),
        CASHIER_FIELD(randomNum).secret(),
    }).withTextForm({{"_publicKey", "publicKey"}, {"_randomId", "randomId"}, {"_randomNum", "randomNum"}});
    return m;
}
CASHIER_FACTORY_ROW(KeyAndRandom);
