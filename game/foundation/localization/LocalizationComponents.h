#pragma once

// Makes "LocalizationManager" available to scenes.
void RegisterLocalizationComponents();
