#pragma once

#include "pub/entity/base/record_io.h"

// The key reply that a password or code is encrypted with before it is sent.
struct KeyAndRandom {
    std::optional<QString> publicKey; // Base64 of the DER subject public key info
    std::optional<QString> randomId;
    std::optional<QString> randomNum; // one-time text appended before encryption
    CASHIER_RECORD(KeyAndRandom)
};
