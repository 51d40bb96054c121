#pragma once

// Registers the steering components with the engine so scenes and templates can name them.
void RegisterInputComponents();
