#pragma once

// How the tests open every dialog kind the features add: with sample inputs, on the dialog stage or
// in the program's root view, and which of them one Esc leaves open, and why.

#include <QString>
#include <QVariantMap>

class DialogKindBase;
class QQuickItem;
class QmlHarness;

// Why one Esc leaves a kind's dialog open (it has no way back: a forced choice, a progress
// cover); nullptr when it has one and one Esc closes it.
const char *kindStaysOnEsc(const QString &kind);

// A kind's default inputs made visible: an empty text as "1", a zero number as 1; the rest as the
// defaults have it.
QVariantMap kindSampleInputs(const DialogKindBase &kind);

// Opens the kind with these inputs (and the controller of its default inputs; its answer is not
// awaited); the view built for it, once it is, nullptr when none was.
QQuickItem *openKind(QmlHarness &harness, const DialogKindBase &kind, const QVariantMap &inputs);
