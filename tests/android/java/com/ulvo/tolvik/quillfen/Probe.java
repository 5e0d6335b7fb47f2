package com.ulvo.tolvik.quillfen;

/** See Probe.cpp. */
final class Probe {
    static native String takeNotes();
    static native void noteInput();
    static native void noteFacts();
    static native void noteStartup();
    static native void askHost();
    static native void echoMessages();
    static native void sendFromUnknownThread();
}
