package android.app;

/** Stands in for the platform's activity class, which exists only on a device. */
public class Activity {}
