package org.nightswarm.engine;

import android.app.Activity;

/** The engine's Android player: it holds the activity the game runs in. */
public class EnginePlayer {
    public static Activity currentActivity;
}
