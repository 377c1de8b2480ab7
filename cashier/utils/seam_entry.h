#pragma once

#include <QList>
#include <QString>

// One entry of a seam (a hook, port, provider or start step) as its struct reports it: its name,
// "<Struct>.<entry>", and whether something is installed in it. Every seam struct lists its entries
// this way, so that the seam manifest (global/seam_manifest.h) can be checked against them.
struct SeamEntry {
    QString name;
    bool set = false;
    bool operator==(const SeamEntry &) const = default;
};
using SeamEntries = QList<SeamEntry>;

#include <functional>

// Whether a seam entry holds something other than its own default: an entry that starts on a
// do-nothing stand-in (a named function, so that it can be recognised) counts as unset while it
// still holds that stand-in.
template <class Signature, class Function>
bool seamSet(const std::function<Signature> &entry, Function *standIn)
{
    if (!entry)
        return false;
    if (Function *const *held = entry.template target<Function *>())
        return *held != standIn;
    return true;
}
