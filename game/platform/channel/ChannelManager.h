#pragma once

#include <string>

#include "game/platform/channel/ChannelLinks.h"
#include "game/platform/channel/ChannelType.h"

struct ConfigChannel;

// What the channel the game was published through allows and links to. The host names the
// channel in its configuration, which is read once, when the manager is created.
class ChannelManager {
  public:
    // Created on first use.
    static ChannelManager& Instance();

    // Reads the host's configuration and the link setting and looks the channel up; a table that
    // fails to load throws.
    ChannelManager();

    bool ShowRate() const;
    bool ShowLeadboard() const { return showLeadboard; }
    bool ShowPrivacy() const { return showPrivacy; }
    bool ShowShare() const { return showShare; }
    bool ShowMoreGames() const { return showMoreGames; }
    ChannelType Channel() const { return channel; }
    int ChannelId() const { return channelId; }

    // The channel's store page of the game; "" when the channel has no table row.
    std::string RatGames() const;
    std::string PrivacyUrl() const;
    // The maker's page in the channel's store; "" for stores without one.
    std::string MoreGames() const;

  private:
    const ConfigChannel* configChannel = nullptr;
    bool showRate = false;
    bool showLeadboard = false;
    bool showPrivacy = false;
    bool showShare = false;
    bool showMoreGames = false;
    ChannelType channel = ChannelType::Test;
    int channelId = static_cast<int>(ChannelType::Test);
    ChannelLinks links = ChannelLinks::Load();
};
