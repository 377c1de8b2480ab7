#pragma once

// The rules of the remark dialog: two tabs (the selected line's remark and the whole order's),
// a text of at most 50 characters, the shop's presets ticked in and out of it as comma-ended
// parts, confirm behind the tab's staff permission, and new presets added on the server.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

class OptionsRemarkState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lineRemark READ lineRemark WRITE setLineRemark NOTIFY changed)
    Q_PROPERTY(QString wholeOrderRemark READ wholeOrderRemark WRITE setWholeOrderRemark NOTIFY changed)
    Q_PROPERTY(bool wholeOnly READ wholeOnly WRITE setWholeOnly NOTIFY changed)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY changed)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QString counterText READ counterText NOTIFY changed)
    // text, chosen
    Q_PROPERTY(QVariantList presets READ presets NOTIFY changed)
public:
    static constexpr const char *tag = "OptionsRemark";
    static constexpr int maxLength = 50;
    static constexpr const char *lineRemarkType = "SRT2022030700000004";
    static constexpr const char *wholeRemarkType = "SRT2022030700000001";

    explicit OptionsRemarkState(QObject *parent = nullptr);

    QString lineRemark() const { return _lineRemark; }
    void setLineRemark(const QString &text);
    QString wholeOrderRemark() const { return _wholeOrderRemark; }
    void setWholeOrderRemark(const QString &text);
    bool wholeOnly() const { return _wholeOnly; }
    void setWholeOnly(bool on);
    int tabIndex() const { return _tabIndex; }
    // A tab starts again from the remark the dialog was opened with.
    void setTabIndex(int index);
    QString text() const { return _text; }
    // Cut to its first 50 characters.
    void setText(const QString &text);
    QString counterText() const;
    QVariantList presets() const;

    Q_INVOKABLE void tapPreset(int index);
    // The text after a tap on preset `p` of text `t`.
    static QString toggled(const QString &t, const QString &p);

    Q_INVOKABLE void confirm() { confirmTask(); }
    // Through the tab's permission gate, then closes the dialog with {"remark", "index"}.
    QCoro::Task<bool> confirmTask();
    Q_INVOKABLE void addPreset() { addPresetTask(); }
    // Asks for a text, adds it to the shop's presets of the tab and reloads them.
    QCoro::Task<> addPresetTask();

Q_SIGNALS:
    void changed();

private:
    QString _lineRemark;
    QString _wholeOrderRemark;
    bool _wholeOnly = false;
    bool _tabSet = false;
    int _tabIndex = 0;
    QString _text;
};
