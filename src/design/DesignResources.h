#pragma once

// Registers the button pictures of the design-time dialogs (under ":/design/") and the product
// icon they show (":/orvel/MAINICON"). A static library's resources are not registered on their
// own; the dialogs call this before they load their layouts.
void InitDesignResources();
