package hosttest;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.FutureTask;
import java.util.function.BooleanSupplier;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import org.example.voskarin.AppActivity;

/** Runs a test on a game thread, and keeps what the game has told the Java classes. */
public final class Host {
    interface Test {
        void run() throws Exception;
    }

    private static final long PATIENCE_MILLIS = 60_000;
    private static final List<String> heard = new CopyOnWriteArrayList<>();
    private static Thread gameThread;

    static String assetFolder;
    static Path folder;
    static float frameSeconds;

    /** The arguments are the library and the asset folder. The thread that loads the library is not the game's. */
    static void run(String[] arguments, Test test) throws Exception {
        System.load(arguments[0]);
        assetFolder = arguments[1];
        folder = Files.createTempDirectory("voskarin");
        FutureTask<Void> task = new FutureTask<>(() -> {
            test.run();
            return null;
        });
        gameThread = new Thread(task);
        try {
            gameThread.start();
            task.get();
        } finally {
            removeFolder();
        }
    }

    /** Notes a call of the game's. One that comes on a wrong thread is marked, and so matches no expectation. */
    public static void hear(Object... words) {
        String call = Arrays.stream(words).map(String::valueOf).collect(Collectors.joining("|"));
        heard.add(Thread.currentThread() == gameThread ? call : "on another thread: " + call);
    }

    public static void answer(Runnable answer) { new Thread(answer).start(); }

    /** Steps the game until it has made each of the calls, whose words are separated by bars. */
    static void awaitCalls(String... calls) {
        for (String call : calls) stepUntil(call, () -> heard.contains(call));
    }

    /** Steps the game while another thread does the work. */
    static <T> T onAnotherThread(Callable<T> work) throws Exception {
        FutureTask<T> task = new FutureTask<>(work);
        answer(task);
        stepUntil("the other thread", task::isDone);
        return task.get();
    }

    static void stepUntil(String what, BooleanSupplier done) {
        long deadline = System.currentTimeMillis() + PATIENCE_MILLIS;
        while (!done.getAsBoolean()) {
            check(System.currentTimeMillis() < deadline, "waited in vain for " + what + "; heard " + heard);
            check(AppActivity.stepGame(frameSeconds), "the game runs");
        }
    }

    static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError(what);
    }

    static boolean isRefused(Runnable call) {
        try {
            call.run();
            return false;
        } catch (IllegalStateException refusal) {
            return true;
        }
    }

    private static void removeFolder() throws IOException {
        try (Stream<Path> paths = Files.walk(folder)) {
            paths.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        }
    }
}
