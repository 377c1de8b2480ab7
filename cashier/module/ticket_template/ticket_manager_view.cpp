/*
 * Turns the controller's state into four models made of plain maps (ticket kinds, template chips,
 * preview rows, editor controls) and passes the user's taps and edits back to it. Data flows one
 * way: a handler calls the controller, the controller emits viewsRefreshed, and _rebuild then
 * derives the models again and signals each one. Handlers receive positions from those models, so
 * the builders keep the controller's numbering, and the handlers that index lists here check the
 * range against the current state first. Questions that need a dialog run as coroutines, which may
 * outlive the controller. A small painted item at the end draws bar codes.
 */
#include "module/ticket_template/ticket_manager_view.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/ticket_config_status.h"

#include "intl/messages.h"
#include "module/ticket_template/ticket_manager_logic.h"
#include "module/ticket_template/ticket_text_styles.h"
#include "pub/printer/pic/ticket_views.h"
#include "pub/printer/printer_pos.h"
#include "pub/printer/ticket_util.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QPainter>

namespace {

QString alignName(PosAlign align)
{
    // There is no default case, so a compiler can warn when an alignment is added. Left, and a
    // value outside the enum, both end at the return below.
    switch (align) {
    case PosAlign::center: return QStringLiteral("center");
    case PosAlign::right: return QStringLiteral("right");
    case PosAlign::left: break;
    }
    return QStringLiteral("left");
}

// A style without a weight counts as 0 and is therefore not bold. The limit is inclusive: 600
// gives false, 700 gives true.
void putStyle(QVariantMap &out, const TextStyle &style)
{
    out[QStringLiteral("fontSize")] = style.fontSizeOrZero();
    out[QStringLiteral("color")] = style.colorOrInvalid();
    out[QStringLiteral("bold")] = style.fontWeightOrZero() >= 700;
}

// Unset and empty text become the same here. Where the difference matters, as when column names
// are matched, the optionals are compared directly instead.
QString code(const std::optional<QString> &value) { return value.value_or(QString()); }

// The parameters are taken by value because the coroutine's frame must own them while the dialog
// is open; a reference to the caller's text could dangle by then. The QPointer becomes null if the
// controller is destroyed meanwhile. Only a missing answer is dropped: an empty text is still
// applied.
QCoro::Task<> editCustomTextTask(QPointer<TicketManagerLogic> logic, QString caption)
{
    const std::optional<QString> text = co_await DialogUtils::showCustomTextDialog(caption);
    if (logic && text)
        logic->changeCurPrinterElementValue(*text);
}

QCoro::Task<> restoreDefaultTask(QPointer<TicketManagerLogic> logic)
{
    const QString title = Messages::text("piaoJu_restoreDefaultTicketStyle");
    // Confirming closes the dialog with true, and only that answer leads to the reset below. A
    // dialog that ends with no answer or another value changes nothing.
    DialogAction confirm = [](const DialogHandle &handle) { handle.close(true); };
    DialogUtils::AlertOptions options;
    options.title = title;
    const std::optional<QVariant> answer = co_await DialogUtils::showAlertDialog(title, confirm, options);
    if (logic && answer && answer->toBool())
        co_await logic->resetTicket();
}

} // namespace

TicketManagerView::TicketManagerView(QObject *parent)
    : QObject(parent)
    , _logic(TicketManagerLogic::to())
{
    if (_logic)
        connect(_logic, &TicketManagerLogic::viewsRefreshed, this, &TicketManagerView::_rebuild);
    // Fills the models once from whatever the controller already holds, since no signal may arrive
    // before the first read.
    _rebuild({});
}

void TicketManagerView::_rebuild(const QStringList &)
{
    // Every view follows every change: the lists are small, and a selection touches all four.
    _buildKinds();
    _buildContent();
    _buildPreview();
    _buildEditor();
}

void TicketManagerView::_buildKinds()
{
    // Kinds that are not loaded give an empty list, and the signal is still sent so that old
    // entries disappear. A group without tickets is kept: tapTicket uses the group's position, and
    // leaving one out would shift those after it.
    _kinds.clear();
    if (_logic && _logic->ticketKindGroups()) {
        for (const TicketMapV2::Detail &group : *_logic->ticketKindGroups()) {
            QVariantList tickets;
            // tapTicket calls getTicketList again and indexes its result, so the tickets must stay
            // in this order, without gaps.
            for (const TicketMapV2::TicketInfoVOS &t : TicketManagerLogic::getTicketList(group))
                tickets << QVariantMap{{QStringLiteral("name"), code(t.ticketName)},
                                       {QStringLiteral("current"), _logic->isCurTicket(code(t.ticketId))}};
            _kinds << QVariantMap{{QStringLiteral("name"), code(group.ticketTypeName)},
                                  {QStringLiteral("tickets"), tickets}};
        }
    }
    Q_EMIT kindsChanged();
}

void TicketManagerView::_buildContent()
{
    _content.clear();
    if (_logic) {
        const QList<TicketContentDetail> &groups = _logic->templateGroups();
        const ConfigList *selected = _logic->selectedConfig();
        for (qsizetype g = 0; g < groups.size(); ++g) {
            QVariantList chips;
            const QList<ConfigList> list = groups[g].configList.value_or(QList<ConfigList>{});
            for (qsizetype i = 0; i < list.size(); ++i) {
                const ConfigList &c = list[i];
                if (code(c.elementName).isEmpty())
                    continue; // nothing to show on the chip
                const bool active = TicketUtil::isConfigActive(c.status);
                // Two unset optionals compare equal, so without the middle test a selected element
                // that has no column would mark every chip without a column as selected. The match
                // is by column name, not by position.
                const bool isSelected = selected && selected->columnName && selected->columnName == c.columnName;
                // The chip carries its template position because nameless elements are skipped.
                // With three elements and the second nameless, the two chips carry index 0 and 2,
                // which is what tapChip needs.
                QVariantMap chip{{QStringLiteral("group"), int(g)}, {QStringLiteral("index"), int(i)},
                                 {QStringLiteral("name"), code(c.elementName)},
                                 {QStringLiteral("column"), code(c.columnName)},
                                 {QStringLiteral("active"), active}, {QStringLiteral("selected"), isSelected}};
                putStyle(chip, TicketTextStyles::getConfigTextStyle(active, isSelected));
                chips << chip;
            }
            _content << QVariantMap{{QStringLiteral("name"), code(groups[g].configGroupName)},
                                    {QStringLiteral("chips"), chips}};
        }
    }
    Q_EMIT contentChanged();
}

// Each preview row gives exactly one map, hidden ones too with kind "none", so a map's position
// equals its row number. Three layouts follow: a row holding a single element, a row of several
// elements with one switched on, and a row of two or more visible columns.
void TicketManagerView::_buildPreview()
{
    _preview.clear();
    if (!_logic || !_logic->previewRows()) {
        Q_EMIT previewChanged();
        return;
    }
    const QList<TicketManagerLogic::PreviewRow> &rows = *_logic->previewRows();
    const QString &first = _logic->firstGoodsName();
    const QString &last = _logic->lastGoodsName();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const TicketManagerLogic::PreviewRow &row = rows[r];
        QVariantMap out{{QStringLiteral("row"), int(r)}, {QStringLiteral("kind"), QStringLiteral("none")}};
        // The first element decides for the whole row: when it is switched off the row is hidden,
        // even if later elements are on. The empty test must come first, because first() needs an
        // element.
        if (row.isEmpty() || !_logic->curItemActive(row.first())) {
            _preview << out;
            continue;
        }
        const PrinterPos pos = PrinterPos::fromContentList(row.first());
        const QString column = code(row.first().columnName);
        const bool customText = column == QLatin1String("customText");
        QString text = pos.name;
        // The prompt stands in for a missing custom text on screen only. pos.name stays empty, so
        // the tests on it below still see that nothing was entered.
        if (customText && text.isEmpty())
            text = Messages::text("input_custom_text");
        text = TicketUtil::getUnit(TicketUtil::canShowCurrencySymbol(column, _logic->currencyShown()), column, text);
        const bool dividerOfElement = TicketUtil::isDivideLine(row.first().divideLine);
        out[QStringLiteral("column")] = column;
        out[QStringLiteral("align")] = alignName(pos.posAlign);
        out[QStringLiteral("bottomSpace")] = 0;
        out[QStringLiteral("dashAfter")] = false;
        // This counts the row's elements, shown or not. A row of three with only one switched on
        // goes to the column branch further down.
        if (row.size() == 1) {
            const bool selected = _logic->printerContentIsSelected(column);
            putStyle(out, TicketTextStyles::getTextStyle(pos.bold, selected, pos.posTextSizeH, pos.posTextSizeW));
            out[QStringLiteral("selected")] = selected;
            out[QStringLiteral("text")] = text;
            // The bar code is tested before the divider, so a bar code row stays one even with a
            // divider set. The sample value replaces only an unset value; an empty one is passed
            // on as it is.
            if (column == QLatin1String("barCode")) {
                out[QStringLiteral("kind")] = QStringLiteral("barcode");
                out[QStringLiteral("barcode")] = row.first().elementValue.value_or(QStringLiteral("HELLO WORLD"));
            } else if (pos.divideLine) {
                // An unnamed divider is a plain dash whatever getUnit returned for it. Custom text
                // is the exception: with an empty name its prompt still makes a titled dash.
                out[QStringLiteral("kind")] = text.isEmpty() || (pos.name.isEmpty() && !customText)
                                                  ? QStringLiteral("dash")
                                                  : QStringLiteral("titledDash");
            } else if (!pos.name.isEmpty() || customText) {
                out[QStringLiteral("kind")] = QStringLiteral("text");
            } else if (dividerOfElement) {
                // A row with neither a name nor a divider keeps the kind "none" it started with.
                out[QStringLiteral("kind")] = QStringLiteral("dash");
            }
            _preview << out;
            continue;
        }
        const QList<PosColumn> columns = _logic->ticketBuildPosColumns(row);
        // Text and style come from the row's first element, which is known to be switched on at
        // this point.
        if (columns.size() == 1) {
            const bool selected = _logic->printerContentIsSelected(column);
            putStyle(out, TicketTextStyles::getTextStyle(pos.bold, selected, pos.posTextSizeH, pos.posTextSizeW));
            out[QStringLiteral("selected")] = selected;
            out[QStringLiteral("text")] = pos.name;
            if (pos.name.isEmpty()) {
                out[QStringLiteral("kind")] = dividerOfElement ? QStringLiteral("dash") : QStringLiteral("none");
            } else {
                out[QStringLiteral("kind")] = QStringLiteral("text");
                // The two tests are independent: when only one goods line exists it is both first
                // and last, and can get the space as well as the line under it.
                if (pos.name == first)
                    out[QStringLiteral("bottomSpace")] = _logic->getBottomSpace(pos.name);
                if (pos.name == last && _logic->addBottomDivideLine(pos.name))
                    out[QStringLiteral("dashAfter")] = true;
            }
            _preview << out;
            continue;
        }
        // Keeps the row's place in the list, and protects the first() call below.
        if (columns.isEmpty()) {
            _preview << out;
            continue;
        }
        const PosColumn &lead = columns.first();
        // Rows of two to five columns are shown whole; from six on only the first four remain. Six
        // columns give 4, five give 5. A row cut this way then follows the tap rule for four parts
        // below, while the unit rule looks at the full column count.
        const qsizetype shown = std::min<qsizetype>(columns.size(), columns.size() >= 6 ? 4 : columns.size());
        // Two-column rows let the controller decide, as single rows do; wider rows are selected
        // only when their first column is exactly the selected one.
        const bool selected = columns.size() == 2 ? _logic->printerContentIsSelected(lead.columnName)
                                                  : lead.columnName == _logic->selectedColumn();
        // The first column's style is applied to the whole row; the other parts bring only their
        // own width and alignment.
        putStyle(out, TicketTextStyles::getTextStyle(lead.styles.bold, selected, lead.styles.height, lead.styles.width));
        QVariantList parts;
        for (qsizetype c = 0; c < shown; ++c) {
            const PosColumn &col = columns[c];
            QString partText = col.text;
            // Quantities and amounts after the first part carry their unit or currency symbol; the
            // five-column goods row shows its texts as they are.
            if (c > 0 && columns.size() != 5)
                partText = TicketUtil::getUnit(TicketUtil::canShowUnitOrMoneyUnit(col.columnName, _logic->currencyShown(),
                                                                                  col.text, _logic->unitShown()),
                                               col.columnName, col.text);
            // The second part of a four-column row takes no tap.
            const bool tappable = !(shown == 4 && c == 1);
            parts << QVariantMap{{QStringLiteral("text"), partText}, {QStringLiteral("width"), col.width},
                                 {QStringLiteral("align"), alignName(col.styles.align)},
                                 {QStringLiteral("tappable"), tappable}};
        }
        out[QStringLiteral("kind")] = QStringLiteral("columns");
        out[QStringLiteral("parts")] = parts;
        out[QStringLiteral("selected")] = selected;
        if (columns.size() == 2) {
            if (lead.text == first)
                out[QStringLiteral("bottomSpace")] = _logic->getBottomSpace(pos.name);
            if ((lead.text == last && _logic->addBottomDivideLine(pos.name)) || pos.divideLine)
                out[QStringLiteral("dashAfter")] = true;
        }
        _preview << out;
    }
    Q_EMIT previewChanged();
}

void TicketManagerView::_buildEditor()
{
    _editor.clear();
    const ContentList *element = _logic ? _logic->getContentList() : nullptr;
    const ConfigList *config = _logic ? _logic->selectedConfig() : nullptr;
    _editor[QStringLiteral("hasElement")] = element != nullptr;
    // If the element or its template entry is missing, the map holds hasElement alone. Readers
    // must cope with the other keys being absent.
    if (!element || !config) {
        Q_EMIT editorChanged();
        return;
    }
    const QString column = code(config->columnName);
    const bool barCode = column == QLatin1String("barCode");
    const bool styles = _logic->showEditeList();
    // A local copy is needed because the checks below take its address. Without a preview they get
    // an empty list, not a null pointer.
    const TicketUtil::PreviewRows rows = _logic->previewRows().value_or(TicketUtil::PreviewRows{});
    const bool makeGoods = _logic->makeGoodsNameConfig() != nullptr;
    const QString caption = code(element->elementName);
    _editor[QStringLiteral("customText")] = styles && code(config->elementType) == TicketElementType::customText;
    _editor[QStringLiteral("customCaption")] = caption.isEmpty() ? Messages::text("input_custom_text") : caption;
    // The keys come in pairs: the plain one tells whether the control is offered, and the one
    // ending in Code, On or Value holds its current setting. Settings are filled in even when the
    // control is not offered.
    _editor[QStringLiteral("fontSize")] = styles && TicketUtil::canFontSizeModify(config, &rows);
    const QString size = code(element->fontSize);
    // Both large codes are reported as one, so either of them marks the same choice in the editor.
    _editor[QStringLiteral("fontSizeCode")] = size == TicketFontSizeCode::largeToo ? QString(TicketFontSizeCode::large) : size;
    _editor[QStringLiteral("textAlign")] = styles && TicketUtil::canTextAlignModify(config, &rows);
    _editor[QStringLiteral("textAlignCode")] = code(element->textAlign);
    _editor[QStringLiteral("fontBold")] = styles && TicketUtil::canFontBoldModify(config, &rows);
    _editor[QStringLiteral("fontBoldOn")] = code(element->fontBold) == Flag::yes;
    _editor[QStringLiteral("topSpace")] = styles && makeGoods && TicketUtil::canAddTopSpace(config->columnName);
    // Top space is read from the template entry, whereas size, alignment, bold and divider states
    // come from the preview element. An unset space shows as 0.
    _editor[QStringLiteral("topSpaceValue")] = int(config->topSpace.value_or(0));
    _editor[QStringLiteral("divideLine")] = styles && makeGoods && config->divideLineAdd.value_or(false) && !barCode;
    _editor[QStringLiteral("divideLineCaption")] = column == QLatin1String("skuName") ? QStringLiteral("add_bottom_line")
                                                                                      : QStringLiteral("piaoJu_divider");
    _editor[QStringLiteral("divideLineOn")] = TicketUtil::isDivideLine(element->divideLine);
    // Deleting has a wider condition than the styling controls: a bar code can be removed even
    // when showEditeList is false, provided its template entry allows it.
    _editor[QStringLiteral("deleteRow")] = (styles || barCode) && config->columnDelete.value_or(false);
    Q_EMIT editorChanged();
}

QObject *TicketManagerView::stateLogic() const { return _logic ? _logic->stateLogic() : nullptr; }

void TicketManagerView::ready()
{
    if (_logic)
        _logic->onReady();
}

void TicketManagerView::retry()
{
    // The returned task may be dropped here and in the handlers below: a QCoro task starts at once
    // and runs on without its handle. Nothing here waits for the outcome.
    if (_logic)
        _logic->refreshTicketInfo();
}

void TicketManagerView::tapTicket(int group, int ticket)
{
    if (!_logic || !_logic->ticketKindGroups() || group < 0 || group >= _logic->ticketKindGroups()->size())
        return;
    // The list is computed afresh, so an index from a model built before a reload is checked
    // against the tickets that exist now.
    const QList<TicketMapV2::TicketInfoVOS> tickets = TicketManagerLogic::getTicketList((*_logic->ticketKindGroups())[group]);
    if (ticket >= 0 && ticket < tickets.size())
        _logic->changeCurTicket(tickets[ticket]);
}

void TicketManagerView::tapChip(int group, int index)
{
    if (!_logic)
        return;
    const QList<TicketContentDetail> &groups = _logic->templateGroups();
    if (group < 0 || group >= groups.size())
        return;
    const QList<ConfigList> list = groups[group].configList.value_or(QList<ConfigList>{});
    if (index < 0 || index >= list.size())
        return;
    const ConfigList &c = list[index];
    const ConfigList *selected = _logic->selectedConfig();
    const bool isSelected = selected && selected->columnName && selected->columnName == c.columnName;
    // The order of the tests matters. A hidden chip is shown; a selected one is hidden if it may
    // be deleted; any other shown chip becomes selected if canCancelShow accepts its column. So
    // for a selected chip with columnDelete true, one tap hides it and the next takes the first
    // branch to show it again. A selected chip that may not be deleted ignores the tap.
    if (!TicketUtil::isConfigActive(c.status))
        _logic->activeConfig(group, index);
    else if (isSelected && c.columnDelete.value_or(false))
        _logic->deletePrinterItem();
    else if (!isSelected && TicketUtil::canCancelShow(c.columnName))
        _logic->changeConfigList(group, index);
}

void TicketManagerView::tapSingleRow(int row)
{
    if (_logic)
        _logic->changeCurColumnName(row);
}

void TicketManagerView::tapColumnsRow(int row)
{
    if (!_logic || !_logic->previewRows() || row < 0 || row >= _logic->previewRows()->size())
        return;
    const TicketManagerLogic::PreviewRow &elements = (*_logic->previewRows())[row];
    const QList<PosColumn> columns = _logic->ticketBuildPosColumns(elements);
    if (columns.isEmpty())
        return;
    // The kind of the first column's element names the template group it belongs to.
    QString elementType = columns.first().elementType;
    // Used only when the column itself names no kind. The first matching element with a kind fills
    // it, and the empty test then stops later matches; a match without a kind lets the search go
    // on.
    for (const ContentList &element : elements)
        if (elementType.isEmpty() && element.columnName == columns.first().columnName)
            elementType = code(element.elementType);
    _logic->changeCurColumnsName(columns.first().columnName, elementType);
}

// This and the editor handlers below leave _editor alone; the new state appears there when
// _rebuild runs.
void TicketManagerView::chooseFontSize(const QString &value)
{
    if (_logic)
        _logic->changeCurPrinterItemFontSize(value);
}

void TicketManagerView::chooseTextAlign(const QString &value)
{
    if (_logic)
        _logic->changeCurPrinterItemTextAlign(value);
}

void TicketManagerView::switchBold(bool on)
{
    if (_logic)
        _logic->changeCurPrinterItemFontBold(on);
}

void TicketManagerView::switchDivideLine(bool on)
{
    if (_logic)
        _logic->changeCurPrinterItemDivideLine(on);
}

void TicketManagerView::addTopSpace()
{
    if (_logic)
        _logic->addTopSpace();
}

void TicketManagerView::removeTopSpace()
{
    if (_logic)
        _logic->removeTopSpace();
}

void TicketManagerView::deleteElement()
{
    if (_logic)
        _logic->deletePrinterItem();
}

void TicketManagerView::editCustomText()
{
    const ContentList *element = _logic ? _logic->getContentList() : nullptr;
    // The caption is copied before the dialog opens, because element points into preview rows that
    // a reload can replace. It is the raw name: an empty one stays empty here, unlike the prompt
    // shown as customCaption.
    if (element)
        editCustomTextTask(_logic, code(element->elementName));
}

void TicketManagerView::restoreDefault()
{
    if (_logic)
        restoreDefaultTask(_logic);
}

void TicketManagerView::cancelEditing()
{
    // Unsaved changes are dropped without a question, unlike restoreDefault, which asks first.
    if (_logic)
        _logic->cancelEditing();
}

void TicketManagerView::save()
{
    // The permission check is part of the controller's task, so this call returns before it is
    // known whether anything was saved.
    if (_logic)
        _logic->saveWithPermission();
}

// ---- bar code -----------------------------------------------------------------------------------

TicketBarcode::TicketBarcode(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void TicketBarcode::setValue(const QString &value)
{
    // An unchanged value causes neither a repaint nor a signal, which also keeps bindings on the
    // value from looping.
    if (value == _value)
        return;
    _value = value;
    update();
    Q_EMIT valueChanged();
}

void TicketBarcode::paint(QPainter *painter)
{
    const QRectF box = boundingRect();
    painter->fillRect(box, Qt::white);
    // The size is cut to whole pixels and the image is then stretched to the exact box: a width of
    // 200.6 asks for 200 and is drawn across 200.6. When no image comes back, the white background
    // is all that shows.
    const QImage bars = BarcodeWrap::code128(_value, int(box.width()), int(box.height()));
    if (!bars.isNull())
        painter->drawImage(box, bars);
}

#include "moc_ticket_manager_view.cpp"
