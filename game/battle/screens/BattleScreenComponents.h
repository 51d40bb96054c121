#pragma once

// Registers the battle's screens and their buttons with the engine so templates can name them.
void RegisterBattleScreenComponents();
