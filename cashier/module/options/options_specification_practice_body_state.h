#pragma once

// The rules of the ordinary option body and of the add-on dialog: the SKU choice boxes, the
// practice groups and the add-on cards of one line, or of one set-meal item of it. Every choice is
// written into the session's line at once and handed to the line's cart; confirm only checks the
// required groups and closes.

#include "module/options/options_line_session.h"
#include "pub/entity/goods/goods_spu_entity.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

#include <memory>

class OptionsSpecificationPracticeBodyState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OptionsLineSession *session READ session WRITE setSession NOTIFY changed)
    // The add-on dialog: no variants or practices; its title is the line's or item's name.
    Q_PROPERTY(bool attachOnly READ attachOnly WRITE setAttachOnly NOTIFY changed)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString marketingTag READ marketingTagText NOTIFY changed)
    // label, price, selected, stockLimited, stock, tappable
    Q_PROPERTY(QVariantList skuBoxes READ skuBoxes NOTIFY changed)
    // name, required, multiple, options: [label, price (0 none), selected]
    Q_PROPERTY(QVariantList methodGroups READ methodGroups NOTIFY changed)
    // name, required, options: [name, priceText, count, chosen]
    Q_PROPERTY(QVariantList attachGroups READ attachGroups NOTIFY changed)
public:
    explicit OptionsSpecificationPracticeBodyState(QObject *parent = nullptr);

    OptionsLineSession *session() const { return _session; }
    void setSession(OptionsLineSession *session);
    bool attachOnly() const { return _attachOnly; }
    void setAttachOnly(bool on);

    bool hasDetail() const { return _detail != nullptr; }
    QString name() const;
    QString marketingTagText() const { return _marketingTag.value_or(QString()); }
    QVariantList skuBoxes() const;
    QVariantList methodGroups() const;
    QVariantList attachGroups() const;

    // Taps; each refuses with its toast or writes the choice and hands the line over.
    Q_INVOKABLE void tapSku(int row);
    Q_INVOKABLE void tapMethod(int group, int option);
    Q_INVOKABLE void attachPlus(int group, int option);
    Q_INVOKABLE void attachMinus(int group, int option);
    // Checks the required groups and closes the dialog; false when it stayed open.
    Q_INVOKABLE bool confirm();

    // The groups a set-meal item is offered, from the set meal's detail: a fixed item's, else the
    // optional group's row of that SKU (first row with groups of that kind). None when absent.
    static std::optional<QList<SpuMethod>> getFixed(const GoodsSpuEntityDetail *detail, const std::optional<QString> &skuId);
    static std::optional<QList<SpuMethod>> getOptional(const GoodsSpuEntityDetail *detail, const std::optional<QString> &skuId,
                                                       const std::optional<QString> &packageSetId);
    static std::optional<QList<SpuAttachList>> getFixedAttach(const GoodsSpuEntityDetail *detail,
                                                              const std::optional<QString> &skuId);
    static std::optional<QList<SpuAttachList>> getOptionalAttach(const GoodsSpuEntityDetail *detail,
                                                                 const std::optional<QString> &skuId,
                                                                 const std::optional<QString> &packageSetId);
    // Position of the first chosen add-on of the option's SKU; -1 when none.
    static int isSelect(const std::optional<QList<AttachInfo>> &chosen, const AttachVos &option);
    // Exactly one chosen add-on belongs to the group (entries counted, not their num).
    static bool isAttachCancellation(const std::optional<QList<AttachInfo>> &chosen, const SpuAttachList &group);

Q_SIGNALS:
    void changed();

private:
    void _init();
    const QList<SpuMethod> *_methodGroupList() const;
    const QList<SpuAttachList> *_attachGroupList() const;
    // The add-on group at `groupIndex` when it has an option at `optionIndex`.
    const SpuAttachList *_attachGroupAt(int groupIndex, int optionIndex) const;
    std::optional<QList<MethodInfo>> &_chosenMethods();
    std::optional<QList<AttachInfo>> &_chosenAttaches();
    const std::optional<QList<AttachInfo>> &_chosenAttachesConst() const;
    const std::optional<QList<MethodInfo>> &_chosenMethodsConst() const;
    void _setSpuMethod(std::optional<QList<MethodInfo>> list);
    void _setSpuAttachList(std::optional<QList<AttachInfo>> list);
    bool _isSetMealDetail() const;

    QPointer<OptionsLineSession> _session;
    bool _attachOnly = false;
    std::shared_ptr<const GoodsSpuEntityDetail> _detail;
    std::optional<QString> _marketingTag;
    // Item mode: the groups the set meal offers the item.
    std::optional<QList<SpuMethod>> _subMethodGroups;
    std::optional<QList<SpuAttachList>> _subAttachGroups;
    // The chosen lists of an item whose index lies past the line's items (never handed over).
    std::optional<QList<MethodInfo>> _strayMethods;
    std::optional<QList<AttachInfo>> _strayAttaches;
};
