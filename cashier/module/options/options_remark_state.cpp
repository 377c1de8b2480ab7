/*
 * Keeps one edit text in step with the open tab and the two stored remarks: a tab switch copies
 * that tab's stored remark into the text, while typing and preset taps change the text alone. The
 * text is written only in setText, which cuts it to the limit and emits changed. Presets are read
 * from LocalRemarkLogic at each use, and its listChanged is passed on as changed. The two tasks
 * wait on a permission query, a dialog or the server, so each holds a QPointer to this object and
 * tests it before touching members again.
 */
#include "module/options/options_remark_state.h"

#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/shop_config_api.h"
#include "pub/get_logic/local_remark_logic.h"
#include "module/cart_dialogs/cart_dialogs_dialogs.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "utils/key_board_utils.h"

#include <QPointer>

namespace {
const QList<ShopRemarks> &remarkPresetsOf(int tab)
{
    LocalRemarkLogic *remarks = LocalRemarkLogic::to();
    return tab == 0 ? remarks->goodsRemarkList() : remarks->wholeRemarkList();
}
} // namespace

OptionsRemarkState::OptionsRemarkState(QObject *parent) : QObject(parent)
{
    connect(LocalRemarkLogic::to(), &LocalRemarkLogic::listChanged, this, &OptionsRemarkState::changed);
}

void OptionsRemarkState::setLineRemark(const QString &text)
{
    _lineRemark = text;
    // The edit text is replaced only while the line tab is open; otherwise the new remark waits
    // until setTabIndex copies it in.
    if (_tabIndex == 0)
        setText(text);
    Q_EMIT changed();
}

void OptionsRemarkState::setWholeOrderRemark(const QString &text)
{
    _wholeOrderRemark = text;
    if (_tabIndex == 1)
        setText(text);
    Q_EMIT changed();
}

void OptionsRemarkState::setWholeOnly(bool on)
{
    // Stored before setTabIndex runs, because that method reads it to force tab 1. Switching it
    // off leaves the tab where it is.
    _wholeOnly = on;
    if (on)
        setTabIndex(1);
    Q_EMIT changed();
}

void OptionsRemarkState::setTabIndex(int index)
{
    if (_wholeOnly)
        index = 1;
    _tabIndex = index == 1 ? 1 : 0;
    setText(_tabIndex == 0 ? _lineRemark : _wholeOrderRemark);
}

void OptionsRemarkState::setText(const QString &text)
{
    _text = text.left(maxLength);
    Q_EMIT changed();
}

// The 50 is written out here, so it has to change together with maxLength.
QString OptionsRemarkState::counterText() const { return QString::number(_text.size()) + QStringLiteral("/50"); }

QVariantList OptionsRemarkState::presets() const
{
    QVariantList out;
    const QStringList parts = _text.split(QLatin1Char(','));
    for (const ShopRemarks &preset : remarkPresetsOf(_tabIndex)) {
        const QString p = preset.remark.value_or(QString());
        out << QVariantMap{{QStringLiteral("text"), p}, {QStringLiteral("chosen"), parts.contains(p)}};
    }
    return out;
}

// An added part gets an ending comma, and a joining one when the text lacks it: "a" and "b" give
// "a,b,", then "c" gives "a,b,c,". Tapping "b" again cuts out "b," and leaves "a,c,".
QString OptionsRemarkState::toggled(const QString &t, const QString &p)
{
    if (t.split(QLatin1Char(',')).contains(p)) {
        QString out = t;
        const qsizetype at = out.indexOf(p + QLatin1Char(','));
        if (at >= 0)
            out.remove(at, p.size() + 1);
        return out;
    }
    QString out;
    if (t.isEmpty())
        out = p;
    else if (t.endsWith(QLatin1Char(',')))
        out = t + p + QLatin1Char(',');
    else
        out = t + QLatin1Char(',') + p + QLatin1Char(',');
    return out.left(maxLength);
}

void OptionsRemarkState::tapPreset(int index)
{
    const QList<ShopRemarks> &list = remarkPresetsOf(_tabIndex);
    if (index < 0 || index >= list.size())
        return;
    setText(toggled(_text, list.at(index).remark.value_or(QString())));
}

QCoro::Task<bool> OptionsRemarkState::confirmTask()
{
    QPointer<OptionsRemarkState> self(this);
    // Taken once before the wait, so the permission asked for and the index returned belong to the
    // same tab.
    const int tab = _tabIndex;
    const QString titleKey =
        tab == 0 ? QStringLiteral("account_authorization_orderGoodsRemark") : QStringLiteral("account_authorization_orderRemark");
    const QString title = Messages::text(titleKey);
    const StaffPermissionType type = tab == 0 ? StaffPermissionType::orderGoodsRemark : StaffPermissionType::orderRemark;
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, type);
    if (!allowed || !self)
        co_return false;
    const QVariantMap result{{QStringLiteral("remark"), _text}, {QStringLiteral("index"), tab}};
    OverlayManager::instance().closeByTag(QString::fromLatin1(tag), result);
    KeyBoardUtils::closeKeyBoard();
    OverlayManager::instance().closeAllAttached();
    co_return true;
}

QCoro::Task<> OptionsRemarkState::addPresetTask()
{
    QPointer<OptionsRemarkState> self(this);
    // Fixed before the dialog opens, so the preset goes to the tab that was open at the tap.
    const QString type = QString::fromLatin1(_tabIndex == 0 ? lineRemarkType : wholeRemarkType);
    // The dialog has its own hint; the limit is the presets' own.
    CartDialogsDialogs::CommonRemarkInputs inputs;
    inputs.title = Messages::text(QStringLiteral("remark_add_title"));
    inputs.textLenth = maxLength;
    const std::optional<QString> text = co_await DialogUtils::open(CartDialogsDialogs::commonRemark, std::move(inputs));
    if (!text || text->isEmpty())
        co_return;
    const QString remark = *text;
    const NetResult<PlainBaseResult> added = co_await ShopConfigApi::instance().shopRemarkAdd(remark, type);
    if (!added)
        co_return;
    // The reload needs no member of this object and runs even if the dialog's state is gone by
    // now; only the signal needs it alive.
    co_await LocalRemarkLogic::to()->getRemark();
    if (self)
        Q_EMIT self->changed();
}

#include "moc_options_remark_state.cpp"
