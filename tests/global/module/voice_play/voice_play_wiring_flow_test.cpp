// The voice engine through the program's wiring, with only the audio output and the merchant
// server faked: the settings page's controller is registered at start, and a food-ready code the
// server accepts is announced with its platform's clip, one announcement after the other.

#include "module/scanner/cooking_finished_util.h"
#include "module/voice_play/voice_play_setup_main_logic.h"

#include "dialog_stage_fixture.h"
#include "fake_audio_output.h"
#include "pub/widget/navigation/controller_registry.h"

#include <gtest/gtest.h>

namespace {
class VoicePlayWiringFlowTest : public DialogStageTest {
protected:
    void SetUp() override
    {
        audio = &FakeAudio::install();
        DialogStageTest::SetUp();
    }
    FakeAudio *audio = nullptr;
};
} // namespace

TEST_F(VoicePlayWiringFlowTest, acceptedFoodReadyCodesAreAnnouncedInTurn)
{
    EXPECT_TRUE(ControllerRegistry::hasFactory(QString::fromLatin1(VoicePlaySetupMainLogic::typeName)));
    load();
    server.setReply(QStringLiteral("/shop/tessaryBusi/v1/cookingFinished"), FakeReply::envelope("00", "ok"));
    server.setReply(QStringLiteral("/shop/tessaryBusi/v1/douyinSetOrderPrepared"), FakeReply::envelope("00", "ok"));
    audio->hold = true;
    cookingFinishedUtil().cookingFinishedBarCode(QStringLiteral("M1234567"));
    cookingFinishedUtil().cookingFinishedBarCode(QStringLiteral("D7654321"));
    ASSERT_TRUE(harness->waitFor([&] { return server.requests().size() == 2 && !audio->loaded.isEmpty(); }));
    ASSERT_TRUE(harness->settleEvents());
    EXPECT_EQ(audio->loaded.size(), 1) << "the second waits for the first";
    for (int heard = 1; heard <= 2; ++heard) {
        ASSERT_TRUE(harness->waitFor([&] { return audio->playingNow == 1; }));
        audio->finishPlaying();
        ASSERT_TRUE(harness->waitFor([&] { return audio->played.size() == heard; }));
    }
    QStringList clips = audio->clips();
    std::sort(clips.begin(), clips.end()); // the two reports may come back in either order
    EXPECT_EQ(clips, (QStringList{"wm_dy_chucan", "wm_mt_chucan"}));
    EXPECT_FALSE(audio->overlapped);
}
