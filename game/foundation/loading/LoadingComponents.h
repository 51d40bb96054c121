/*
 * Declares the call that registers the loading screen's component by name.
 */
#pragma once

void RegisterLoadingComponents();
