/*
 * Moves the player by setting its rigidbody's velocity from the joystick, keeps the camera above
 * it, and handles being caught, reviving and the timed badges. OnShow chooses one of three starts:
 * hiding, a seeker frozen for the head start, or a pose for the menu. An enabled agent marks the
 * player as in play, isBeCaught cuts off the stick, and while time is above zero GetCaught has no
 * effect.
 */
#include "game/actors/prefab_player.h"

#include "engine/core/Log.h"
#include "engine/render/solid/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/kernel/Loom.h"
#include "framework/presentation/joystick/Joystick.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "game/sight/Detectors.h"
#include "game/state/GameConfig.h"
#include "game/state/GameManager.h"
#include "game/state/LocalKey.h"
#include "game/state/SaveManager.h"

namespace {

// Child 0 is the model, as for every Figure.
constexpr int kDiscChild = 1;
constexpr int kWedgeChild = 2;

void PlaceCamera(Vec3 position, float pitch) {
    Transform& camera = Camera::main()->transform();
    camera.position(position);
    camera.eulerAngles({pitch, 0, 0});
}

// Stopping this routine during the wait leaves the badge on, so whoever stops it must hide the
// badge or start the routine again.
Routine Wear(Ref<SceneObject> badge, float seconds) {
    badge->SetActive(true);
    co_await Seconds{seconds};
    badge->SetActive(false);
}

} // namespace

REFLECT(prefab_player, Figure, isBeCaught, time, shield, speed, star)

void prefab_player::OnShow(const Value& userData) {
    Figure::OnShow(userData);
    ResetPose();
    my_rigidbody = GetComponent<Rigidbody>();
    my_rigidbody->velocity = Vec3(0);
    time = 0;
    ShowDetectors(false);
    if (IsHideMatch()) {
        isBeCaught = false;
        qv::loom().DelayTimeBackCall({this, &prefab_player::StartHiding}, 0);
    } else if (IsSeekMatch()) {
        FreezeAsSeeker();
    } else {
        PoseForMenu();
    }
    _events.On(LocalKey::Event::HideRecover, {this, &prefab_player::HideRecover});
    _events.On(LocalKey::Event::PlayerWin, {this, &prefab_player::PlayerWin});
    _events.On(LocalKey::Event::PlayerDefeat, {this, &prefab_player::PlayerDefeat});
    _events.On(LocalKey::Event::PlayerRecover, {this, &prefab_player::PlayerRecover});
    _events.On(LocalKey::Event::GetShield, {this, &prefab_player::GetShield});
    _events.On(LocalKey::Event::GetSpeed, {this, &prefab_player::GetSpeed});
    _events.On(LocalKey::Event::GetStar, {this, &prefab_player::GetStar});
}

void prefab_player::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Figure::OnUpdate(elapseSeconds, realElapseSeconds);
    const GameManager& match = GameManager::instance();
    // Returning before PlaceCamera leaves the camera where it was last put, such as by
    // PoseForMenu.
    if (match.gameStatus == GameStatus::Wait) {
        return;
    }
    // A player at (2, 0, 3) is seen from (2, 12, -4.5), looking down by 55 degrees. This precedes
    // the agent test, so the camera also follows a player who is out of play.
    PlaceCamera(transform().position() + Vec3(0, 12, -7.5f), 55);
    if (!my_NavMeshAgent->enabled()) {
        return;
    }
    if (time > 0) {
        time -= elapseSeconds;
    }
    // Steer is called even without a usable stick, because the zero vector is what stops the body
    // and the run animation.
    Steer(match.joystick && !isBeCaught ? match.joystick->outputVec() : Vec2(0));
}

void prefab_player::OnHide(const Value& userData) {
    Figure::OnHide(userData);
    HideProp();
}

void prefab_player::SeekStart() {
    isBeCaught = false;
    SetInPlay(true);
    ShowDetectors(true);
}

void prefab_player::GetCaught() {
    // Protection left by a spent shield or a revival: the catch is dropped whole, with no event
    // and no defeat window.
    if (time > 0) {
        return;
    }
    HideProp();
    qv::events().Event(LocalKey::Event::PlayerDefeat);
    isBeCaught = true;
    GameManager::instance().isGameStop = true;
    qv::window().HideWindow(LocalKey::Window::LayerGame);
    qv::window().ShowWindow(LocalKey::Window::LayerDefeat);
    Log::Info("玩家被抓捕");
}

void prefab_player::SpendShield() {
    shield->SetActive(false);
    time = kShieldSeconds;
}

void prefab_player::HideProp() {
    // A stopped Wear no longer hides its badge, so the loop below does. The shield has no routine
    // here and is hidden the same way.
    cSpeed.Stop();
    cStar.Stop();
    for (const auto& badge : {shield, speed, star}) {
        badge->SetActive(false);
    }
}

void prefab_player::HideRecover(QV::TEventArgs& /*e*/) {
    // Protects the revived player for a while, so that a seeker standing next to it cannot catch
    // it again at once.
    time = kReviveSeconds;
    isBeCaught = false;
    GameManager::instance().isGameStop = false;
}

void prefab_player::GetSpeed(QV::TEventArgs& /*e*/) {
    // Otherwise the earlier routine would hide the badge too soon: with a speed_time of 5 and a
    // second pickup at 3 seconds, it would go at 5 instead of 8.
    cSpeed.Stop();
    cSpeed = StartRoutine(SpeedTime());
}

void prefab_player::GetStar(QV::TEventArgs& /*e*/) {
    cStar.Stop();
    cStar = StartRoutine(StarTime());
}

void prefab_player::OnCollisionStay(Collider& other) { Log::Info(other.name()); }

Routine prefab_player::SpeedTime() const { return Wear(speed, GameConfig::instance().speed_time); }

Routine prefab_player::StarTime() const { return Wear(star, GameConfig::instance().star_time); }

void prefab_player::PoseForMenu() const {
    transform().eulerAngles({0, 180, 0});
    PlaceCamera({0, 1, -3}, 0);
    Camera::main()->fieldOfView = 60;
}

void prefab_player::StartHiding() {
    // The call arrives through the loom, so the player or the kind of match may have changed since
    // OnShow asked for it.
    if (Available() && IsHideMatch()) {
        SetInPlay(true);
    }
}

void prefab_player::FreezeAsSeeker() {
    // The detectors are set up for the saved level while still hidden; SeekStart shows them when
    // the freeze ends and clears isBeCaught, which here only means that the stick is cut off.
    PrepareDetectors(Child(kWedgeChild), Child(kDiscChild), PlayerSight(SaveManager::instance().playerDetetorLevel()));
    isBeCaught = true;
    SetInPlay(false);
    Invoke({this, &prefab_player::SeekStart}, kFrozenSeconds);
}

void prefab_player::ShowDetectors(bool isShown) const {
    Child(kDiscChild).SetActive(isShown);
    Child(kWedgeChild).SetActive(isShown);
}

/// The seeker's head start is a close-up of its face, where the stick would stand: the stick shows once it can steer.
/// This runs after the frame's updates and delayed calls, which lend the stick and let the seeker go.
void prefab_player::LateUpdate() {
    if (const auto& stick = GameManager::instance().joystick) {
        stick->GetComponent<CanvasGroup>()->alpha(IsSeekMatch() && isBeCaught ? 0 : 1);
    }
}

void prefab_player::Steer(Vec2 stick) const {
    constexpr float kDeadZone = 0.1f;
    // Normalizing drops the amount of tilt, so the pace is the same at any tilt past the dead
    // zone. A stick at (0.3, 0.4) gives the direction (0.6, 0, 0.8), and at a pace of 5 the
    // velocity (3, 0, 4).
    const Vec3 direction = Normalized(Vec3(stick.x, 0, stick.y));
    transform().LookAt(transform().position() + direction);

    const GameConfig& config = GameConfig::instance();
    // The badge doubles as the state of the boost: config.speed applies exactly while the badge is
    // active.
    const float pace = PlayerSpeed(config.player_speed, SaveManager::instance().playerSpeedLevel()) *
                       (speed->activeSelf() ? config.speed : 1);
    // A tilt below 0.1 still turns the figure through LookAt above, but leaves it standing.
    const bool runs = glm::length(stick) >= kDeadZone;
    my_rigidbody->velocity = runs ? direction * pace : Vec3(0);
    my_animator->SetBool("isRun", runs);
}
