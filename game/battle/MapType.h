#pragma once

// How a map's blocks are laid out around the character (the ConfigMap column MapType).
enum class MapType : int { Grid = 1, UpAndDown = 2, Fixed = 3 };
