// What the screen tests' children would each do again the same way, done once before the runner
// forks them.
#include "before_forking.h"

#include "pub/widget/virtual_keyboard/pinyin_service.h"

// A start of the services reads the keyboard's dictionary: a few hundredths of a second of
// parsing under the sanitizers in every case that starts them.
CASHIER_DO_BEFORE_FORKING(PinyinDictionary, &PinyinService::parseBuiltInAssetAhead);
