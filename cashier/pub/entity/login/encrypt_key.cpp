#include "pub/entity/login/encrypt_key.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(EncryptKey)
{
    static const entity::RecordMeta m = entity::RecordMeta("EncryptKey", entity::Style::handWritten, {
        CASHIER_FIELD(algorithm).required(),
        CASHIER_FIELD(encryptKey).required().secret(),
    }).withTextForm({{"_algorithm", "algorithm"}, {"_encryptKey", "encryptKey"}});
    return m;
}
CASHIER_FACTORY_ROW(EncryptKey);
