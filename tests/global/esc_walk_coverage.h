// What the real-window Esc walks cover: every route and every dialog kind the features add is
// either walked by a case ("Fixture.case": tapped into and left by one Esc) or listed with the
// reason it is not. A case fails when an entry listed for it was not walked; the coverage case
// fails on a route or kind in neither list.
#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace esc_on_the_window_test {

struct WalkedBy {
    const char *entry; // a route ("/x") or a dialog kind's name
    const char *walkedBy;
};
struct NotWalked {
    const char *entry;
    const char *why;
};
const QList<WalkedBy> &walkedOnTheWindow();
const QList<NotWalked> &notWalkedOnTheWindow();

// Fails the running case for each entry listed for it that its walks did not leave by one Esc;
// `walked` holds the route names and the dialog views' URLs its walks left.
void expectWalkedAsListed(const QSet<QString> &walked);

} // namespace esc_on_the_window_test
