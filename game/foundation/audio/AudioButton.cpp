/*
 * Connects the click event of the button on its own object to the AudioManager, from Start until
 * OnDestroy; a click while there is no manager is silent.
 */
#include "game/foundation/audio/AudioButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/audio/AudioManager.h"

void AudioButton::Start() {
    button = gameObject().GetComponent<eng::Button>();
    if (button) button->onClick.Add(this, &AudioButton::PlaySound);
}

void AudioButton::OnDestroy() {
    // Otherwise the event would keep pointing at this component after its end.
    if (button) button->onClick.Remove(this, &AudioButton::PlaySound);
}

void AudioButton::PlaySound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(audioType);
}

void AudioButton::ReadFields(const eng::Fields& fields) {
    fields.Get("audioType", audioType);
}
