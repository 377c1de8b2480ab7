#pragma once

#include "pub/widget/dialog/dialog_kind.h"

#include <QList>
#include <QString>
#include <QStringList>

// The dialogs of the running program, each added once by the wiring of the feature that owns it.
// Adding the same kind again does nothing (a wiring may be installed more than once); adding
// another kind under a name already taken is a fault of the build: it is logged, kept as a
// problem (the start notes it as a failed step, the self-test reports it) and the first kind stays.
class DialogRegistry {
public:
    DialogRegistry() = delete;

    // False when the name was taken by another kind.
    static bool add(const DialogKindBase &kind);
    // The kind of that entry name; nullptr when none was added.
    static const DialogKindBase *find(const QString &name);
    // Every kind added, in the order of adding.
    static QList<const DialogKindBase *> all();
    // The names added twice, one line each.
    static QStringList problems();
};
