package clinictest;

/** A host method that fails, to check that the game survives it. */
public final class Thrower {
    private Thrower() {}

    public static void fail(String why) {
        HostLog.record("Thrower.fail(" + why + ")");
        throw new IllegalStateException(why);
    }
}
