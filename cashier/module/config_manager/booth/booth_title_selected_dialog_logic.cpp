/*
 * Keeps a working copy of a titled option list while its dialog is open and turns that copy into
 * the value the dialog closes with. choose() drives a whole round: it fills the registered
 * controller through setData, opens the dialog and decodes the closing value with itemsOf. In
 * between, onItemChange keeps the marks, the "all" option and _selectedCount in step, and
 * determine closes the view with result(). result() writes the map keys that itemsOf reads, so a
 * key changed in one must change in the other.
 */
#include "module/config_manager/booth/booth_title_selected_dialog_logic.h"

#include "intl/messages.h"
#include "module/config_manager/config_manager_dialogs.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QVariantMap>

BoothTitleSelectedDialogLogic::BoothTitleSelectedDialogLogic(QObject *parent)
    : QObject(parent)
{
}

void BoothTitleSelectedDialogLogic::registerType()
{
    ControllerRegistry::registerOnce<BoothTitleSelectedDialogLogic>();
}

bool BoothTitleSelectedDialogLogic::isRegistered()
{
    return ControllerRegistry::instance().contains(QString::fromLatin1(typeName));
}

BoothTitleSelectedDialogLogic *BoothTitleSelectedDialogLogic::to()
{
    registerType();
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(typeName);
    if (!registry.contains(type))
        registry.put(type, QString(), ControllerRegistry::appOwner);
    return qobject_cast<BoothTitleSelectedDialogLogic *>(registry.find(type));
}

bool BoothTitleSelectedDialogLogic::isAllOption(const SelectedItemInfo &item)
{
    // The match is on the translated text, so the item's name must have been made in the language
    // now in use. An item without a name is never the "all" option.
    return item.name && *item.name == Messages::text("quanBu");
}

void BoothTitleSelectedDialogLogic::setData(const QList<SelectedItemInfo> &items, const QString &title)
{
    // The list is a copy: nothing reaches the caller's options before "determine".
    _itemList = items;
    _title = title;
    // Counted afresh on each call: with "all" and A ticked and B unticked the count is 1, because
    // "all" is left out.
    _selectedCount = 0;
    for (const SelectedItemInfo &item : _itemList)
        if (item.selected.value_or(false) && !isAllOption(item))
            ++_selectedCount;
}

void BoothTitleSelectedDialogLogic::setData(const QVariantList &items, const QString &title)
{
    setData(itemsOf(QVariant(items)).value_or(QList<SelectedItemInfo>{}), title);
}

void BoothTitleSelectedDialogLogic::onItemChange(const QVariant &value, int index)
{
    // An undefined or null value from QML becomes an empty optional, which the other overload
    // reads as unticked.
    onItemChange(value.isValid() && !value.isNull() ? std::optional<bool>(value.toBool()) : std::nullopt, index);
}

void BoothTitleSelectedDialogLogic::onItemChange(std::optional<bool> value, int index)
{
    if (index < 0 || index >= _itemList.size())
        return;
    const bool ticked = value.value_or(false);
    if (isAllOption(_itemList.at(index))) {
        for (SelectedItemInfo &item : _itemList)
            item.selected = ticked;
        // The "all" entry sits in the list but is not counted, hence the minus one: ticking it in
        // a list of 4 gives 3.
        _selectedCount = ticked ? int(_itemList.size()) - 1 : 0;
    } else {
        // The count moves by one without looking at the old mark, so a call has to stand for a
        // real flip of the box.
        _selectedCount += ticked ? 1 : -1;
        _itemList[index].selected = ticked;
        for (SelectedItemInfo &item : _itemList)
            if (isAllOption(item)) {
                // The extra one stands for the "all" entry itself. In a list of 4, ticking the
                // third ordinary option gives 3 + 1 == 4 and ticks "all"; unticking one gives 2 +
                // 1 and clears it.
                item.selected = _selectedCount + 1 == _itemList.size();
                break;
            }
    }
    Q_EMIT changed();
}

QVariantList BoothTitleSelectedDialogLogic::items() const
{
    QVariantList out;
    out.reserve(_itemList.size());
    for (const SelectedItemInfo &item : _itemList)
        out << QVariantMap{{QStringLiteral("name"), item.name.value_or(QString())},
                           {QStringLiteral("selected"), item.selected.value_or(false)}};
    return out;
}

QVariant BoothTitleSelectedDialogLogic::result() const
{
    QVariantList out;
    out.reserve(_itemList.size());
    for (const SelectedItemInfo &item : _itemList) {
        // A missing areaId or name is left out instead of written as empty text, so itemsOf gives
        // it back as missing.
        QVariantMap map;
        if (item.areaId)
            map.insert(QStringLiteral("areaId"), *item.areaId);
        if (item.name)
            map.insert(QStringLiteral("name"), *item.name);
        map.insert(QStringLiteral("selected"), item.selected.value_or(false));
        out << map;
    }
    return out;
}

void BoothTitleSelectedDialogLogic::determine(QQuickItem *view) const
{
    DialogsQml dialogs;
    // Another instance closes with an invalid QVariant, which itemsOf turns into "no answer".
    const bool registered =
        ControllerRegistry::instance().find(QString::fromLatin1(typeName)) == static_cast<const QObject *>(this);
    dialogs.closeSelf(view, registered ? result() : QVariant());
}

std::optional<QList<SelectedItemInfo>> BoothTitleSelectedDialogLogic::itemsOf(const std::optional<QVariant> &value)
{
    // The type check separates a cancelled dialog from an empty answer: an invalid value gives
    // nullopt, while an empty list gives an empty list.
    if (!value || value->typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QList<SelectedItemInfo> out;
    for (const QVariant &entry : value->toList()) {
        const QVariantMap map = entry.toMap();
        SelectedItemInfo item;
        if (map.contains(QStringLiteral("areaId")))
            item.areaId = map.value(QStringLiteral("areaId")).toString();
        if (map.contains(QStringLiteral("name")))
            item.name = map.value(QStringLiteral("name")).toString();
        item.selected = map.value(QStringLiteral("selected")).toBool();
        out << item;
    }
    return out;
}

QCoro::Task<std::optional<QList<SelectedItemInfo>>> BoothTitleSelectedDialogLogic::choose(QList<SelectedItemInfo> items,
                                                                                          QString title)
{
    ConfigManagerDialogs::BoothOptionsInputs inputs;
    // Asked before to(), because to() would register an empty controller when there is none; this
    // way pageLogic stays null.
    if (isRegistered()) {
        inputs.pageLogic = to();
        inputs.pageLogic->setData(items, title);
    }
    // This local controller only serves to encode the options as maps through result().
    BoothTitleSelectedDialogLogic offered;
    offered.setData(items, title);
    inputs.items = offered.result().toList();
    inputs.title = title;
    const std::optional<QVariant> closed = co_await DialogUtils::open(ConfigManagerDialogs::boothOptions, std::move(inputs));
    co_return itemsOf(closed);
}

#include "moc_booth_title_selected_dialog_logic.cpp"
