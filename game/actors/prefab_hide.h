#pragma once

#include "game/Prelude.h"
#include "game/actors/ComputerFigure.h"

/// A computer hider: the player's fellow in a hide match, and invisible but for its footprints in a seek match.
class prefab_hide final : public ComputerFigure {
public:
    bool isBeCaught = false;
    bool isInCage = false;
    int id = 0; ///< The number of its slot on the map.

    void OnShow(const Value& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void Init();
    /// The next destination: anywhere or, in a seek match, now and then a caught fellow.
    static Vec3 GetTargetPoint();

    /// The last catch of a seek match wins it.
    void GetCaught();
    /// Undoes a catch and sends the hider running.
    void SetFree();

    /// Leaves one footprint.
    void Foot();

private:
    void SaveHide(QV::TEventArgs& /*e*/) { Flee(); }
    void PlayerWin(QV::TEventArgs& e);
    void PlayerDefeat(QV::TEventArgs& e);
    void PlayerRecover(QV::TEventArgs& e);

    Routine LeaveFootprints();
    void Flee();

    float footprintsTime = 0;
    float footprintsTimer = 3;

    REFLECTED
};
