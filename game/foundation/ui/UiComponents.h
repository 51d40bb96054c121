#pragma once

// Registers the screen framework's components with the engine so scenes can name them.
void RegisterUiComponents();
