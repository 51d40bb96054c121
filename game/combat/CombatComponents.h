#pragma once

// Registers the combat components with the engine so templates can name them.
void RegisterCombatComponents();
