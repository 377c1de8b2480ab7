#pragma once

// Dialogs opened through their DialogUtils entries on the dialog stage, against the fake merchant
// server, drawn at 1920 x 1080. The stage is wired either as the whole program is at start
// (DialogStageTest, for flows through the program) or as one feature stands alone on what it uses
// (FeatureStageTest, for a feature's own tests). A test's fixture derives from one of them and adds
// what its dialogs need.

#include "pub/widget/navigation/app_navigator.h"
#include "feature_stage.h"
#include "on_the_program.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "net/local/sp_manager.h"
#include "pub/entity/cart/cart_record_hooks.h"
#include "net/net_test_fixture.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "qml/qml_harness.h"
#include "recording_toast_presenter.h"
#include "screenshot.h"
#include "temp_home.h"
#include "utils/app_toast.h"

#include <QCoro/QCoroTask>
#include <QQuickItem>
#include <QTest>

#include <memory>
#include <optional>

// What an entry handed back, once its dialog closed.
struct EntryOutcome {
    bool done = false;
    std::optional<QVariant> value;
};

template <class Task> QCoro::Task<> runEntry(Task task, std::shared_ptr<EntryOutcome> out)
{
    auto value = co_await std::move(task);
    if (value)
        out->value = QVariant::fromValue(*value);
    out->done = true;
}

inline QCoro::Task<> runVoidEntry(QCoro::Task<> task, std::shared_ptr<EntryOutcome> out)
{
    co_await std::move(task);
    out->done = true;
}

class StageTest : public PipelineTest {
protected:
    using Json = nlohmann::ordered_json;

    // What the stage's seams, factories, dialogs and routes are.
    virtual void installWiring() = 0;

    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        installWiring();
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
    }
    void TearDown() override
    {
        CartRecordHooks::reset();
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        if (harness)
            harness->processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        harness.reset();
        PipelineTest::TearDown();
    }
    void load(const char *language = "zh", const char *country = "CN")
    {
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        DialogUtils::setScreenSize(QSizeF(1920, 1080));
        const QUrl stage = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"));
        ASSERT_TRUE(harness->load(stage)) << harness->lastErrors().join('\n').toStdString();
        AppToast::setPresenter(&toasts);
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
    }
    // The login record that request bodies take their merchant and shop from.
    static void signInAs(const char *merchId = "M1", const char *shopId = "S1")
    {
        const QString merch = QString::fromLatin1(merchId);
        const QString shop = QString::fromLatin1(shopId);
        CartRecordHooks::instance().loginResponse = [merch, shop]() -> std::optional<LoginResponseEntity> {
            LoginResponseEntity login;
            login.merchId = merch;
            login.shopId = shop;
            return login;
        };
    }
    bool shown(const char *name)
    {
        return harness->waitFor([&] { return harness->find(QString::fromLatin1(name)) != nullptr; });
    }
    bool gone(const char *name)
    {
        return harness->waitFor([&] { return harness->find(QString::fromLatin1(name)) == nullptr; });
    }
    void tap(const char *name)
    {
        ASSERT_TRUE(harness->click(QString::fromLatin1(name))) << name;
        harness->processEvents();
    }
    QString textOf(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }
    void typeKeys(const char *name, const QString &keys)
    {
        QQuickItem *input = harness->find(QString::fromLatin1(name));
        ASSERT_NE(input, nullptr);
        input->forceActiveFocus();
        for (const QChar c : keys)
            QTest::keyClick(harness->window(), c.toLatin1());
        harness->processEvents();
    }
    QStringList toastTexts() const
    {
        QStringList out;
        for (const auto &t : toasts.toasts)
            out << t.message;
        return out;
    }
    bool closed(const std::shared_ptr<EntryOutcome> &outcome)
    {
        return harness->waitFor([&] { return outcome->done; });
    }
    // The stage drawn as `<folder>/<dialog>_<language>_<country>.png`, after its animations settle.
    void snapshotIn(const char *folder, const char *dialog, const char *language, const char *country)
    {
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(),
                                        QStringLiteral("%1/%2_%3_%4.png")
                                            .arg(QString::fromLatin1(folder), QString::fromLatin1(dialog),
                                                 QString::fromLatin1(language), QString::fromLatin1(country)),
                                        0.01));
    }
    Json lastBody(const char *path) const
    {
        const auto sent = server.requestsTo(QString::fromLatin1(path));
        return sent.isEmpty() ? Json() : Json::parse(sent.last().bodyText().toStdString());
    }

    TempHome home;
    RecordingToastPresenter toasts;
    std::unique_ptr<QmlHarness> harness;
};

// The whole program's wiring.
using DialogStageTest = OnTheProgram<StageTest>;

// One feature's own wiring and what it uses (feature_stage.h); a fixture names its feature:
// `MyDialogsTest() : FeatureStageTest("order_detail") {}`.
class FeatureStageTest : public StageTest {
protected:
    explicit FeatureStageTest(const char *feature) : stagedFeature(feature) {}
    void installWiring() override { FeatureStage::install(stagedFeature); }

    const char *stagedFeature;
};
