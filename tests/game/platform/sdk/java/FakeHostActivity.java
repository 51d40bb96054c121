import android.app.Activity;
import java.util.ArrayList;
import java.util.List;
import org.nightswarm.engine.EnginePlayer;
import org.nightswarm.game.HostMessages;

/**
 * A host activity for tests: records every call as "Method(arg,...)", answers with values the
 * game's fallbacks never give, and throws from every method while failing is set.
 */
public class FakeHostActivity extends Activity {
    private static final List<String> calls = new ArrayList<>();
    private static boolean failing;
    private static String id = "abc";

    public static void install() {
        EnginePlayer.currentActivity = new FakeHostActivity();
        calls.clear();
        failing = false;
        id = "abc";
    }

    public static void setFailing(boolean value) { failing = value; }

    public static void setId(String value) { id = value; }

    /** The calls since the last take, one per line. */
    public static String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    private void record(String call) {
        calls.add(call);
        if (failing) throw new IllegalStateException("host down");
    }

    public String GetDataConfig(String key) {
        record("GetDataConfig(" + key + ")");
        return "value of " + key;
    }

    public String GetAllDataConfig() {
        record("GetAllDataConfig()");
        return "{\"channel\":\"102\"}";
    }

    public void GameAnalytics(String action, String param1, String param2) {
        record("GameAnalytics(" + action + "," + param1 + "," + param2 + ")");
    }

    public String GetID() {
        record("GetID()");
        return id;
    }

    public void AdInit() { record("AdInit()"); }

    public boolean IsVideoAdReady() {
        record("IsVideoAdReady()");
        return true;
    }

    public void LoadVideoAd() { record("LoadVideoAd()"); }

    public void ShowVideoAd() {
        record("ShowVideoAd()");
        HostMessages.sendMessage("OnVideoADCallBack", "1");
    }

    public boolean IsInterstitialAdReady() {
        record("IsInterstitialAdReady()");
        return true;
    }

    public void LoadInterstitialAd() { record("LoadInterstitialAd()"); }

    public void ShowInterstitialAd() { record("ShowInterstitialAd()"); }

    public boolean IsRewardInterstitialAdReady() {
        record("IsRewardInterstitialAdReady()");
        return true;
    }

    public void LoadRewardInterstitialAd() { record("LoadRewardInterstitialAd()"); }

    public void ShowRewardInterstitialAd() {
        record("ShowRewardInterstitialAd()");
        HostMessages.sendMessage("OnRewardInterstitialADCallBack", "0");
    }

    public void ShowBanner() { record("ShowBanner()"); }

    public void HideBanner() { record("HideBanner()"); }

    public void LoginGoogle(boolean isSilent) {
        record("LoginGoogle(" + isSilent + ")");
        HostMessages.sendMessage("OnGoogleLogin", isSilent ? "1" : "0");
    }

    public boolean IsGoogleSignedIn() {
        record("IsGoogleSignedIn()");
        return true;
    }

    public void ShowAllLeaderboardsUI() { record("ShowAllLeaderboardsUI()"); }

    public void PostScoreToLeaderboard(String leaderboardID, int score) {
        record("PostScoreToLeaderboard(" + leaderboardID + "," + score + ")");
    }

    public void UnlockAchievement(String achievementId) { record("UnlockAchievement(" + achievementId + ")"); }
}
