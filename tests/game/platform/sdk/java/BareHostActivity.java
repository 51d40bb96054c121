import android.app.Activity;
import org.nightswarm.engine.EnginePlayer;

/** A host activity that implements none of the methods the game calls. */
public class BareHostActivity extends Activity {
    public static void install() { EnginePlayer.currentActivity = new BareHostActivity(); }
}
