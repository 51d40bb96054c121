#pragma once

// The meta-game's scene components (the top bar) with their template bindings, and the owners
// of the meta-game records in the save file.
void RegisterMetaComponents();
