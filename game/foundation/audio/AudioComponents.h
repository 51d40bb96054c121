#pragma once

// Makes "AudioManager" available to scenes.
void RegisterGameAudioComponents();
