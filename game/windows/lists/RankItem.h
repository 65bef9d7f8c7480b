#pragma once

#include "game/Prelude.h"
#include "game/windows/lists/ItemGrid.h"

namespace Engine {
class Text;
} // namespace Engine

/// A row of the rank list: the player's, or a computer player's under a name drawn afresh each time.
class RankItem final : public ItemCell {
public:
    /// Language keys.
    static constexpr std::array playerName2{
        "TOM",     "TINA",   "HALEY", "TEDDY",   "ALAN",  "BARRY",   "JACK",  "BEN",   "BILL",   "CASSIDY", "TERON",
        "JERRY",   "WESTON", "JOSH",  "KAY",     "RANDY", "K-85",    "YETES", "NINJA", "CORVIN", "Alberta", "Bobby",
        "Bobette", "Bolton", "Quinn", "Queenie", "Oakes", "Natalie", "Gage",  "Gale",  "Gant",   "Garland", "Nana"};

    void UpdateContent(const ItemData& item) override;

private:
    Ref<SceneObject> image_player;
    Ref<SceneObject> image_NPC;
    Ref<Text> text_rank;
    Ref<Text> text_name;
    Ref<Text> text_level;

    REFLECTED
};
