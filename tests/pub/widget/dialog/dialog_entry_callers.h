#pragma once

// The dialogs the program's screens open through the entry table, each with the names of the
// values its callers hand over (every call together) and whether it has a way back; and how one is
// opened with a sample of each of those values, on the dialog stage or in the program's root view.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class QQmlEngine;
class QQuickItem;
class QmlHarness;

struct OpenedEntry {
    const char *name;
    QStringList values;
    // Why one Esc leaves the dialog open: it has no way back (a forced choice, a progress cover).
    // None: it has one (a close mark, a cancel, a tap outside, an Esc of its own), and one Esc
    // closes it.
    const char *staysOnEsc = nullptr;
};

// Each entry a built screen opens, of those no feature's dialog kind has taken over.
std::vector<OpenedEntry> openedEntries();

// Every property a view of the program's module takes (name → declared type, "var" for those of
// the Qt Quick type at the bottom): its own, and those of the module views it is built on.
QHash<QString, QString> entryViewProperties(QQmlEngine &engine, const QString &view);

// A value of a declared type, for the values a caller passes; none for objects, lists and var.
QVariant entryValueSample(const QString &type);

class DialogKindBase;

// Why one Esc leaves a kind's dialog open (it has no way back: a forced choice, a progress
// cover); nullptr when it has one and one Esc closes it.
const char *kindStaysOnEsc(const QString &kind);

// A kind's default inputs made visible: an empty text as "1", a zero number as 1; the rest as the
// defaults have it.
QVariantMap kindSampleInputs(const DialogKindBase &kind);

// Opens the kind with these inputs (and the controller of its default inputs; its answer is not
// awaited); the view built for it, once it is, nullptr when none was.
QQuickItem *openKind(QmlHarness &harness, const DialogKindBase &kind, const QVariantMap &inputs);

// Opens the entry of `row` with a sample of each value its callers hand over (its answer is not
// awaited); the view built for it, once it is, nullptr when none was.
QQuickItem *openWithCallersValues(QmlHarness &harness, const OpenedEntry &row);
