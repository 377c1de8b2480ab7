#pragma once

#include "utils/seam_entry.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QTranslator;

// Where the back-office screens ask the cashier for a file to write (an export) or to read (an
// import). Each answer is a local file path, or none when the cashier cancelled. A name filter is
// a text such as "Excel (*.xlsx)"; a bare extension ("xlsx") stands for "*.xlsx".
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual QCoro::Task<std::optional<QString>> saveFile(QString title, QString proposedName,
                                                         QStringList nameFilters) = 0;
    virtual QCoro::Task<std::optional<QString>> openFile(QString title, QStringList nameFilters) = 0;

    // The installed service; unset, every request answers none (and the seam's absence is logged
    // once).
    static FileDialogService *service();
    static void setService(std::shared_ptr<FileDialogService> service);
    static QCoro::Task<std::optional<QString>> save(QString title, QString proposedName, QStringList nameFilters);
    static QCoro::Task<std::optional<QString>> open(QString title, QStringList nameFilters);
    static SeamEntries seamEntries();

    // "xlsx" -> "*.xlsx"; a filter text with a pattern stays as it is.
    static QStringList normalisedFilters(const QStringList &nameFilters);
};

// Turns a dialog's accepted() or rejected(), or its end, into one answer.
class FileDialogWait : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void finished(bool accepted);
public Q_SLOTS:
    void onAccepted() { Q_EMIT finished(true); }
    void onRejected() { Q_EMIT finished(false); }
};

// The program's form: a Qt Quick Dialogs FileDialog on the main window, in the interface's language
// (its buttons "save" or "file_dialog_open" and "cancel"). While its dialog is open a further
// request answers none at once; answers are local paths, never URLs.
class QuickFileDialogService final : public FileDialogService {
public:
    // `startFolder` is where the dialog opens; empty: the user's documents folder.
    explicit QuickFileDialogService(QString startFolder = QString());
    ~QuickFileDialogService() override;

    QCoro::Task<std::optional<QString>> saveFile(QString title, QString proposedName, QStringList nameFilters) override;
    QCoro::Task<std::optional<QString>> openFile(QString title, QStringList nameFilters) override;

    // The open dialog object, for tests; nullptr when none is open.
    QObject *openDialog() const { return _dialog; }

private:
    QCoro::Task<std::optional<QString>> ask(bool save, QString title, QString proposedName, QStringList nameFilters);

    QString _startFolder;
    // Qt's dialog writes its own labels through Qt's translation look-up; this one answers them
    // from the program's tables while the service exists.
    std::unique_ptr<QTranslator> _texts;
    QPointer<QObject> _dialog;
    bool _busy = false;
};
