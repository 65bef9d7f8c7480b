#pragma once

#include "framework/presentation/components/FrameAnim.h"
#include "framework/presentation/entity/Entity.h"
#include "game/Prelude.h"

/// The frame animation in the victory window.
class prefab_win_effect final : public QV::Entity {
public:
    void OnShow(const Value& userData) override;

private:
    Ref<QV::Comp::FrameAnim> anim;

    REFLECTED
};
