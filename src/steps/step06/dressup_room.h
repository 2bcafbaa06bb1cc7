#pragma once

#include "steps/runner/item_list.h"
#include "steps/runner/sliding_panel.h"
#include "steps/runner/step_scene.h"
#include "steps/step06/step6.h"

namespace nolie {

/// The princess's dress-up room. She knocks and comes in with her flower pot, rides the swing and the
/// bicycle (room_warmup.cpp); then the room leads her from the wardrobe to the drawers, the mirror and the
/// comb, the rope and the shoes, to a tap dance (wardrobe_chain.cpp). The child chooses her dress, wig and
/// hairband from lists (wardrobe_lists.cpp), her props and shoes (shoes_and_props.cpp), and she answers
/// each with a look of her own (outfit.cpp).
class Step6_C : public StepScene {
public:
    Step6_C(StepRunner& runner, Step6& state);

private:
    /// What the lists and panels offer; each kind has its entries, its copies and its Done button.
    enum class Kind { dress, wig, hairband, shoes, props };
    struct KindOf {
        Kind kind;
        const char* entry;       ///< the entries are named so, and numbered 1 to 5
        const char* doneButton;  ///< waits below the stage until it is raised
        std::string Step6::*worn = nullptr;
        bool GameData::*slowPan = nullptr;
        const char* list = nullptr;  ///< the layout of a list's entries
        /// How far above its resting place a list comes in, so that its first pan shows how it scrolls.
        float panFrom = 0;
    };
    static const KindOf& kindOf(Kind kind);
    /// The clip of one of her looks: its cues, and the frame on which it ends, at once or, where it loops,
    /// after so many passes.
    struct LookClip {
        const char* clip;
        Kind kind;
        int endsAt;
        int passes;
        std::vector<std::pair<int, const char*>> cues = {};
    };
    static const std::vector<LookClip> kLookClips;
    static Moods heroineWaits();

    // dressup_room.cpp: the room, and what every beat shares
    void setScreen();
    void decideFirstAction() override;
    void onEnter() override;
    bool holdsPresses() const override { return over; }
    /// The voices of her looks stop, as a list or a panel closes and as a dress goes on.
    void stopExpSounds();
    void countIdle();
    void startIdle();
    void stopIdle();
    void handOver();

    // room_warmup.cpp
    void tellWarmup();
    void openDoor();
    void nolieCameInside();
    void randomActivity();
    void rideOn(std::string_view place);
    void swingDoneF();
    void cycleDoneF();
    /// She is taken off the swing or the bicycle, to the other ride or to her dressing spot.
    void takeOffRide(Clip& ride);

    // wardrobe_chain.cpp
    void tellChain();
    void atDressingSpot();
    void lipColorDone();
    void featherFanDone();
    void mirrorDone();
    void hairCombDone();
    void nolieAskForRope();
    void nolieSurprisedForRope();
    void nolieAsksForShoes();
    void nolieAsksForTap();
    void endLaughF();
    /// The pull rope, there while the rope hangs.
    Clip& rope() const { return clip("ropeMC.rope"); }

    // wardrobe_lists.cpp
    void tellLists();
    void openList(Kind kind);
    void pickFromList(const PointerEvent& release);
    void closeList(Kind kind);
    void listGone(Kind kind);

    // shoes_and_props.cpp
    void tellPanels();
    void lowerProps();
    void pickProp(Clip& entry);
    void closeProps();
    void propsPannelGone();
    void openShoes();
    void pickShoes(Clip& entry);
    void closeShoes();

    // outfit.cpp
    void tellOutfit();
    /// The copy goes on her: her outfit changes, the record is told, and she shows what she thinks.
    void putOn(Kind kind, const std::string& copy);
    void showExpression(Kind kind);
    void expressionDone(Kind kind);
    void showWaitingExp();
    /// A Done button waits below the stage from its panel's opening until her first look at what was put
    /// on has ended, whatever the art says.
    void lowerDone(Node& button);
    void raiseDone(Node& button);

    static constexpr Point kBubbleByPot{338, 232};
    static constexpr Point kBubbleByDressingSpot{486, 168};
    static constexpr Frames kIdleFrames{100};

    Step6& step;

    Clip& doorMC = clip("doorMC");
    Clip& knockMC = clip("knockMC");
    Clip& nolie2 = clip("nolie2");
    Clip& nolie3 = clip("nolie3");
    Clip& nolie4 = clip("nolie4");
    Clip& nolie5 = clip("nolie5");
    Clip& flowerPot = clip("flowerPot");
    Clip& wardrobe = clip("wardrobeMC");
    Clip& dressingTable = clip("dressingTable");
    Clip& drawer1 = clip("dressingTable.drawer1");
    Clip& drawer2 = clip("dressingTable.drawer2");
    Clip& ropeMC = clip("ropeMC");
    Clip& propsPannel = clip("propsPannel");
    Node& hitPlaceDress = child("hitPlaceDress");
    Node& hitPlaceShoes = child("hitPlaceShoes");
    Node& hitPlaceWearShoes = child("hitPlaceWearShoes");

    Current currentBaby;
    HintChannel& heroine = channel("bubbleH", currentBaby, heroineWaits());
    Tasks activityArray1{random(), {"fr_swing", "fr_cycle"}};
    bool swingDone = false;
    bool cycleDone = false;
    bool over = false;

    // The lists and panels: one at a time
    std::optional<ItemList> list;
    Kind listKind = Kind::dress;
    std::optional<SlidingPanel> shoesPanel;
    bool propsClosing = false;
    Held<Clip> prevMC;  ///< the entry of what she wears now
    Held<Clip> darkMC;  ///< the entry whose copy is carried
    bool isWaiting = false;
    int waitingCntr = 0;

    // Passes of the looping clips
    int loopCntH = 0;
};

}  // namespace nolie
