#pragma once

// What the voice announcements provide at start: the voice settings page's controller factory.
// The engine itself is called directly through VoicePlayHandle. Called once by the composition
// root.
class VoicePlayWiring {
public:
    static void install();
};
