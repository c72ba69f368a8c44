#include "ProofPath.h"

#include <gtest/gtest.h>

namespace {

TEST(ProofPath, PlacesTheProofAndNamesItsLevelSoThatItResolvesFromAnyDataFolder) {
    const struct {
        const char* level;
        const char* proofs;
        const char* replay;
        const char* named;
    } cases[] = {
        // Shipped-style levels: exactly where and as their proofs always were.
        {"Resources/levels/Alpha Level 1.txt", "", "Resources/levels/replays/Alpha Level 1.replay",
         "Resources/levels/Alpha Level 1.txt"},
        {"Resources/levels/mine/Deep.txt", "", "Resources/levels/replays/Deep.replay",
         "Resources/levels/mine/Deep.txt"},
        // The same level reached another way is named from the working folder.
        {"/game/Resources/levels/Mine.txt", "", "Resources/levels/replays/Mine.replay",
         "Resources/levels/Mine.txt"},
        {"./Resources/levels/Mine.txt", "", "Resources/levels/replays/Mine.replay",
         "Resources/levels/Mine.txt"},
        {"t/../Resources/levels/Mine.txt", "", "Resources/levels/replays/Mine.replay",
         "Resources/levels/Mine.txt"},
        // Elsewhere: beside the level, the level named absolutely.
        {"../t/Mine.txt", "", "../t/replays/Mine.replay", "/t/Mine.txt"},
        {"Mine.txt", "", "replays/Mine.replay", "/game/Mine.txt"},
        {"/home/me/levels/Big One.txt", "", "/home/me/levels/replays/Big One.replay",
         "/home/me/levels/Big One.txt"},
        {"levels/no-suffix", "", "levels/replays/no-suffix.replay", "/game/levels/no-suffix"},
        // A "Resources" folder that is not the data folder's is any other folder.
        {"../Resources/levels/Mine.txt", "", "../Resources/levels/replays/Mine.replay",
         "/Resources/levels/Mine.txt"},
        {"other/Resources/Mine.txt", "", "other/Resources/replays/Mine.replay",
         "/game/other/Resources/Mine.txt"},
        // A proofs folder takes every proof; the level is named as without it.
        {"../t/Mine.txt", "/p", "/p/Mine.replay", "/t/Mine.txt"},
        {"Resources/levels/Alpha Level 1.txt", "proofs", "proofs/Alpha Level 1.replay",
         "Resources/levels/Alpha Level 1.txt"},
    };
    for (const auto& c : cases) {
        const ProofPath::Where where = ProofPath::of(c.level, c.proofs, "/game");
        EXPECT_EQ(where.replay, c.replay) << c.level << " with proofs \"" << c.proofs << "\"";
        EXPECT_EQ(where.level, c.named) << c.level << " with proofs \"" << c.proofs << "\"";
    }
}

} // namespace
