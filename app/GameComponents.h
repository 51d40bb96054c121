#pragma once

// Registers every game component with the engine so scenes and templates can name them.
void RegisterGameComponents();
