#pragma once

#include "utils/seam_entry.h"

#include <QStringList>
#include <vector>

// Every seam the program has (each hook, port and provider entry, and each start step), with its
// state: installed at start by a feature's wiring, installed later by a feature when its screen,
// controller or the root view is made, left on its own built-in default on purpose, or absent on
// this platform (what it would reach does not exist here; the row says why). Feature names are
// those of the feature graph (cmake/CashierLayers.cmake and the wiring files): the lower layers by
// their layer name (core, services, realtime, printer), then intl, kit, selling_core, the side
// features by their folder, the roads (after_payment_home, after_account, advance_payment_home,
// quick_meal) and the shell.
//
// Each seam struct lists its own entries with whether they are set (seamEntries()/entries());
// liveEntries() gathers them all, and problems() compares them with the table both ways: a seam
// the table does not list, a row without such a seam, and an entry whose state is not the listed
// one. tests/global/seam_manifest_test.cpp checks it after the start; the self-test
// (cashier --self-test) checks the installed and absent rows and names the absent ones.
enum class SeamState {
    installed, // set at start by the feature's wiring
    bound,     // set by the feature once its screen, controller or the root view is made
    builtIn,   // left unset on purpose: the seam's own default is the program's behaviour
    absent,    // left unset because what it reaches does not exist on this platform (`reason`)
};

struct SeamRow {
    const char *seam;    // "<Struct>.<entry>", as the struct lists it
    SeamState state;
    const char *feature; // the feature that installs it (or, when absent, whose seam it is)
    const char *what;
    const char *reason = nullptr; // absent rows: why the platform has nothing to install
};

namespace SeamManifest {
const std::vector<SeamRow> &rows();
// Every seam struct's entries, as they stand now.
SeamEntries liveEntries();

enum class Check {
    // Right after AppStart::installServices and the start steps: every row in its listed state
    // (installed rows set; bound, built-in and absent rows unset).
    afterStart,
    // A running program (the self-test, after the root view has loaded): installed rows set and
    // absent rows unset; bound and built-in rows are not looked at.
    running,
};
// What differs between the live entries and the table; empty when they agree.
QStringList problems(const SeamEntries &live, Check check);
QStringList problems(const SeamEntries &live, const std::vector<SeamRow> &table, Check check);
// One line per absent row: "<seam> is absent on this platform: <reason>" (the self-test prints them).
QStringList absentNotes();
QStringList absentNotes(const std::vector<SeamRow> &table);
} // namespace SeamManifest
