#include "pub/widget/dialog/file_dialog_service.h"

#include "intl/messages.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTranslator>

namespace {
std::shared_ptr<FileDialogService> &installed()
{
    static std::shared_ptr<FileDialogService> service;
    return service;
}

const QString seamName = QStringLiteral("FileDialogService.service");

// The main window: the window with the focus when it is a Qt Quick one, else the first visible one.
QQuickWindow *mainWindow()
{
    if (auto *focused = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow()))
        return focused;
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (auto *quick = qobject_cast<QQuickWindow *>(window); quick && quick->isVisible())
            return quick;
    return nullptr;
}

QQmlEngine *engineOf(QQuickWindow *window)
{
    if (QQmlEngine *engine = qmlEngine(window))
        return engine;
    const QList<QQuickItem *> items = window->contentItem()->childItems();
    for (QQuickItem *item : items)
        if (QQmlEngine *engine = qmlEngine(item))
            return engine;
    return nullptr;
}

// The texts of Qt's file dialog (QtQuick.Dialogs, its non-native form): its two labels, written
// with qsTr under the context of its QML file, and its standard buttons, named by the platform
// theme. Its accept button is "Open" in every mode; a save dialog's reads "save".
class FileDialogTexts final : public QTranslator {
public:
    bool saving = false;

    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "FileDialog") == 0) {
            if (qstrcmp(sourceText, "File name") == 0)
                return Messages::text("file_dialog_file_name");
            if (qstrcmp(sourceText, "Filter") == 0)
                return Messages::text("file_dialog_filter");
        } else if (qstrcmp(context, "QPlatformTheme") == 0) {
            if (qstrcmp(sourceText, "Open") == 0)
                return Messages::text(saving ? "save" : "file_dialog_open");
            if (qstrcmp(sourceText, "Cancel") == 0)
                return Messages::text("cancel");
        }
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// FileDialog.fileMode
constexpr int openFileMode = 0;
constexpr int saveFileMode = 2;
} // namespace

FileDialogService *FileDialogService::service() { return installed().get(); }

void FileDialogService::setService(std::shared_ptr<FileDialogService> service) { installed() = std::move(service); }

QCoro::Task<std::optional<QString>> FileDialogService::save(QString title, QString proposedName, QStringList nameFilters)
{
    const std::shared_ptr<FileDialogService> current = installed();
    if (!current) {
        UnsetSeamLog::once(seamName);
        co_return std::nullopt;
    }
    co_return co_await current->saveFile(std::move(title), std::move(proposedName), std::move(nameFilters));
}

QCoro::Task<std::optional<QString>> FileDialogService::open(QString title, QStringList nameFilters)
{
    const std::shared_ptr<FileDialogService> current = installed();
    if (!current) {
        UnsetSeamLog::once(seamName);
        co_return std::nullopt;
    }
    co_return co_await current->openFile(std::move(title), std::move(nameFilters));
}

SeamEntries FileDialogService::seamEntries() { return {{seamName, bool(installed())}}; }

QStringList FileDialogService::normalisedFilters(const QStringList &nameFilters)
{
    static const QRegularExpression bare(QStringLiteral("^\\.?([A-Za-z0-9]+)$"));
    QStringList out;
    for (const QString &filter : nameFilters) {
        const QRegularExpressionMatch match = bare.match(filter.trimmed());
        out << (match.hasMatch() ? QStringLiteral("*.") + match.captured(1) : filter);
    }
    return out;
}

QuickFileDialogService::QuickFileDialogService(QString startFolder)
    : _startFolder(std::move(startFolder))
    , _texts(std::make_unique<FileDialogTexts>())
{
    QCoreApplication::installTranslator(_texts.get());
}

QuickFileDialogService::~QuickFileDialogService()
{
    if (_dialog)
        _dialog->deleteLater();
    // The program's service lives until the process ends, past the application object.
    if (QCoreApplication::instance())
        QCoreApplication::removeTranslator(_texts.get());
}

QCoro::Task<std::optional<QString>> QuickFileDialogService::saveFile(QString title, QString proposedName,
                                                                     QStringList nameFilters)
{
    co_return co_await ask(true, std::move(title), std::move(proposedName), std::move(nameFilters));
}

QCoro::Task<std::optional<QString>> QuickFileDialogService::openFile(QString title, QStringList nameFilters)
{
    co_return co_await ask(false, std::move(title), QString(), std::move(nameFilters));
}

QCoro::Task<std::optional<QString>> QuickFileDialogService::ask(bool save, QString title, QString proposedName,
                                                                QStringList nameFilters)
{
    // One dialog at a time: a second request while one is open gets no file.
    if (_busy)
        co_return std::nullopt;
    QQuickWindow *window = mainWindow();
    QQmlEngine *engine = window ? engineOf(window) : nullptr;
    if (!engine) {
        LogWork::writeLog(QStringLiteral("文件对话框: 没有主窗口"), LogErrorType::exceptionError);
        co_return std::nullopt;
    }
    _busy = true;
    QString folder = _startFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    // Qt's dialog opened in a folder that does not exist hands back no file (a fresh user has no
    // documents folder yet): the folder is made first, or the dialog opens in the home folder.
    if (!QDir().mkpath(folder))
        folder = QDir::homePath();

    QQmlComponent component(engine);
    component.setData("import QtQuick\nimport QtQuick.Dialogs\nFileDialog {}\n", QUrl());
    QVariantMap properties{{QStringLiteral("title"), title},
                           {QStringLiteral("fileMode"), save ? saveFileMode : openFileMode},
                           {QStringLiteral("nameFilters"), normalisedFilters(nameFilters)},
                           {QStringLiteral("currentFolder"), QUrl::fromLocalFile(folder)},

                           {QStringLiteral("parentWindow"), QVariant::fromValue<QObject *>(window)}};
    // The proposed name is only a name: it never leads out of the folder.
    const QString name = QFileInfo(proposedName).fileName();
    if (save && !name.isEmpty())
        properties.insert(QStringLiteral("selectedFile"), QUrl::fromLocalFile(QDir(folder).filePath(name)));
    QObject *dialog = component.createWithInitialProperties(properties);
    if (!dialog) {
        LogWork::writeLog(QStringLiteral("文件对话框: ") + component.errorString(), LogErrorType::exceptionError);
        _busy = false;
        co_return std::nullopt;
    }
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    dialog->setParent(window->contentItem());
    _dialog = dialog;

    FileDialogWait wait;
    QObject::connect(dialog, SIGNAL(accepted()), &wait, SLOT(onAccepted()));
    QObject::connect(dialog, SIGNAL(rejected()), &wait, SLOT(onRejected()));
    QObject::connect(dialog, &QObject::destroyed, &wait, &FileDialogWait::onRejected);
    // Qt's dialog names its buttons when it opens: "Open" on a save dialog too.
    static_cast<FileDialogTexts *>(_texts.get())->saving = save;
    QMetaObject::invokeMethod(dialog, "open");
    const bool accepted = co_await qCoro(&wait, &FileDialogWait::finished);

    std::optional<QString> answer;
    if (accepted && _dialog) {
        const QUrl chosen = _dialog->property("selectedFile").toUrl();
        // A name the cashier typed comes back as a bare path, without the "file" scheme: it is
        // the same local file.
        const QString path = chosen.isLocalFile() ? chosen.toLocalFile()
                             : chosen.scheme().isEmpty() && QDir::isAbsolutePath(chosen.path()) ? chosen.path()
                                                                                                  : QString();
        if (!path.isEmpty())
            answer = path;
        else
            LogWork::writeLog(QStringLiteral("文件对话框: 不是本地文件"), LogErrorType::exceptionError);
    }
    if (_dialog)
        _dialog->deleteLater();
    _dialog = nullptr;
    _busy = false;
    co_return answer;
}

#include "moc_file_dialog_service.cpp"
