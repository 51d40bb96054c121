#pragma once

// Makes "AudioManager" and "AudioButton" available to scenes and templates.
void RegisterGameAudioComponents();
