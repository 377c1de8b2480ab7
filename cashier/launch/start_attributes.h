#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

// Application attributes that only take effect when set before the QGuiApplication exists. The
// first stage (main) and the test runner set them before they make theirs; the rest of the program
// is loaded after that, so it can only check them. Qt Core only: the first stage links Qt's GUI
// alone, and every test program reaches this header.
namespace StartAttributes {

// Whether Qt Quick draws with its software scene graph (chosen by the environment, as on a
// register without a working OpenGL driver): then no window has an OpenGL context, and Qt
// WebEngine composites its pages in software.
inline bool softwareSceneGraph()
{
    for (const char *name : {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE"}) {
        const QString value = qEnvironmentVariable(name).trimmed().toLower();
        if (value == QLatin1String("software") || value == QLatin1String("softwarecontext"))
            return true;
    }
    return false;
}

// Qt WebEngine shares its OpenGL context with the windows of Qt Quick; loaded as part of the
// program's library (after the application exists) it can no longer ask for that itself. With
// the software scene graph there is nothing to share, and the share context the attribute makes
// at start would only cost the start its time (about a tenth of a second on Mesa).
inline void apply()
{
    if (!softwareSceneGraph())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

// The attributes of apply() that this process does not have, by name: none in a process whose
// start called apply().
inline QStringList missing()
{
    QStringList out;
    if (!softwareSceneGraph() && !QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        out << QStringLiteral("Qt::AA_ShareOpenGLContexts");
    return out;
}

} // namespace StartAttributes
