#pragma once

#include <QString>
#include <QStringList>

class LaunchSplash;
class QGuiApplication;
class QWindow;

// The program's first stage. The executable links Qt's GUI alone (and the X client library, for the
// splash's background): it draws the splash page, and only after that first frame loads the rest
// of the program (libcashier_app.so beside it, with its libraries) and hands over; the main window
// hides the splash once it has drawn its own.
namespace Launcher {

// The rest of the program: runs the process from here on and returns its exit code. `splash` is
// the first stage's window, or null when none was drawn.
using AppEntry = int (*)(QGuiApplication *app, QWindow *splash);
inline constexpr const char *appLibraryName = "libcashier_app.so";
inline constexpr const char *appEntryName = "cashier_app_run";

// The splash page's text in the language the program starts in: the language stored in the
// settings file `preferencesFile`, or 简体中文 when none is stored (the program stores it then).
QString splashText(const QString &preferencesFile);
// The text of "startPage" in a language: the table of the language and country, else the last
// table of the language, else en_US (the look-up chain of the program's tables).
QString splashTextOf(const QString &languageCode, const QString &countryCode);
// No splash for a customer-screen process, nor while a main window of the user runs on
// `instanceKey` (the rest of the program asks that one to the front and ends).
bool drawsSplash(const QStringList &entries, const QString &instanceKey);
// Whether a main window's local server listens on `instanceKey` (a plain socket connect: the first
// stage does without Qt's network library, which the rest of the program loads beside the splash).
bool instanceListens(const QString &instanceKey);
// The splash window (not shown yet), maximised on the screen under the pointer like the main window.
LaunchSplash *createSplash(const QString &text);

// Qt's platforms hold a window's update request for a few milliseconds before its frame
// (QT_QPA_UPDATE_IDLE_TIME, 5 ms by default), to gather the changes of several events into one
// frame. The program's changes come whole from one event (a page replaced, a list filled): its
// frames follow the change at once, the login page's after the splash page's wait among them. A
// value the environment sets is kept. Called before the application exists.
void applyUpdateTiming();

// The whole first stage; returns the process's exit code.
int run(QGuiApplication &app);

} // namespace Launcher
