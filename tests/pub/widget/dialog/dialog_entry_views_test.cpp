// The dialogs the program's screens open through the entry table: each has its own view, the view
// declares every value its callers hand over and opens with them without a QML warning; the
// entries whose views are still to come open the pending stand-in titled with their view's name.

#include "dialog_entry_callers.h"
#include "dialog_stage_fixture.h"

#include "intl/messages.h"
#include "program_wiring.h"
#include "pub/res/theme.h"
#include "pub/widget/dialog/dialog_registry.h"
#include "pub/widget/navigation/routers.h"
#include "text_fit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>

#include <vector>

namespace {

const QString kEntryViewSources = QDir::cleanPath(QStringLiteral(CASHIER_TEST_DATA_DIR "/../../cashier"));

// Entries a built screen opens whose views are still to come: they show the pending stand-in.
const std::vector<const char *> kStillPending{};

// The table's feature rows no feature's dialog kind has taken over yet (those are looked over by
// the kinds' own test).
QStringList featureEntryNamesInTable()
{
    QStringList names;
#define CASHIER_DIALOG_NAME(name, cls, mech, tap, wait, res)                                                   \
    if (!DialogRegistry::find(QStringLiteral(#name)))                                                         \
        names << QStringLiteral(#name);
    CASHIER_FEATURE_DIALOG_ENTRIES(CASHIER_DIALOG_NAME)
#undef CASHIER_DIALOG_NAME
    return names;
}

// The feature entries the program's sources open (outside the dialog framework itself).
QSet<QString> entriesTheProgramOpens()
{
    const QStringList list = featureEntryNamesInTable();
    const QSet<QString> names(list.cbegin(), list.cend());
    // One pass over each source for every call and quoted word, instead of a pattern built per
    // name and file: the sources are thousands of files and the names over a hundred.
    static const QRegularExpression mention(QStringLiteral("DialogUtils::(\\w+)\\s*\\(|\"(\\w+)(?=\")"));
    QSet<QString> out;
    QDirIterator it(kEntryViewSources, {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String("pub/widget/dialog/dialog_utils"))
            || path.contains(QLatin1String("pub/widget/dialog/dialog_entries")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto found = mention.globalMatch(text); found.hasNext();) {
            const QRegularExpressionMatch match = found.next();
            const QString name = match.hasCaptured(1) ? match.captured(1) : match.captured(2);
            if (names.contains(name))
                out.insert(name);
        }
    }
    return out;
}

class DialogEntryViewsTest : public DialogStageTest {
protected:
    QQuickItem *openWithCallersValues(const OpenedEntry &row) { return ::openWithCallersValues(*harness, row); }
    void closeEverything()
    {
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST(DialogEntryViews, everyEntryTheScreensOpenHasItsViewDeclaringItsCallersValues)
{
    Messages::install();
    addProgramFeatures();
    QSet<QString> listed;
    for (const OpenedEntry &row : openedEntries())
        listed.insert(QString::fromLatin1(row.name));
    for (const char *name : kStillPending)
        listed.insert(QString::fromLatin1(name));
    const QSet<QString> opened = entriesTheProgramOpens();
    const auto names = [](QSet<QString> set) {
        QStringList out(set.cbegin(), set.cend());
        out.sort();
        return out.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(names(QSet<QString>(opened).subtract(listed)), "") << "opened by a screen but not listed here";
    EXPECT_EQ(names(QSet<QString>(listed).subtract(opened)), "") << "listed here but opened by no screen";

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    for (const OpenedEntry &row : openedEntries()) {
        SCOPED_TRACE(row.name);
        const DialogEntry *entry = DialogEntries::find(QString::fromLatin1(row.name));
        ASSERT_NE(entry, nullptr);
        ASSERT_FALSE(Routers::viewUrl(entry->dialogClass).isEmpty()) << entry->dialogClass.toStdString();
        const QHash<QString, QString> properties = entryViewProperties(engine, entry->dialogClass);
        for (const QString &value : row.values)
            EXPECT_TRUE(properties.contains(value)) << entry->dialogClass.toStdString() << " lacks " << value.toStdString();
    }
    for (const char *name : kStillPending) {
        const DialogEntry *entry = DialogEntries::find(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(Routers::viewUrl(entry->dialogClass).isEmpty()) << name << ": its view has landed, list it above";
    }
}

TEST_F(DialogEntryViewsTest, everyEntryOpensItsViewWithItsCallersValuesWithoutAWarning)
{
    load();
    harness->takeWarnings();
    for (const OpenedEntry &row : openedEntries()) {
        SCOPED_TRACE(row.name);
        const DialogEntry *entry = DialogEntries::find(QString::fromLatin1(row.name));
        ASSERT_NE(entry, nullptr);
        const QUrl url = Routers::viewUrl(entry->dialogClass);
        QQuickItem *view = openWithCallersValues(row);
        EXPECT_NE(view, nullptr) << "no view built from " << url.toString().toStdString();
        EXPECT_EQ(harness->find(QStringLiteral("pendingDialog")), nullptr);
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << row.name << ": " << w.toStdString();
        closeEverything();
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << row.name << " (closing): " << w.toStdString();
    }
    for (const char *name : kStillPending) {
        SCOPED_TRACE(name);
        [](QString entry) -> QCoro::Task<> { co_await DialogUtils::openEntry(std::move(entry), {}); }(QString::fromLatin1(name));
        ASSERT_TRUE(shown("pendingDialogTitle"));
        EXPECT_EQ(textOf("pendingDialogTitle"), DialogEntries::find(QString::fromLatin1(name))->dialogClass);
        closeEverything();
    }
}

namespace {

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

// Esc does in a dialog what a tap on its close mark does: every dialog route the screens open that
// shows a close mark is gone after one Esc, with no click into it first.
TEST_F(DialogEntryViewsTest, everyDialogWithAShownCloseMarkClosesOnEsc)
{
    load();
    harness->window()->requestActivate();
    harness->takeWarnings();
    for (const OpenedEntry &row : openedEntries()) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(DialogEntries::find(QString::fromLatin1(row.name)), nullptr);
        QQuickItem *view = openWithCallersValues(row);
        ASSERT_NE(view, nullptr);
        const bool isRoute = harness->findAll(QStringLiteral("dialogContent")).size() == 1
                             && harness->findAll(QStringLiteral("dialogContent")).first()->property("item").value<QQuickItem *>() == view;
        if (isRoute && !shownCloseMarks(view).isEmpty()) {
            // The stage has no pages to hand the focus on (the program's root view gives it to the
            // top route's loader); the view gets it as it would there.
            view->forceActiveFocus();
            harness->pressKey(Qt::Key_Escape);
            EXPECT_TRUE(harness->waitFor([&] { return harness->findAll(QStringLiteral("dialogContent")).isEmpty(); }))
                << "still open after Esc";
        }
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << row.name << ": " << w.toStdString();
        closeEverything();
    }
}

// Every dialog the screens open fits its texts in each of the seventeen interface languages:
// nothing elided, wider than its box, broken inside a word or drawn below the smallest text size.
// Each dialog opens once, with its callers' values, and is switched through the languages by the
// program's own retranslation.
// The walk over every dialog in every language is over a minute under the sanitizers: a few parts,
// each a case of its own, keep it well inside a case's time limit on a loaded machine.
constexpr size_t kTextFitParts = 3;

class DialogEntryTextFitTest : public DialogEntryViewsTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(DialogEntryTextFitTest, everyDialogFitsItsTextsInEveryLanguage)
{
    load();
    harness->takeWarnings();
    TextFitCheck check;
    const std::vector<OpenedEntry> entries = openedEntries();
    for (size_t i = GetParam(); i < entries.size(); i += kTextFitParts) {
        const OpenedEntry &row = entries[i];
        SCOPED_TRACE(row.name);
        const DialogEntry *entry = DialogEntries::find(QString::fromLatin1(row.name));
        ASSERT_NE(entry, nullptr);
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        ASSERT_NE(openWithCallersValues(row), nullptr);
        for (const Messages::Language &language : Messages::languages()) {
            MessagesController::instance().applyLocale(language.languageCode, language.countryCode);
            ASSERT_TRUE(harness->settleScene()) << language.table.toStdString();
            check.look(entry->dialogClass, language.table, harness->window()->contentItem(), Theme::smallestTextSize());
        }
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << row.name << ": " << w.toStdString();
        closeEverything();
    }
    if (const std::string found = check.findings(); !found.empty())
        ADD_FAILURE() << "texts that do not fit:\n" << found;
}

INSTANTIATE_TEST_SUITE_P(Part, DialogEntryTextFitTest, ::testing::Range<size_t>(0, kTextFitParts));
