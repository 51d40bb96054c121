package org.nightswarm.game;

/** The host's way back into the game; the game binds the native side at start. */
public class HostMessages {
    public static native void sendMessage(String method, String text);
}
