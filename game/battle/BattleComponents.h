#pragma once

// Registers the battle components with the engine so scenes and templates can name them.
void RegisterBattleComponents();
