/*
 * Fills one row from its index and the saved rank, with a random name on every row but the
 * player's.
 */
#include "game/windows/lists/RankItem.h"

#include "engine/core/Random.h"
#include "engine/ui/text/Text.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/language/ILanguageCommon.h"
#include "game/state/SaveManager.h"

REFLECT(RankItem, ItemCell, image_player, image_NPC, text_rank, text_name, text_level)

void RankItem::UpdateContent(const ItemData& item) {
    const SaveManager& save = SaveManager::instance();
    const int rank = item.Index + 1;
    const bool isPlayer = rank == save.playerRank();
    image_player->SetActive(isPlayer);
    image_NPC->SetActive(!isPlayer);
    text_rank->text(std::to_string(rank));
    text_name->text(
        qv::language().Get(isPlayer ? "YOU" : playerName2[std::size_t(Random::Range(0, int(playerName2.size())))]));
    // Rows above the player show one level more: at level 7 and rank 40, row 39 shows 8 and row 41
    // shows 7. The 64-bit sum cannot overflow.
    text_level->text(qv::language().Get("LEVEL ") +
                     std::to_string(std::int64_t{save.gameLevel()} + (rank < save.playerRank() ? 1 : 0)));
}
