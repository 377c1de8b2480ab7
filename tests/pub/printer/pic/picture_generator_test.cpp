// The off-screen picture generator: one slot per kind, tasks in arrival order, the same task
// once, and a slot freed only by its result's completion call.
#include "pub/printer/pic/picture_generator.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A view that draws a small picture, or throws, and counts its draws.
class CountingView final : public ATempWidget {
public:
    // The view only borrows the counter, so whatever owns it must outlive the view; here that is
    // the fixture's draws member.
    explicit CountingView(int *draws, bool fails = false) : _draws(draws), _fails(fails) {}
    std::optional<QImage> render() const override
    {
        // Counted before the throw, so a drawing that fails still shows up in the count.
        ++*_draws;
        if (_fails)
            throw std::runtime_error("drawing failed");
        QImage picture(8, 4, QImage::Format_RGB32);
        picture.fill(Qt::white);
        return picture;
    }

private:
    int *_draws;
    bool _fails;
};

// GoogleTest builds a new fixture for every test, so each one starts with new factories, no
// results and a draw count of zero. The provider is a singleton and carries over from test to
// test.
struct GeneratorFixture : ::testing::Test {
    std::unique_ptr<ReceiptGeneratorFactory> receipts = std::make_unique<ReceiptGeneratorFactory>(QList<int>{1});
    std::unique_ptr<LabelGeneratorFactory> labels = std::make_unique<LabelGeneratorFactory>(QList<int>{2});
    QList<PicGenerateResultPtr> results;
    QMetaObject::Connection listening;
    int draws = 0;

    void SetUp() override
    {
        // The connection has no context object and its lambda holds the fixture's address. Nothing
        // but an explicit disconnect ends it, and the provider outlives the fixture.
        listening = QObject::connect(&PictureGeneratorProvider::instance(), &PictureGeneratorProvider::picGenerateResult,
                                     [this](PicGenerateResultPtr r) { results.append(r); });
    }
    // Disconnecting a handle that is already disconnected just returns false, so a test may stop
    // listening early by itself.
    void TearDown() override { QObject::disconnect(listening); }

    // Every call makes a new task and a new view, so two tasks are the same only when a test
    // passes the same pointer twice. All views of a test add to one draw count.
    PicGenerateTaskPtr task(PrintTypeEnum kind, bool fails = false, const QString &flow = QString())
    {
        auto t = std::make_shared<PicGenerateTask>();
        t->view = std::make_shared<CountingView>(&draws, fails);
        t->kind = kind;
        t->content.flowId = flow;
        return t;
    }
    void spin()
    {
        // A fixed number of passes instead of a wait for a condition, because the tests also need
        // to see that no further result arrives.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(GeneratorFixture, TwoReceiptsAreDrawnInTurn)
{
    auto first = task(PrintTypeEnum::receipt, false, QStringLiteral("f1"));
    auto second = task(PrintTypeEnum::receipt, false, QStringLiteral("f2"));
    PictureGeneratorProvider::instance().addPicGeneratorTask(first);
    PictureGeneratorProvider::instance().addPicGeneratorTask(second);
    spin();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.at(0)->task, first);
    EXPECT_EQ(draws, 1) << "the second waits for the first result's completion";
    // The first task has left the queue for the slot, so only the second is still pending.
    EXPECT_EQ(receipts->pendingCount(), 1);
    results.at(0)->complete();
    results.at(0)->complete(); // a second call does nothing
    spin();
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results.at(1)->task, second);
    ASSERT_TRUE(results.at(1)->picture.has_value());
    EXPECT_EQ(results.at(1)->picture->size(), QSize(8, 4));
}

TEST_F(GeneratorFixture, AReceiptAndALabelAreDrawnTogether)
{
    PictureGeneratorProvider::instance().addPicGeneratorTask(task(PrintTypeEnum::receipt));
    PictureGeneratorProvider::instance().addPicGeneratorTask(task(PrintTypeEnum::label));
    spin();
    // Neither result has been completed at this point, so the two kinds cannot be sharing one
    // slot.
    ASSERT_EQ(results.size(), 2);
    EXPECT_NE(results.at(0)->task->kind, results.at(1)->task->kind);
}

TEST_F(GeneratorFixture, TheSameTaskIsQueuedOnce)
{
    // This task occupies the receipt slot, so the other one is still waiting in the queue when it
    // is added again.
    auto busy = task(PrintTypeEnum::receipt);
    auto twice = task(PrintTypeEnum::receipt);
    PictureGeneratorProvider::instance().addPicGeneratorTask(busy);
    PictureGeneratorProvider::instance().addPicGeneratorTask(twice);
    PictureGeneratorProvider::instance().addPicGeneratorTask(twice);
    spin();
    EXPECT_EQ(receipts->pendingCount(), 1);
    results.at(0)->complete();
    spin();
    ASSERT_EQ(results.size(), 2);
    // Frees the slot once more: a duplicate left in the queue would now be drawn as a third
    // result.
    results.at(1)->complete();
    spin();
    EXPECT_EQ(results.size(), 2);
    EXPECT_EQ(draws, 2);
}

TEST_F(GeneratorFixture, AFailedDrawingGivesAResultWithoutPictureAndFreesTheSlot)
{
    PictureGeneratorProvider::instance().addPicGeneratorTask(task(PrintTypeEnum::receipt, true));
    PictureGeneratorProvider::instance().addPicGeneratorTask(task(PrintTypeEnum::receipt));
    spin();
    ASSERT_EQ(results.size(), 1);
    EXPECT_FALSE(results.at(0)->picture.has_value());
    // Without a picture the conversion gives an empty optional instead of throwing or returning
    // empty bytes.
    EXPECT_FALSE(QCoro::waitFor(results.at(0)->convertUint8List()).has_value());
    results.at(0)->complete();
    spin();
    ASSERT_EQ(results.size(), 2);
    ASSERT_TRUE(results.at(1)->picture.has_value());
    const auto png = QCoro::waitFor(results.at(1)->convertUint8List());
    ASSERT_TRUE(png.has_value());
    // The hex escape ends at the letter P, which is no hex digit, so this is the four-byte start
    // of the PNG signature.
    EXPECT_TRUE(png->startsWith("\x89PNG"));
}

TEST_F(GeneratorFixture, AResultNobodyTakesDoesNotHoldTheSlot)
{
    // With no listener nobody can call complete(), so the second label is drawn only if the slot
    // is released without that call.
    QObject::disconnect(listening);
    PictureGeneratorProvider::instance().addPicGeneratorTask(task(PrintTypeEnum::label));
    PictureGeneratorProvider::instance().addPicGeneratorTask(task(PrintTypeEnum::label));
    spin();
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(labels->busyCount(), 0);
}
