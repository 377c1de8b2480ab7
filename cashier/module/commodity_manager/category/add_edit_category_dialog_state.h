#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QCoro/QCoroTask>

// The classification editor's saving: adds a classification, or renames the one it was opened
// for, and tells the goods page and the goods browser. Made afresh with every opening.
class AddEditCategoryDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The classification being renamed; empty when one is added.
    Q_PROPERTY(QString groupId MEMBER _groupId NOTIFY groupIdChanged)
    // Whether the save waits for the server ("save" is disabled meanwhile).
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
public:
    explicit AddEditCategoryDialogState(QObject *parent = nullptr);

    bool saving() const { return _saving; }
    // "save" with the field's text. An empty text (blanks count as a name) is refused with a toast
    // and the dialog stays; otherwise finished() follows the server's answer.
    Q_INVOKABLE void save(const QString &name);
    QCoro::Task<> saveTask(QString name);

Q_SIGNALS:
    void groupIdChanged();
    void savingChanged();
    void finished();

private:
    QString _groupId;
    bool _saving = false;
};
