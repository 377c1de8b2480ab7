/*
 * Builds the one shared PrintTaskStore on first call; later calls reuse it.
 */
#include "net/local/print_task_store.h"

PrintTaskStore *PrintTaskStore::_ins = nullptr;

PrintTaskStore &PrintTaskStore::instance()
{
    if (!_ins)
        _ins = new PrintTaskStore();
    return *_ins;
}
