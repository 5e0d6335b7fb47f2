package com.ulvo.tolvik.quillfen.msgs;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.function.Consumer;

public final class MsgMgr {
    public static final Queue<byte[]> received = new ConcurrentLinkedQueue<>();
    public static volatile Consumer<byte[]> receiver = received::add;

    public static void sendDataToJava(byte[] frame) {
        receiver.accept(frame);
    }
}
