package com.ulvo.tolvik.quillfen;

import static java.nio.charset.StandardCharsets.UTF_8;

import com.ulvo.tolvik.quillfen.msgs.MsgMgr;
import java.io.ByteArrayInputStream;
import java.io.File;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Base64;
import java.util.Comparator;
import java.util.Objects;
import java.util.zip.InflaterInputStream;

/** Runs one test, each in a VM of its own. The arguments: its name, the content, a scratch folder. */
public final class JvmTest {
    private static final short COPY_MESSAGE = 10110;
    private static final short ACTION_MESSAGE = 10200;
    private static final short CRASH_REPORT_STORED = 119;
    private static final int WIDTH = 480;
    private static final int HEIGHT = 320;
    private static final String EMOJI = "\uD83C\uDCCF";
    /** The language of the edition that the library is built for. */
    private static final String LANGUAGE = "es";

    private static String content;
    private static Path scratch;
    private static Path dumps;

    public static void main(String[] arguments) throws Exception {
        content = arguments[1];
        scratch = Path.of(arguments[2]);
        if (Files.exists(scratch))
            Files.walk(scratch).sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        dumps = Files.createDirectories(scratch.resolve("dumps"));

        JvmTest.class.getDeclaredMethod(arguments[0]).invoke(null);
        // Android ends a process by killing it, with its threads still at work.
        Runtime.getRuntime().halt(0);
    }

    static void hostData() {
        load("quillfen");
        String[] expected = {"1001", System.getProperty("quillfen.version"), "https://127.0.0.1:1/api/v1/dump_log.php",
                             "2", "device " + EMOJI, "1.2.3", dumps.toString(), LANGUAGE, "1", "4", "0", "1", ""};
        for (int index = 0; index < expected.length; ++index)
            expect(expected[index], DataLayer.GetData(index));
        expect("1", DataLayer.GetData(10));
        expect("", DataLayer.GetData(-1));

        DataLayer.setDeviceId(null);
        expect("device " + EMOJI, DataLayer.GetData(4));
    }

    static void messages() throws Exception {
        load("quillfen-probed");
        Probe.echoMessages();

        // A second thread sends while this one dispatches: nothing is lost, and nothing overtakes.
        final int count = 2000;
        Thread sender = new Thread(() -> {
            for (int i = 0; i < count; ++i)
                DataLayer.sendDataToCpp(copyFrame("queued " + i));
        });
        sender.start();
        do {
            DataLayer.invokeMsg(copyFrame("now"));
        } while (sender.isAlive());
        DataLayer.invokeMsg(copyFrame("now"));
        MsgMgr.received.removeIf(frame -> Arrays.equals(frame, copyFrame("now")));
        for (int i = 0; i < count; ++i)
            expect(copyFrame("queued " + i), MsgMgr.received.poll());

        DataLayer.sendDataToCpp(copyFrame("first"));
        Probe.sendFromUnknownThread();
        expect(null, MsgMgr.received.poll());
        DataLayer.invokeMsg(copyFrame(EMOJI));
        expect(copyFrame("first"), MsgMgr.received.poll());
        expect(copyFrame(EMOJI), MsgMgr.received.poll());

        MsgMgr.receiver = frame -> {
            throw new IllegalStateException("must not come back out of invokeMsg");
        };
        DataLayer.invokeMsg(copyFrame("thrown at"));
    }

    static void hostQueries() {
        load("quillfen-probed");
        Probe.noteFacts();
        expect("device " + EMOJI + ";android;ad;model;1.2.3;8.0;package;en_us;a,b;aid;mac;imei;", Probe.takeNotes());

        Probe.askHost();
        expect("network 0;clipboard ;secret;refused;", Probe.takeNotes());
        expect(true, Quillfen.isKeyboardShown);
        expect("title text 2 1 0 12", Quillfen.inputBox);
        Renderer.nativeInputBoxEntered("42");
        Renderer.nativeInputBoxEntered("unasked");
        expect("entered 42;", Probe.takeNotes());

        Quillfen.clipboard = EMOJI;
        Probe.askHost();
        expect("network 0;clipboard " + EMOJI + ";secret;refused;", Probe.takeNotes());
    }

    static void input() {
        load("quillfen-probed");
        Renderer.nativeResize(WIDTH, HEIGHT);
        Probe.noteInput();

        Renderer.nativeTouchBegan(1, 10, 20);
        Renderer.nativeTouchBegan(2, 50, 60);
        Renderer.nativeTouchMoved(1, 11, 21);
        Renderer.nativeTouchEnded(1, 12, 22);
        Renderer.nativeTouchCancelled(2, 50, 60);
        expect("began 1 10 300;began 2 50 260;moved 1 11 299;ended 1 12 298;cancelled 2 50 260;", Probe.takeNotes());

        final int back = 4, menu = 82, volumeUp = 24;
        expect(true, Renderer.nativeKeyDown(back) && Renderer.nativeKeyDown(menu) && !Renderer.nativeKeyDown(volumeUp));
        Renderer.nativeKeyboardWillShow(WIDTH, 100);
        Renderer.nativeInsertText(EMOJI);
        Renderer.nativeDeleteBackward();
        Renderer.nativeKeyboardWillHide();
        expect("back;menu;keyboard 100;" + EMOJI + " (4 bytes);delete;no keyboard;", Probe.takeNotes());
        expect("content", Renderer.nativeGetContentText());
        expect(77, Renderer.nativeGetEditBoxHeight());
    }

    static void renderer() throws Exception {
        load("quillfen");
        startSurface();
        renderUntilDrawn();

        Renderer.nativeOnPause();
        startSurface();
        Renderer.nativeOnResume();
        renderUntilDrawn();
    }

    /** On the device's own clock, and as far as the game gets without a server. */
    static void startup() throws Exception {
        load("quillfen-probed");
        startSurface();
        renderUntil("screen 53;not loaded;");
        renderUntil("screen 1;not loaded;");
        renderUntil("screen 1;loaded;");
    }

    /** An empty frame from a Java thread fails the library's assertion, whose box is shown on the GL thread. */
    static void assertionBox() throws Exception {
        load("quillfen");
        startSurface();
        Thread sender = new Thread(() -> DataLayer.sendDataToCpp(new byte[0]));
        sender.start();
        sender.join();
        expect(null, Quillfen.messageBox);
        Renderer.nativeRender();
        expect(true, Quillfen.messageBox.matches("Assert error: DataLayer\\.cpp function:queueFrames line:\\d+"));
    }

    /** Passes only by way of the crash action, which the library sends while it reports the crash. */
    static void crash() throws Exception {
        load("quillfen");
        startSurface();
        Thread sender = new Thread(() -> DataLayer.sendDataToCpp(copyFrame("from Java")));
        sender.start();
        sender.join();
        Renderer.nativeRender();

        MsgMgr.receiver = frame -> {
            ByteBuffer action = ByteBuffer.wrap(frame).order(ByteOrder.LITTLE_ENDIAN);
            if (action.getShort(2) != ACTION_MESSAGE || action.getShort(4) != CRASH_REPORT_STORED)
                return;
            try {
                checkCrashReport();
                Runtime.getRuntime().halt(0);
            } catch (Throwable failure) {
                failure.printStackTrace();
                Runtime.getRuntime().halt(1);
            }
        };
        Device.crash();
        throw new AssertionError("survived");
    }

    private static void checkCrashReport() throws Exception {
        Path[] files = Files.list(dumps).sorted().toArray(Path[]::new);
        expect(2, files.length);
        expect("MDMP", new String(Files.readAllBytes(files[0]), 0, 4, UTF_8));
        expect("1", DataLayer.GetData(10));

        byte[] block = Base64.getDecoder().decode(Files.readString(files[1]).split("Param3 value=\"")[1].split("\"")[0]);
        var stream = new InflaterInputStream(new ByteArrayInputStream(block, Integer.BYTES, block.length));
        expect(true, new String(stream.readAllBytes(), UTF_8).contains("type=MsgLocPlatformCopy"));
    }

    /** Starts the library as the activity does. */
    private static void load(String library) {
        Quillfen.deployment = """
            {"hosts": {"default": "127.0.0.1:1"},
             "games": [{"platform": "android", "language": "%s", "id": "1001"}],
             "keys": {"login": "00000000000000000000000000000000", "bind": "00000000000000000000000000000000"}}"""
            .formatted(LANGUAGE);
        System.loadLibrary(library);
        Renderer.nativeSetFolders(content, scratch.resolve("data").toString(), scratch.resolve("external").toString());
        DataLayer.setDeviceId("device " + EMOJI);
        DataLayer.setAndroidId("android");
        DataLayer.setGoogleAdvertisingId("ad");
        DataLayer.setDeviceModel("model");
        DataLayer.setVersionName("1.2.3");
        DataLayer.setSystemVersion("8.0");
        DataLayer.setPackageName("package");
        DataLayer.setLanguage("EN_us");
        DataLayer.setAccounts("a|b");
        DataLayer.setDumpFilePath(dumps.toString());
        DataLayer.setAId("aid");
        DataLayer.setMacAddress("mac");
        DataLayer.setIMEI("imei");
    }

    private static void startSurface() {
        expect(true, Device.createContext(WIDTH, HEIGHT));
        Renderer.nativeInit(WIDTH, HEIGHT);
        expect(false, Renderer.nativeIsEnding());
    }

    /** Pictures are decoded in the background, and only they bring this many colours. */
    private static void renderUntilDrawn() throws InterruptedException {
        for (int frame = 0; frame < 1000; ++frame) {
            Renderer.nativeRender();
            if (Device.countColours() > 100)
                return;
            Thread.sleep(10);
        }
        throw new AssertionError("nothing was drawn");
    }

    private static void renderUntil(String state) throws InterruptedException {
        for (int frame = 0; frame < 5000; ++frame) {
            Renderer.nativeRender();
            Probe.noteStartup();
            if (Probe.takeNotes().equals(state))
                return;
            Thread.sleep(5);
        }
        throw new AssertionError("never reached: " + state);
    }

    private static byte[] copyFrame(String text) {
        byte[] bytes = text.getBytes(UTF_8);
        ByteBuffer frame = ByteBuffer.allocate(8 + bytes.length).order(ByteOrder.LITTLE_ENDIAN);
        return frame.putShort((short) frame.capacity()).putShort(COPY_MESSAGE).putInt(bytes.length).put(bytes).array();
    }

    private static void expect(Object expected, Object actual) {
        if (!Objects.deepEquals(expected, actual))
            throw new AssertionError("expected, actual: " + Arrays.deepToString(new Object[] {expected, actual}));
    }
}
