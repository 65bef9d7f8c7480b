#pragma once

#include "engine/core/Delegate.h"
#include "game/Prelude.h"

/// Offers a rewarded video, with the game's tips for one that is not ready or fails. Tells whether it was shown.
/// However often the native side reports a result, at most one of the two actions runs, once.
bool ShowRewardedVideo(Action onWatched, Action onFailed = nullptr);
