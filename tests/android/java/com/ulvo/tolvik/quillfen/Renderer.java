package com.ulvo.tolvik.quillfen;

public final class Renderer {
    public static native void nativeSetFolders(String assets, String data, String external);
    public static native void nativeInit(int width, int height);
    public static native void nativeResize(int width, int height);
    public static native void nativeRender();
    public static native boolean nativeIsEnding();
    public static native void nativeOnPause();
    public static native void nativeOnResume();

    public static native void nativeTouchBegan(int id, float x, float y);
    public static native void nativeTouchMoved(int id, float x, float y);
    public static native void nativeTouchEnded(int id, float x, float y);
    public static native void nativeTouchCancelled(int id, float x, float y);
    public static native boolean nativeKeyDown(int keyCode);

    public static native void nativeInsertText(String text);
    public static native void nativeDeleteBackward();
    public static native String nativeGetContentText();
    public static native int nativeGetEditBoxHeight();
    public static native void nativeKeyboardWillShow(int width, int height);
    public static native void nativeKeyboardWillHide();
    public static native void nativeInputBoxEntered(String text);
}
