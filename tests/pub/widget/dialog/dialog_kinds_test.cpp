// Every dialog kind the features add at start: its view takes exactly the kind's inputs, each with
// the type of its Inputs property, as required properties (and the controller the kind makes as
// `logic`); it opens with default inputs without a QML warning; one Esc closes it when it shows a
// close mark; and its texts fit in every interface language.

#include "dialog_kind_openings.h"
#include "dialog_stage_fixture.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "pub/res/theme.h"
#include "pub/widget/dialog/dialog_registry.h"
#include "pub/widget/navigation/routers.h"
#include "screenshot.h"
#include "text_fit.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>

#include <map>
#include <memory>

// Named: the test programs build their files in unity batches.
namespace dialog_kinds {
namespace {

QStringList sorted(QSet<QString> set)
{
    QStringList out(set.cbegin(), set.cend());
    out.sort();
    return out;
}

// The Inputs property names of a kind, with the controller's property when it makes one.
QSet<QString> inputsOf(const DialogKindBase &kind)
{
    QSet<QString> out;
    const QMetaObject &meta = kind.inputsMeta();
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        out.insert(QString::fromLatin1(meta.property(i).name()));
    if (kind.hasController())
        out.insert(DialogKindBase::controllerProperty);
    return out;
}

// Whether a view property of type `view` takes an input of type `input` as it is: the same type;
// a fen amount (qint64) as a QML number (QML has no 64-bit integer); an object as a property of
// its class or one it derives from; a value QML has no type for (a record, a map, a list, a struct
// of the program's) as var.
bool takes(QMetaType view, QMetaType input)
{
    if (view == input)
        return true;
    if (input == QMetaType::fromType<qint64>())
        return view == QMetaType::fromType<double>();
    if (input.flags().testFlag(QMetaType::PointerToQObject))
        return view.flags().testFlag(QMetaType::PointerToQObject) && input.metaObject() && view.metaObject()
            && input.metaObject()->inherits(view.metaObject());
    if (view == QMetaType::fromType<QVariant>())
        return input == QMetaType::fromType<QVariantMap>() || input == QMetaType::fromType<QVariantList>()
            || input == QMetaType::fromType<QStringList>() || input.flags().testFlag(QMetaType::IsGadget)
            || QByteArray(input.name()).startsWith("QList<")
            // a record of the program's own (a cart line, say) that QML holds as it is
            || (input.id() >= QMetaType::User && !input.flags().testFlag(QMetaType::IsEnumeration));
    return false;
}

class DialogKindsTest : public DialogStageTest {
protected:
    QQuickItem *open(const DialogKindBase &kind, const QVariantMap &inputs) { return openKind(*harness, kind, inputs); }
    void closeEverything()
    {
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The shown, enabled close marks inside `view` (DialogCloseMark, or a box saying `dialogCloseMark`).
QList<QQuickItem *> shownCloseMarks(QQuickItem *view)
{
    QList<QQuickItem *> out;
    QList<QQuickItem *> todo{view};
    while (!todo.isEmpty()) {
        QQuickItem *item = todo.takeLast();
        if (!item->isVisible())
            continue;
        if (item->property("dialogCloseMark").toBool()) {
            if (item->isEnabled())
                out << item;
            continue;
        }
        todo << item->childItems();
    }
    return out;
}

} // namespace

TEST_F(DialogKindsTest, everyKindsViewTakesExactlyItsInputsWithTheirTypes)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    static const QRegularExpression required(QStringLiteral("Required property (\\w+) was not initialized"));
    for (const DialogKindBase *kind : DialogRegistry::all()) {
        SCOPED_TRACE(kind->name().toStdString());
        const QUrl url = Routers::viewUrl(kind->view());
        ASSERT_FALSE(url.isEmpty()) << kind->view().toStdString() << " is no view of the program's modules";
        QQmlComponent component(&engine, url);
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();

        // Built with nothing, the view names every input it requires, and only those.
        std::unique_ptr<QObject> bare(component.create());
        QSet<QString> requiredByView;
        for (const QQmlError &e : component.errors())
            if (const auto m = required.match(e.description()); m.hasMatch())
                requiredByView.insert(m.captured(1));
        const QSet<QString> inputs = inputsOf(*kind);
        EXPECT_EQ(sorted(QSet<QString>(inputs).subtract(requiredByView)), QStringList())
            << "inputs the view does not require";
        EXPECT_EQ(sorted(QSet<QString>(requiredByView).subtract(inputs)), QStringList())
            << "required by the view but no input of the kind";

        // The declared types take the inputs' types as they are.
        QQmlComponent typed(&engine, url);
        QVariantMap properties = kind->defaultProperties();
        std::unique_ptr<QObject> controller(kind->makeDefaultController());
        if (controller)
            properties.insert(DialogKindBase::controllerProperty, QVariant::fromValue(controller.get()));
        std::unique_ptr<QObject> view(typed.createWithInitialProperties(properties));
        ASSERT_NE(view, nullptr) << typed.errorString().toStdString();
        const QMetaObject &meta = kind->inputsMeta();
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QMetaProperty input = meta.property(i);
            const int at = view->metaObject()->indexOfProperty(input.name());
            ASSERT_GE(at, 0) << input.name();
            const QMetaType declared = view->metaObject()->property(at).metaType();
            EXPECT_TRUE(takes(declared, input.metaType()))
                << input.name() << ": the view declares " << declared.name() << ", the input is " << input.metaType().name();
        }
        view.reset();
        controller.reset();
    }
}

TEST_F(DialogKindsTest, everyKindOpensWithDefaultInputsWithoutAWarningAndClosesOnEscWhenItShowsACloseMark)
{
    load();
    harness->window()->requestActivate();
    harness->takeWarnings();
    int withMark = 0;
    for (const DialogKindBase *kind : DialogRegistry::all()) {
        SCOPED_TRACE(kind->name().toStdString());
        QQuickItem *view = open(*kind, kind->defaultProperties());
        ASSERT_NE(view, nullptr) << "no view built from " << kind->view().toStdString();
        EXPECT_EQ(harness->find(QStringLiteral("pendingDialog")), nullptr);
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << w.toStdString();
        const bool isRoute = harness->findAll(QStringLiteral("dialogContent")).size() == 1
                             && harness->findAll(QStringLiteral("dialogContent")).first()->property("item").value<QQuickItem *>() == view;
        if (isRoute && !shownCloseMarks(view).isEmpty() && !kindStaysOnEsc(kind->name())) {
            // The stage has no pages to hand the focus on (the program's root view gives it to the
            // top route's loader); the view gets it as it would there.
            ++withMark;
            view->forceActiveFocus();
            harness->pressKey(Qt::Key_Escape);
            EXPECT_TRUE(harness->waitFor([&] { return harness->findAll(QStringLiteral("dialogContent")).isEmpty(); }))
                << "still open after Esc";
        }
        closeEverything();
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << "closing: " << w.toStdString();
    }
    EXPECT_GT(withMark, 20) << "the kinds no longer reach the dialogs with a close mark";
}

// Every kind's dialog fits its texts in each of the seventeen interface languages: nothing elided,
// wider than its box, broken inside a word or drawn below the smallest text size. Each opens once
// with sample inputs and is switched through the languages by the program's own retranslation, in
// a few parts, each a case of its own, to stay well inside a case's time limit under the sanitizers.
constexpr int kTextFitParts = 3;

class DialogKindsTextFitTest : public DialogKindsTest, public ::testing::WithParamInterface<int> {};

TEST_P(DialogKindsTextFitTest, everyKindFitsItsTextsInEveryLanguage)
{
    load();
    harness->takeWarnings();
    TextFitCheck check;
    const QList<const DialogKindBase *> kinds = DialogRegistry::all();
    for (qsizetype i = GetParam(); i < kinds.size(); i += kTextFitParts) {
        const DialogKindBase &kind = *kinds[i];
        SCOPED_TRACE(kind.name().toStdString());
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        ASSERT_NE(open(kind, kindSampleInputs(kind)), nullptr);
        for (const Messages::Language &language : Messages::languages()) {
            MessagesController::instance().applyLocale(language.languageCode, language.countryCode);
            ASSERT_TRUE(harness->settleScene()) << language.table.toStdString();
            check.look(kind.view(), language.table, harness->window()->contentItem(), Theme::smallestTextSize());
        }
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << w.toStdString();
        closeEverything();
    }
    if (const std::string found = check.findings(); !found.empty())
        ADD_FAILURE() << "texts that do not fit:\n" << found;
}

INSTANTIATE_TEST_SUITE_P(Part, DialogKindsTextFitTest, ::testing::Range(0, int(kTextFitParts)));

// The dialogs whose texts take another line or row where a language needs it, as the cashier
// sees them: the order ways in two rows in Japanese, the scan pay title on two lines in English,
// the storage settings' titles beside their controls in Uyghur, the Japanese sentences broken
// beside a kanji, never between two kana.
TEST_F(DialogKindsTest, dialogsWithLongerTextsLookLikeTheirReferences)
{
    load();
    harness->takeWarnings();
    struct Case {
        const char *view;
        const char *language;
        const char *country;
    } const cases[] = {
        {"SetAdvanceOrderTypeDialog", "zh", "CN"}, {"SetAdvanceOrderTypeDialog", "ja", "JP"},
        {"ScanPayByTextFormDialog", "en", "US"},   {"ScanPayByTextFormDialog", "ja", "JP"},
        {"AccessSetDialog", "zh", "CN"},           {"AccessSetDialog", "ug", "CN"},
        {"GoodsInfoChangeListDialog", "ja", "JP"}, {"ReleaseSellClearDialog", "ja", "JP"},
        {"VoucherVerificationScanCodeDialog", "ja", "JP"}, {"ExcelCreateGoodsDialog", "ja", "JP"},
        {"AddNetworkPrinterPage", "ja", "JP"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + c.language);
        const DialogKindBase *kind = nullptr;
        for (const DialogKindBase *k : DialogRegistry::all())
            if (k->view() == QLatin1String(c.view))
                kind = k;
        ASSERT_NE(kind, nullptr);
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        ASSERT_NE(open(*kind, kindSampleInputs(*kind)), nullptr);
        MessagesController::instance().applyLocale(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("pub/widget/dialog/kinds/%1_%2_%3.png")
                                                             .arg(QLatin1String(c.view), QLatin1String(c.language), QLatin1String(c.country)),
                                        0.01));
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << w.toStdString();
        closeEverything();
    }
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
}

} // namespace dialog_kinds
