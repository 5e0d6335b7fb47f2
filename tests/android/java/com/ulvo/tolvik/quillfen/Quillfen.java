package com.ulvo.tolvik.quillfen;

/** Stands in for the activity. It leaves out getNetworkType, so that a missing method is tried too. */
public final class Quillfen {
    public static String clipboard;
    public static String deployment;
    public static boolean isKeyboardShown;
    public static String inputBox;
    public static String messageBox;

    public static String getClipboardString() {
        return clipboard;
    }

    public static String getDeployment() {
        return deployment;
    }

    public static void showKeyboard(boolean show) {
        isKeyboardShown = show;
    }

    public static void showInputBox(String title, String text, int mode, int flag, int returnKey, int maxLength) {
        inputBox = String.format("%s %s %d %d %d %d", title, text, mode, flag, returnKey, maxLength);
    }

    public static void showMessageBox(String title, String text) {
        messageBox = title + ": " + text;
    }

    public static String protect(String secret) {
        return "sealed:" + new StringBuilder(secret).reverse();
    }

    public static String unprotect(String text) {
        if (!text.startsWith("sealed:"))
            throw new IllegalArgumentException("not sealed");
        return new StringBuilder(text.substring("sealed:".length())).reverse().toString();
    }
}
