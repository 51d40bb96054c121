#pragma once

// Makes the award popup, the preview bubble and their cells available to templates.
void RegisterAwardComponents();
