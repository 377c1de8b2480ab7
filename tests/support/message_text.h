#pragma once

#include "intl/messages.h"

#include <QString>

namespace test_text {
// The program's text of `key` in the current language, as the views show it.
inline QString t(const char *key) { return Messages::text(key); }
} // namespace test_text
