#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// How a shown advert ended, reported once per show to its finish callback.
enum class ShowResult { Finished, Skipped, Failed };

std::string_view toString(ShowResult r);

// What the ad service answers when asked for an advert: the scripted behaviour in tests
// and the console, and the fill behaviour setting of the game.
//   Finish  every placement has content; a shown advert plays to its end
//   Skip    content, but the player skips the advert
//   Fail    content, but playing it fails
//   NoFill  no placement has content and none is ready (an offline phone)
enum class AdMode { Finish, Skip, Fail, NoFill };

std::string_view toString(AdMode m);
std::optional<AdMode> adModeFromName(std::string_view name);

// The kind of advert a placement holds.
enum class AdKind { RewardedVideo, Video, Image, Banner };

// A placement's content as the service hands it out.
struct AdContent {
    std::string placementId;
    AdKind kind = AdKind::Video;
    // A video the player can be shown full screen (rewarded or skippable).
    bool isVideo() const { return kind == AdKind::RewardedVideo || kind == AdKind::Video; }
    // Anything that can be shown full screen: a video or an image advert (not a banner).
    bool isShowable() const { return kind != AdKind::Banner; }
    bool skippable() const { return kind == AdKind::Video || kind == AdKind::Image; }
};

// One show request, as handed to a presenter.
struct AdRequest {
    AdContent content;
    // The result the service's mode asks for; a presenter with a real player choice
    // (the windowed overlay's skip button) may report otherwise.
    ShowResult scripted = ShowResult::Finished;
};

}  // namespace eng
