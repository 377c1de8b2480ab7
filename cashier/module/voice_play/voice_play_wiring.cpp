/*
 * Registers the settings controller's type at start; VoicePlaySetupUtils::putLogic makes the same
 * call before each put.
 */
#include "module/voice_play/voice_play_wiring.h"

#include "module/voice_play/voice_play_setup_main_logic.h"

void VoicePlayWiring::install() { VoicePlaySetupMainLogic::registerType(); }
