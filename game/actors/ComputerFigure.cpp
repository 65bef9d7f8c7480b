/*
 * Walks a computer figure along its agent's path, frame by frame. UpdateWalk runs or halts it and
 * returns true once less than 0.5 of the path remains; the subclass then counts waitTime up to
 * waitTimer and calls WalkTo, which resets the count for the next stop.
 */
#include "game/actors/ComputerFigure.h"

#include "game/state/GameManager.h"
#include "game/state/LevelRules.h"
#include "game/state/SaveManager.h"

REFLECT(ComputerFigure, Figure, waitTimer, waitTime)

void ComputerFigure::OnShow(const Value& userData) {
    Figure::OnShow(userData);
    my_NavMeshAgent->speed = ComputerSpeed(SaveManager::instance().gameLevel());
}

bool ComputerFigure::UpdateWalk() {
    constexpr float kArrivalDistance = 0.5f;
    NavMeshAgent& agent = *my_NavMeshAgent;
    const bool isOnTheWay = agent.remainingDistance() >= kArrivalDistance;
    if (GameManager::instance().isGameStop) {
        if (isOnTheWay) {
            agent.SetDestination(transform().position());
            agent.isStopped = true;
            // The halt gives up the old destination, so the pause counts as over and the figure
            // picks a new one when the match resumes.
            EndPause();
        }
        my_animator->SetBool("isRun", false);
        return false;
    }
    if (!agent.enabled()) {
        return false;
    }
    agent.isStopped = false;
    my_animator->SetBool("isRun", isOnTheWay);
    return !isOnTheWay;
}

void ComputerFigure::WalkTo(Vec3 destination) {
    my_NavMeshAgent->SetDestination(destination);
    waitTime = 0;
}
