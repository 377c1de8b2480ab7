#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class TicketManagerLogic;

// What the template tab draws, read from the controller: the kind list, the element chips, the
// preview rows as they are to be drawn, and the element editor's rows. Every list is rebuilt when
// the controller names a view; the taps go back to the controller.
class TicketManagerView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList kindGroups READ kindGroups NOTIFY kindsChanged)
    Q_PROPERTY(QVariantList contentGroups READ contentGroups NOTIFY contentChanged)
    Q_PROPERTY(QVariantList previewRows READ previewRows NOTIFY previewChanged)
    Q_PROPERTY(QVariantMap editor READ editor NOTIFY editorChanged)
    // The controller's state view logic (loading, loaded, error), for the tab's state view.
    Q_PROPERTY(QObject *stateLogic READ stateLogic CONSTANT)
public:
    explicit TicketManagerView(QObject *parent = nullptr);

    const QVariantList &kindGroups() const { return _kinds; }
    const QVariantList &contentGroups() const { return _content; }
    const QVariantList &previewRows() const { return _preview; }
    const QVariantMap &editor() const { return _editor; }
    QObject *stateLogic() const;

    // The tab first shows: the controller loads.
    Q_INVOKABLE void ready();
    // The error view's retry.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void tapTicket(int group, int ticket);
    Q_INVOKABLE void tapChip(int group, int index);
    Q_INVOKABLE void tapSingleRow(int row);
    Q_INVOKABLE void tapColumnsRow(int row);
    Q_INVOKABLE void chooseFontSize(const QString &code);
    Q_INVOKABLE void chooseTextAlign(const QString &code);
    Q_INVOKABLE void switchBold(bool on);
    Q_INVOKABLE void switchDivideLine(bool on);
    Q_INVOKABLE void addTopSpace();
    Q_INVOKABLE void removeTopSpace();
    Q_INVOKABLE void deleteElement();
    Q_INVOKABLE void editCustomText();
    Q_INVOKABLE void restoreDefault();
    Q_INVOKABLE void cancelEditing();
    Q_INVOKABLE void save();

Q_SIGNALS:
    void kindsChanged();
    void contentChanged();
    void previewChanged();
    void editorChanged();

private:
    void _rebuild(const QStringList &ids);
    void _buildKinds();
    void _buildContent();
    void _buildPreview();
    void _buildEditor();

    QPointer<TicketManagerLogic> _logic;
    QVariantList _kinds;
    QVariantList _content;
    QVariantList _preview;
    QVariantMap _editor;
};

// A Code 128 bar code of `value`, black bars on white across the item.
class TicketBarcode : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
public:
    explicit TicketBarcode(QQuickItem *parent = nullptr);
    const QString &value() const { return _value; }
    void setValue(const QString &value);
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void valueChanged();

private:
    QString _value;
};
