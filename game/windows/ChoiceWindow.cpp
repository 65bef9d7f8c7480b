/*
 * Lets a popup take one answer for each opening. OnShow numbers the opening and marks it
 * unanswered, and OnHide closes it, so late results find nothing to answer.
 */
#include "game/windows/ChoiceWindow.h"

#include "engine/reflect/Reflect.h"
#include "game/windows/RewardedVideo.h"

REFLECT(ChoiceWindow, QV::WindowNotify)

void ChoiceWindow::OnShow(const Value& userData) {
    WindowNotify::OnShow(userData);
    ++_opening;
    _isUnanswered = true;
}

void ChoiceWindow::OnHide(const Value& userData) {
    WindowNotify::OnHide(userData);
    _isUnanswered = false;
}

bool ChoiceWindow::AnswerByVideo(Action onWatched, Action onFailed) {
    const auto whileUnanswered = [this](Action action, bool answers) {
        // The number is captured when the video is offered: a result from opening 1 is dropped
        // during opening 2, though that one is unanswered too. A failed video leaves the question
        // open, so the player can still choose.
        return Action{this, [this, opening = _opening, action = std::move(action), answers] {
                          if (opening == _opening && _isUnanswered) {
                              _isUnanswered = !answers;
                              action();
                          }
                      }};
    };
    return _isUnanswered &&
           ShowRewardedVideo(whileUnanswered(std::move(onWatched), true), whileUnanswered(std::move(onFailed), false));
}
