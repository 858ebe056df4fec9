package clinictest;

import java.util.ArrayList;
import java.util.List;

/** What the stand-in host classes were asked to do, in order. */
public final class HostLog {
    private static final List<String> calls = new ArrayList<>();

    private HostLog() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    /** Every call recorded so far, one per line. */
    public static synchronized String joined() {
        return String.join("\n", calls);
    }

    public static synchronized void clear() {
        calls.clear();
    }

    /** Loads the game library the way the host's activity does. */
    public static void loadGame() {
        System.loadLibrary("game");
    }
}
