#pragma once

#include "framework/presentation/window/WindowNotify.h"
#include "game/Prelude.h"

/// A popup that is answered once each time it opens, however late or often a video's result or a tap arrives.
class ChoiceWindow : public QV::WindowNotify {
public:
    void OnShow(const Value& userData) override;
    void OnHide(const Value& userData) override;

protected:
    /// Whether this opening still waits for its answer.
    bool isUnanswered() const { return _isUnanswered; }
    /// Whether this opening was still unanswered. From now on it is answered.
    bool Answer() { return std::exchange(_isUnanswered, false); }

    /// Offers a video as the answer, and tells whether it was shown. Its result counts only while this very opening
    /// is unanswered.
    bool AnswerByVideo(Action onWatched, Action onFailed = nullptr);

private:
    int _opening = 0;
    bool _isUnanswered = false;

    REFLECTED
};
