// A dialog kind opened through DialogUtils::open: its typed inputs reach the view, its closing value
// comes back as its Result (a value that does not fit is none and a log line), a controller it makes
// lives exactly as long as its dialog, a scanner dialog pauses the blind scan while it is open, and a
// name two kinds (or two routes) claim is refused and kept as a start problem.

#include "dialog_stage_fixture.h"
#include "log_capture.h"

#include "pub/widget/dialog/dialog_registry.h"
#include "pub/widget/dialog/kit_dialogs.h"
#include "pub/widget/navigation/routers.h"

#include <QPointer>

#include <memory>

namespace dialog_kind_test {
namespace {

struct Captured {
    bool done = false;
    std::optional<QVariant> value;
};

template <class R> QCoro::Task<> keep(QCoro::Task<std::optional<R>> task, std::shared_ptr<Captured> out)
{
    const std::optional<R> v = co_await std::move(task);
    if (v)
        out->value = QVariant::fromValue(*v);
    out->done = true;
}

struct SampleInputs {
    Q_GADGET
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(qint64 amount MEMBER amount)
    Q_PROPERTY(bool refund MEMBER refund)
    Q_PROPERTY(DialogActions *actions MEMBER actions)
public:
    QString orderNo = QStringLiteral("A1");
    qint64 amount = 0;
    bool refund = true;
    DialogActions *actions = nullptr;
};

class PageLogic : public QObject {
    Q_OBJECT
};

struct PageLogicInputs {
    Q_GADGET
    Q_PROPERTY(PageLogic *logic MEMBER logic)
public:
    PageLogic *logic = nullptr;
};

// An opener can hand a kind only its own Inputs.
template <class Kind, class Inputs>
concept OpensWith = requires(const Kind &kind, Inputs inputs) { DialogUtils::open(kind, std::move(inputs)); };
static_assert(OpensWith<decltype(KitDialogs::customText), KitDialogs::CustomTextInputs>);
static_assert(!OpensWith<decltype(KitDialogs::customText), KitDialogs::MessageInputs>);
static_assert(!OpensWith<decltype(KitDialogs::customText), QVariantMap>);
static_assert(std::is_same_v<decltype(DialogUtils::open(KitDialogs::scanCodeFail, KitDialogs::MessageInputs{})),
                             QCoro::Task<>>);

class DialogKindTest : public DialogStageTest {
protected:
    // The top dialog route's handle.
    DialogHandle topRoute() const
    {
        const QList<NavEntry> stack = AppNavigator::instance().stack();
        return stack.isEmpty() || !stack.last().dialog ? DialogHandle() : DialogHandle::route(stack.last().id);
    }
    bool closed_(const std::shared_ptr<Captured> &out)
    {
        return harness->waitFor([&] { return out->done; });
    }
};

} // namespace

TEST(DialogInputs, everyPropertyOfTheGadgetIsAnInitialPropertyAndAnObjectGoesAsAnObject)
{
    DialogActions actions(QVariantMap{});
    SampleInputs inputs;
    inputs.amount = 123456789012; // fen, past what a 32-bit number holds
    inputs.actions = &actions;
    const QVariantMap properties = DialogInputs::toProperties(SampleInputs::staticMetaObject, &inputs);
    EXPECT_EQ(properties.keys(), (QStringList{"actions", "amount", "orderNo", "refund"}));
    EXPECT_EQ(properties.value("orderNo"), QStringLiteral("A1"));
    EXPECT_EQ(properties.value("amount").metaType(), QMetaType::fromType<qint64>());
    EXPECT_EQ(properties.value("amount").toLongLong(), 123456789012);
    EXPECT_EQ(properties.value("refund"), true);
    EXPECT_EQ(properties.value("actions").metaType(), QMetaType::fromType<QObject *>());
    EXPECT_EQ(properties.value("actions").value<QObject *>(), &actions);
}

// What a view closes with becomes the kind's Result, or none (logged) when it does not fit.
TEST(DialogResults, theClosingValueBecomesTheResultTypeOrNoneWithALogLine)
{
    LogCapture log;
    const QString entry = QStringLiteral("showSample");
    EXPECT_EQ(DialogResults::to<QString>(QVariant(QStringLiteral("x")), entry), QStringLiteral("x"));
    EXPECT_EQ(DialogResults::to<QString>(QVariant(QVariantMap{{"a", 1}}), entry), std::nullopt);
    EXPECT_EQ(DialogResults::to<qint64>(QVariant(QStringLiteral("12")), entry), qint64(12));
    EXPECT_EQ(DialogResults::to<qint64>(QVariant(QStringLiteral("12 fen")), entry), std::nullopt);
    EXPECT_EQ(DialogResults::to<bool>(QVariant(true), entry), true);
    EXPECT_EQ(DialogResults::to<bool>(QVariant(1), entry), std::nullopt);
    EXPECT_EQ(DialogResults::to<bool>(std::nullopt, entry), std::nullopt);
    EXPECT_EQ(DialogResults::to<bool>(QVariant(), entry), std::nullopt);

    // A record: the value itself, or a JavaScript object read field by field.
    const SelectDateResult picked{QStringLiteral("2026-12-01 00:00:00"), QStringLiteral("2026-12-31 23:59:59"), 30};
    EXPECT_EQ(DialogResults::to<SelectDateResult>(QVariant::fromValue(picked), entry), picked);
    const QVariantMap fromView{{"starTimeStr", picked.starTimeStr}, {"endTimeStr", picked.endTimeStr}, {"dayIndex", 30}};
    EXPECT_EQ(DialogResults::to<SelectDateResult>(QVariant(fromView), entry), picked);
    EXPECT_EQ(DialogResults::to<SelectDateResult>(QVariant(QVariantMap{{"dayIndex", "many"}}), entry), std::nullopt);
    EXPECT_EQ(DialogResults::to<SelectDateResult>(QVariant(7), entry), std::nullopt);
    EXPECT_EQ(DialogResults::to<QVariantMap>(QVariant(fromView), entry), fromView);

    EXPECT_EQ(log.matching(QStringLiteral("showSample: result is not a text")).size(), 1);
    EXPECT_EQ(log.matching(QStringLiteral("showSample: result is not an integer")).size(), 1);
    EXPECT_EQ(log.matching(QStringLiteral("showSample: result is not a boolean")).size(), 1);
    EXPECT_EQ(log.matching(QStringLiteral("showSample: result field dayIndex does not fit")).size(), 1);
    EXPECT_EQ(log.matching(QStringLiteral("showSample: result is not a record")).size(), 1);
}

// The kit's text dialog through the real view: the typed input is the view's, the text it closes
// with is the opener's result, and the handle goes where the placement says.
TEST_F(DialogKindTest, theInputsReachTheViewAndTheClosingValueComesBackTyped)
{
    load();
    auto out = std::make_shared<Captured>();
    KitDialogs::CustomTextInputs inputs;
    inputs.initialText = QStringLiteral("no onions");
    DialogHandle handle;
    DialogPlacement placement;
    placement.handle = &handle;
    keep(DialogUtils::open(KitDialogs::customText, std::move(inputs), placement), out);
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("customTextDialog")) != nullptr; }));
    EXPECT_EQ(harness->find(QStringLiteral("customTextDialog"))->property("initialText"), QStringLiteral("no onions"));
    ASSERT_TRUE(handle.isOpen());
    EXPECT_EQ(handle, topRoute());
    EXPECT_FALSE(out->done);
    handle.close(QStringLiteral("less salt"));
    ASSERT_TRUE(closed_(out));
    EXPECT_EQ(out->value, QVariant(QStringLiteral("less salt")));
    EXPECT_TRUE(harness->takeWarnings().isEmpty());
}

TEST_F(DialogKindTest, aKindsControllerLivesExactlyAsLongAsItsDialog)
{
    load();
    QPointer<QObject> made;
    const DialogKind<NoDialogInputs, void> tip{
        QStringLiteral("showSampleTip"), QStringLiteral("SubmitOrderAbnormalTipDialog"),
        {.mechanism = DialogMechanism::overlay, .waits = false},
        [&made](const NoDialogInputs &) -> QObject * {
            auto *logic = new SubmitOrderAbnormalTipLogic(QStringLiteral("sold out"), false, std::nullopt);
            made = logic;
            return logic;
        }};
    const DialogHandle handle = DialogUtils::present(tip, NoDialogInputs{});
    ASSERT_TRUE(handle.isOpen());
    ASSERT_FALSE(made.isNull());
    // Not in the app-wide registry: the view has it as its own.
    EXPECT_FALSE(ControllerRegistry::instance().contains(QStringLiteral("SubmitOrderAbnormalTipLogic")));
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("submitOrderAbnormalTip")) != nullptr; }));
    EXPECT_EQ(harness->find(QStringLiteral("submitOrderAbnormalTip"))->property("logic").value<QObject *>(), made.data());
    handle.close();
    ASSERT_TRUE(harness->waitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return made.isNull();
    }));
}

// A kind that shares its page's controller: the one the opener gives is the view's and nothing is
// made; with none given, each opening makes one of the dialog's own.
TEST(DialogKind, aKindWorksOnTheGivenControllerOrMakesItsOwn)
{
    const DialogKind<PageLogicInputs, void> kind{QStringLiteral("showPageDialog"), QStringLiteral("PageDialog"), {},
                                                 DialogKind<PageLogicInputs, void>::givenOrOwn<PageLogic>()};
    EXPECT_TRUE(kind.hasController());
    PageLogic page;
    struct Case {
        const char *name;
        PageLogic *given;
        bool makesOwn;
    };
    for (const Case &c : {Case{"given", &page, false}, Case{"none given", nullptr, true}}) {
        SCOPED_TRACE(c.name);
        PageLogicInputs inputs;
        inputs.logic = c.given;
        std::unique_ptr<QObject> made(kind.makeController(inputs));
        EXPECT_EQ(made != nullptr, c.makesOwn);
        if (made) {
            EXPECT_NE(qobject_cast<PageLogic *>(made.get()), nullptr);
            EXPECT_NE(made.get(), &page);
        }
    }
    // The registry's default opening gives none.
    const std::unique_ptr<QObject> byDefault(kind.makeDefaultController());
    EXPECT_NE(qobject_cast<PageLogic *>(byDefault.get()), nullptr);
}

// A dialog that reads the scanner keeps the blind scan paused while it is open, once per opening.
TEST_F(DialogKindTest, aScannerDialogPausesTheBlindScanWhileItIsOpen)
{
    load();
    QStringList calls;
    DialogUtils::setBlindScanHooks({[&](const QString &r) { calls << "pause " + r; },
                                    [&](const QString &r) { calls << "resume " + r; }});
    const DialogKind<KitDialogs::CustomTextInputs, QString> scanning{
        QStringLiteral("showSampleScan"), QStringLiteral("CustomTextDialog"), {.pausesBlindScan = QStringLiteral("sampleScan")}};
    auto out = std::make_shared<Captured>();
    KitDialogs::CustomTextInputs inputs;
    keep(DialogUtils::open(scanning, std::move(inputs)), out);
    EXPECT_EQ(calls, QStringList{"pause sampleScan"});
    topRoute().close(QStringLiteral("6901234567892"));
    ASSERT_TRUE(closed_(out));
    EXPECT_EQ(calls, (QStringList{"pause sampleScan", "resume sampleScan"}));
    EXPECT_EQ(out->value, QVariant(QStringLiteral("6901234567892")));
    DialogUtils::setBlindScanHooks({});
}

TEST(DialogRegistry, aNameTwoKindsClaimIsRefusedAndKeptAsAProblem)
{
    LogCapture log;
    const DialogKind<NoDialogInputs, void> first{QStringLiteral("showSampleTwice"), QStringLiteral("ScanCodeFailDialog")};
    const DialogKind<NoDialogInputs, bool> second{QStringLiteral("showSampleTwice"), QStringLiteral("CustomTextDialog")};
    EXPECT_TRUE(DialogRegistry::add(first));
    EXPECT_TRUE(DialogRegistry::add(first)); // a wiring installed again
    EXPECT_FALSE(DialogRegistry::add(second));
    EXPECT_EQ(DialogRegistry::find(QStringLiteral("showSampleTwice")), &first);
    EXPECT_EQ(DialogRegistry::problems(),
              QStringList{"dialog showSampleTwice is added twice (views ScanCodeFailDialog and CustomTextDialog)"});
    EXPECT_EQ(log.matching(QStringLiteral("showSampleTwice is added twice")).size(), 1);

    const RouteDef page = Routes::route("/sampleTwice", "MoreView");
    EXPECT_TRUE(Routers::add(page));
    EXPECT_TRUE(Routers::add(page));
    EXPECT_FALSE(Routers::add(Routes::route("/sampleTwice", "SetUpMain")));
    EXPECT_EQ(Routers::find(QStringLiteral("/sampleTwice"))->page, QStringLiteral("MoreView"));
    EXPECT_EQ(Routers::problems(), QStringList{"route /sampleTwice is added twice (pages MoreView and SetUpMain)"});
}

} // namespace dialog_kind_test

#include "dialog_kind_test.moc"
