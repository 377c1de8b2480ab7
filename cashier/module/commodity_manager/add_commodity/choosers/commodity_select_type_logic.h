#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

class AddCommodityLogic;

// The kinds of the goods editor's list chooser: three single choices (classification, unit,
// packing box) and two multiple ones (kitchen stalls, labels).
enum class CommoditySelectType { groupType, unitType, boxType, aredType, tagType };

// The controller of the goods editor's list chooser: it fetches the shop's list of its kind,
// marks the goods' current choice and hands a choice to the goods editor. A single choice is handed
// on the tap; a multiple one collects its marks until "determine", and hands them in the list's
// order. A list that failed to arrive offers a retry and hands nothing.
//
// Another editor reuses the chooser by deriving from it: it names the kinds it offers, where the
// current choice and the label selection come from, and where a choice goes.
class CommoditySelectTypeLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the chooser")
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY updated)
    Q_PROPERTY(bool multiple READ multiple NOTIFY updated)
    // The list has arrived (the multiple kinds' "determine" waits for it).
    Q_PROPERTY(bool loaded READ loaded NOTIFY updated)
    // The list failed to arrive: the dialog shows a retry.
    Q_PROPERTY(bool failed READ failed NOTIFY updated)
    // {text, marked} per row, in the reply's order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY updated)
public:
    // One row of the list, whatever the kind: its id, its shown text and the name handed on.
    struct Row {
        std::optional<QString> id;
        QString text;
        QString name;
    };

    // Chooses for `editor` (the goods editor that opened the chooser; none for one opened on its own).
    explicit CommoditySelectTypeLogic(AddCommodityLogic *editor = nullptr, QObject *parent = nullptr);
    ~CommoditySelectTypeLogic() override = default;
    // The kind of its name ("groupType", ...); none for another text.
    static std::optional<CommoditySelectType> kindOf(const QString &name);

    CommoditySelectType seclectType = CommoditySelectType::groupType;
    // The goods type the unit field passes (2: weighed).
    std::optional<qint64> spuType;
    QStringList selectedTagIds;
    QStringList selectedStallIds;

    virtual QString titleKey() const;
    bool multiple() const;
    bool loaded() const { return _loaded; }
    bool failed() const { return _failed; }
    QVariantList rows() const;
    const QList<Row> &listRows() const { return _rows; }

    // The selections start as copies of the goods editor's labels and stalls.
    virtual void initData();
    // Fetches the kind's list; not awaited by the dialog.
    QCoro::Task<> fetchApi();
    // A tap on that row: a single kind hands it to the goods editor, a multiple kind toggles it.
    // True when the dialog is to close.
    Q_INVOKABLE bool changeSelected(int index);
    // "determine": the marked rows go to the goods editor, in the list's order.
    Q_INVOKABLE void save();

    // ---- what the dialog calls ----
    // Opening: the kind by its name and the goods type, then the fetch and the selections.
    Q_INVOKABLE void open(const QString &kind, const QVariant &spuType);
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void updated();

protected:
    // The kinds this chooser offers (an other kind opens as a classification chooser).
    virtual bool offers(CommoditySelectType) const { return true; }
    // The editor's current single choice of the kind shown; none when it has none.
    virtual std::optional<QString> currentChoice() const;
    // A single choice of the kind shown, handed to the editor.
    virtual void handChoice(const Row &row);
    // The marked rows of the multiple kind shown, in the list's order.
    virtual void handMarks(const QStringList &ids, const QStringList &names);

private:
    QStringList &selection();
    bool marked(const Row &row) const;
    QCoro::Task<> _fetch();

    QPointer<AddCommodityLogic> _editor;
    QList<Row> _rows;
    bool _loaded = false;
    bool _failed = false;
    bool _fetching = false;
};
