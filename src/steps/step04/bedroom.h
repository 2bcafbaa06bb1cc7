#pragma once

#include "steps/runner/step_scene.h"
#include "steps/step04/step4.h"

namespace nolie {

/// The king's and the queen's bedroom. The step comes here three times: on the morning of the wish;
/// a few months later, for the birth; and after the balloon game, for the name. Each visit has a file of
/// its own.
class Step4_B : public StepScene {
public:
    Step4_B(StepRunner& runner, Step4& state);

private:
    enum class Visit { wish, birth, name };

    // bedroom.cpp
    void setScreen();
    void decideFirstAction() override;
    void tellDoor();
    /// Opens the door for whoever knocks at it with that frame of the hand.
    void openDoorFor(HandFrame knock, Beat comeIn);
    void startKnocking(Clip& knock);
    void kingCame();

    // bedroom_wish.cpp
    void tellWish();
    void pamperDone();
    void queenWokeup();
    void queenAskToClick();
    void knockTheDoor();
    void maidCame();
    void kingOkDone();

    // bedroom_birth.cpp
    void tellBirth();
    void removePopup();
    void queenMaidCame();
    void putQueenToBed();
    void maidAskForTap();
    void sendMaidOut();
    void comeAll();
    void putKingToBed();
    void clickOnCloud();
    void tapCloud();
    void cloudGone();
    void birthLaughDone();
    void kingWantBaby();
    void giveBabyToKing();
    void startMiniGame();

    // bedroom_name.cpp
    void tellName();
    void levelFinish();
    void nameLaughDone();

    static constexpr Point kBubbleByTheDoor{602.55F, 158.45F};
    static constexpr Point kBubbleByTheBed{452.0F, 262.0F};   // right of her crown and hair
    static constexpr Point kBubbleByTheKing{150.0F, 232.0F};  // left of his face, clear of the counters

    Step4& step;
    Visit visit;

    Clip& king1 = clip("king1");    // outside the door, on the morning of the wish
    Clip& king2 = clip("king2");    // at the bed
    Clip& king3 = clip("king3");    // at the door, on the day of the birth
    Clip& queen1 = clip("queen1");  // in the bed
    Clip& queen2 = clip("queen2");  // walking in
    Clip& maid1 = clip("maid1");    // by the door
    Clip& maid2 = clip("maid2");    // at the bedside
    Clip& newMaid1 = clip("newMaid1");
    Clip& newMaid2 = clip("newMaid2");
    Current currentKing = nullptr;
    Current currentQueen = nullptr;
    Current currentMaid = nullptr;

    HintChannel& kingHint = channel(cast::king(), currentKing);
    HintChannel& queenHint = channel("bubbleQ", currentQueen, {{{"normal", "tense", 1, {"kingTense"}}}, {}});
    HintChannel& maidHint = channel(cast::maid(), currentMaid);

    Clip& doorMC = clip("doorMC");
    Clip& lightMC = clip("lightMC");
    Clip& blanket = clip("blanket");
    Clip& knockMC = clip("knockMC");    // the king, on the morning of the wish
    Clip& knockMC2 = clip("knockMC2");  // the maid, that morning
    Clip& knockMC3 = clip("knockMC3");  // the queen and the maid, on the day of the birth
    Clip& knockMC4 = clip("knockMC4");  // the king and the second maid, that day
    Clip* cloud = nullptr;
    Clip* fewMonthsPopup = nullptr;

    // Passes of the looping clips
    int loopCntK = 0;
    int loopCntM = 0;
    int loopCnt1 = 1;
};

}  // namespace nolie
