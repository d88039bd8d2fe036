/*
 * Checks how destroyed chips charge a piece of jewelry and what its modifiers then do. The
 * fixture's jewel asks for three red chips a charge. The first tests feed running totals straight
 * to the Modificator and read back what fires; the later ones let a real board do the charging or
 * apply a modifier directly.
 */
#include "records/economy/jewelry.h"

#include "support/board/board_test.h"

namespace game {
namespace {

using Effect = EnumPropertyModifier;

class Jewelry : public testing::Test {
protected:
    Jewelry() {
        RecordingHost::install();
        jewel.condition_modifier.color = ids({"@chip/red"});
        jewel.condition_modifier.amount = 3;
    }

    ConfModifier& addModifier(Effect::Value type, uint32_t amount, std::string_view chip = "@chip/blue") {
        ConfModifier& modifier = jewel.modifiers.emplace_back();
        modifier.type = type;
        modifier.amount = amount;
        modifier.chip = configId(chip);
        return modifier;
    }

    /// The amounts that fire after this many more of a kind have been destroyed.
    std::vector<uint32_t> destroy(std::string_view kind, uint32_t count) {
        statistic.add(configId(kind), count);
        charge.update(statistic);
        std::vector<uint32_t> amounts;
        for (const Modificator::ChargeModifier& fired : charge.useChargeModifiers()) {
            amounts.push_back(fired.amount);
        }
        return amounts;
    }

    ProtoJewelry jewel;
    Modificator charge;
    KindCounts statistic;
};

TEST_F(Jewelry, EarnsOneChargeAtATimeFromItsOwnColours) {
    addModifier(Effect::AddScore, 100);
    charge.setProto(&jewel);
    EXPECT_THAT(destroy("@chip/green", 9), IsEmpty());
    EXPECT_THAT(destroy("@chip/red", 2), IsEmpty());
    EXPECT_EQ(charge.getCollected(), 2u);
    // Seven reds make two charges with one left over. Each call spends one charge, so the second
    // fires on the next call, the third call gets nothing, and two more reds are needed.
    EXPECT_THAT(destroy("@chip/red", 5), ElementsAre(100));
    EXPECT_THAT(destroy("@chip/red", 0), ElementsAre(100));
    EXPECT_THAT(destroy("@chip/red", 0), IsEmpty());
    EXPECT_EQ(charge.getCountToNext(), 2u);
}

TEST_F(Jewelry, TheCatalogueSaysWhatNeedsNoChargeAndWhatNeverFires) {
    auto& catalogue = addConfig<ConfModifiers>("@config/modifiers");
    catalogue.ignore_condition = {Effect::AddScore};
    catalogue.special_case = {Effect::ChargeBonus};
    addModifier(Effect::AddScore, 50);
    addModifier(Effect::ChargeBonus, 7);
    charge.setProto(&jewel);
    charge.setBonus(1);
    EXPECT_EQ(charge.getEfficiencyBonus(), 7u);
    // No red has been destroyed, yet the score fires: two blue chips give 2 * (50 + 1), the 1
    // being the bonus set above. The next call has only two reds, short of a charge, and gives the
    // plain 50. The charge bonus never appears here; it is read through getEfficiencyBonus
    // instead.
    EXPECT_THAT(destroy("@chip/blue", 2), ElementsAre(2 * 51));
    EXPECT_THAT(destroy("@chip/red", 2), ElementsAre(50));
}

TEST_F(Jewelry, AChargeFiresItsModifiersWhenTheBoardComesToRest) {
    addModifier(Effect::AddScore, 300);
    addModifier(Effect::KillWeeds, 2);
    addModifier(Effect::KillChains, 0);
    Board board(TextStage({"RRGRwwwcc"}).with('w', {"@chip/weed"}).with('c', {"@chip/chain"}));
    // The board gets a pointer to the fixture's jewel, which outlives it.
    board->setModificators(std::vector<const ProtoJewelry*>{&jewel});
    // Lines up three reds, exactly one charge. Of three weeds two are hit, and of two chains one.
    board.swap({3, 0}, {2, 0});
    EXPECT_EQ(board.count("@chip/weed"), 1u);
    EXPECT_EQ(board.count("@chip/chain"), 1u) << "An amount of 0 still hits one";
    const std::vector<EventData> fired = board.events(EventKind::ApplyModifier);
    ASSERT_THAT(fired, SizeIs(3));
    EXPECT_EQ(fired[0].modifier.score, 300u);
    EXPECT_THAT(fired[1].modifier.objects, SizeIs(2));
    EXPECT_THAT(board.faults(), IsEmpty());
}

TEST_F(Jewelry, RecolouringSparesPowersAndChipsOfItsKind) {
    Board board(TextStage({"RpBGX"}).with('p', {"@chip/red", "@power/bomb"}), kAsDrawn);
    // Only R and G change although five are allowed: p has a power, B is blue already and X is no
    // coloured chip. The last argument comes back as the index in the event.
    board->applyModifier(addModifier(Effect::RecolorChips, 5), 5, 1);
    EXPECT_THAT(board.picture(), ElementsAre("BRBBX"));
    EXPECT_THAT(board.events(), SizeIs(4));
    EXPECT_EQ(board.events()[0].modifier.index, 1u);
}

}  // namespace
}  // namespace game
