#pragma once

// Stand-in until the leaderboard lands: SubmitUserinfo does nothing. It will upload the profile's
// snapshot (name, level, best level, power) to the leaderboard service.
class SocialManager {
  public:
    static SocialManager& Instance();

    void SubmitUserinfo();

  private:
    SocialManager() = default;
};
