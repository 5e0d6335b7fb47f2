package com.ulvo.tolvik.quillfen;

/** See Device.cpp. */
final class Device {
    static {
        System.loadLibrary("quillfen-device");
    }

    /** Makes a new GL context current; an earlier one is lost. */
    static native boolean createContext(int width, int height);
    static native int countColours();
    static native void crash();
}
