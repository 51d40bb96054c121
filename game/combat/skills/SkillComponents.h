#pragma once

// Registers the skill classes with the skill controllers' factory, and their projectiles and
// weapons with the engine so templates can name them.
void RegisterSkillComponents();
