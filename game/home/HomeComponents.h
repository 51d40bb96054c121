#pragma once

// The home screen, its start-up and the level select, with their template bindings.
void RegisterHomeComponents();
