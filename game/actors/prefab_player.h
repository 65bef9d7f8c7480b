#pragma once

#include "engine/physics/Listeners.h"
#include "engine/physics/Rigidbody.h"
#include "game/Prelude.h"
#include "game/actors/Figure.h"

/// The player's figure: the avatar in the menu, a hider in a hide match, the seeker in a seek match. The camera follows
/// it.
class prefab_player final : public Figure, public ICollisionListener {
public:
    static constexpr float kShieldSeconds = 1; ///< The immunity that a spent shield leaves.
    static constexpr float kReviveSeconds = 2; ///< The immunity after a revive.

    bool isBeCaught = false; ///< Also during the head start of a seek match.
    float time = 0;          ///< Seconds of immunity left.

    // A badge is in force while its object is active.
    Ref<SceneObject> shield; ///< Absorbs one sighting.
    Ref<SceneObject> speed;
    Ref<SceneObject> star; ///< Keeps the figure unseen.

    void OnShow(const Value& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnHide(const Value& userData) override;

    void SeekStart();
    /// Loses the match, unless the figure is immune.
    void GetCaught();
    /// Trades the shield for a second of immunity.
    void SpendShield();
    /// Takes all badges off.
    void HideProp();

private:
    void HideRecover(QV::TEventArgs& e);
    void PlayerWin(QV::TEventArgs& /*e*/) { Cheer(); }
    void PlayerDefeat(QV::TEventArgs& /*e*/) { Slump(); }
    void PlayerRecover(QV::TEventArgs& /*e*/) { my_animator->SetBool("isBeCaught", false); }
    void GetShield(QV::TEventArgs& /*e*/) { shield->SetActive(true); }
    void GetSpeed(QV::TEventArgs& e);
    void GetStar(QV::TEventArgs& e);

    void OnCollisionStay(Collider& other) override;
    void LateUpdate() override;

    Routine SpeedTime() const;
    Routine StarTime() const;

    void PoseForMenu() const;
    void StartHiding();
    void FreezeAsSeeker();
    void ShowDetectors(bool isShown) const;
    void Steer(Vec2 stick) const;

    Ref<Rigidbody> my_rigidbody;
    RoutineHandle cSpeed;
    RoutineHandle cStar;

    REFLECTED
};
