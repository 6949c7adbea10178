package game.host;

import java.util.ArrayList;
import java.util.List;

// Stands in for the platform's host: the activity records every request, throws from one,
// lacks another, and reports a watched rewarded video back to the game from a thread of its own.
public class HostPlayer {
    public static Object currentActivity = new Activity();
    public final String instanceField = "";

    public static native void sendToGame(String objectName, String methodName);

    private static final List<String> calls = new ArrayList<>();

    public static synchronized String recorded() { return String.join(",", calls); }

    public static synchronized void clear() { calls.clear(); }

    static synchronized void record(String name) { calls.add(name); }

    public static class Activity {
        public void ShowAD_YS() { record("ShowAD_YS"); }

        public void ShowAD_JL() throws InterruptedException {
            record("ShowAD_JL");
            Thread video = new Thread(() -> sendToGame("ADSS", "RVCallBack"));
            video.start();
            video.join();
        }

        public void ShowAD_Panel() { record("ShowAD_Panel"); }

        public void GameExit() {
            record("GameExit");
            throw new IllegalStateException("the host refuses");
        }

        // Same name as a request, but not callable without an argument.
        public void ShowTestJL(int withAnArgument) { record("ShowTestJL"); }
    }
}
