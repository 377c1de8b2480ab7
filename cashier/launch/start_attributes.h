#pragma once

#include <QCoreApplication>
#include <QStringList>

// Application attributes that only take effect when set before the QGuiApplication exists. The
// first stage (main) and the test runner set them before they make theirs; the rest of the program
// is loaded after that, so it can only check them. Qt Core only: the first stage links Qt's GUI
// alone, and every test program reaches this header.
namespace StartAttributes {

// Qt WebEngine shares its OpenGL context with the windows of Qt Quick; loaded as part of the
// program's library (after the application exists) it can no longer ask for that itself.
inline void apply() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

// The attributes of apply() that this process does not have, by name: none in a process whose
// start called apply().
inline QStringList missing()
{
    QStringList out;
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        out << QStringLiteral("Qt::AA_ShareOpenGLContexts");
    return out;
}

} // namespace StartAttributes
