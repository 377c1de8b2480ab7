/*
 * Creates the one notifier on first use and keeps it until the process ends.
 */
#include "pub/printer/print_complete_notifier.h"

PrintCompleteNotifier &PrintCompleteNotifier::instance()
{
    static PrintCompleteNotifier *notifier = new PrintCompleteNotifier;
    return *notifier;
}

#include "moc_print_complete_notifier.cpp"
