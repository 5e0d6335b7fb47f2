package com.ulvo.tolvik.quillfen;

public final class DataLayer {
    public static native void setDeviceId(String id);
    public static native void setAndroidId(String id);
    public static native void setGoogleAdvertisingId(String id);
    public static native void setDeviceModel(String model);
    public static native void setVersionName(String name);
    public static native void setSystemVersion(String version);
    public static native void setPackageName(String name);
    public static native void setLanguage(String language);
    public static native void setAccounts(String accounts);
    public static native void setDumpFilePath(String folder);
    public static native void setAId(String id);
    public static native void setMacAddress(String address);
    public static native void setIMEI(String imei);

    public static native String GetData(int index);

    public static native void sendDataToCpp(byte[] frames);
    public static native void invokeMsg(byte[] frames);
}
