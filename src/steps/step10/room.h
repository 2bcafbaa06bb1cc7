#pragma once

#include "steps/runner/item_list.h"
#include "steps/runner/sliding_panel.h"
#include "steps/runner/step_scene.h"
#include "steps/step10/step10.h"

namespace nolie {

/// The princess's room, visited three times. She comes home, Bruno hides and splashes her, and the child
/// dresses her: a dress, the hairband that Bruno fetches from the mirror, shoes (first visit); she asks
/// for her make-up box from the drawer (second); after the make-up she thanks the child, cuddles Bruno,
/// takes a basket and goes out of the door (third). Each episode has a file of its own.
class Step10_A : public StepScene {
public:
    Step10_A(StepRunner& runner, Step10& state);

private:
    enum class Visit { homecoming, makeupBox, leaving };
    /// One of the panels that slide in from the right with things to put on her.
    struct Panel {
        std::string symbol;
        std::string prefix;  ///< of its items' names
        std::string copy;    ///< what the finger carries to her
        std::string done;
        float fromY;
        std::string Step10::*choice;
        /// She waits in her own little poses while it is open, and likes or dislikes what she is given.
        bool dressingUp;
        Beat gone;

        std::optional<SlidingPanel> slider = std::nullopt;  ///< once it has come; it comes once
        Clip* worn = nullptr;
    };

    // room.cpp: what every visit shares
    void setScreen();
    void decideFirstAction() override;
    void onEnter() override;
    /// She, or Bruno, is now this instance of them.
    void bringOn(Current& current, Clip& now, std::string_view label);
    void dropOnPrincess(std::string copy, Condition condition, Beat beat);
    bool carrying(std::string_view copy) const;
    /// What she, or Bruno, holds in that slot, as it looks there: its copy is carried at that size.
    static std::optional<TakenFrom> heldIn(Clip& holder, std::string_view slot);
    /// The picture on a card of a panel or of the dress list, as it looks there.
    static TakenFrom pictureOn(Node& item);

    // homecoming.cpp: Bruno hides, she comes home, puts her basket and her glass away, and is splashed
    void tellHiding();
    void bunnyCameInside();
    void nolieCameInside();
    void tellBasketAndGlass();
    void nolieAskToKeepBasket();
    void nolieAskForWater();
    void bunnyCameOut();
    void nolieAskToKeepGlass();
    void nolieAskForWardrobe();

    // hairband.cpp: Bruno fetches the hairband from the mirror
    void tellMirror();
    void bunnyAskForMirror();
    void bunnyReachedOnMirror();
    void bunnyAskNolie();
    void nolieAskForHairband();

    // dress_up.cpp: the dress list, the panels of hairbands, shoes and baskets, and what she thinks of them
    void tellDressUp();
    void openDressList();
    void pickDress(const PointerEvent& release);
    void closeDressList();
    void tellPanel(Panel& panel);
    void openPanel(Panel& panel);
    void pickItem(Panel& panel, Clip& item);
    void putOn(Panel& panel);
    void closePanel(Panel& panel);
    void raiseDone(Node& button, float to);
    void showExpression(bool bunnyToo);
    void expDone();
    void waitInPanel();
    void waitingDone();
    void appearShoes();
    void onHairbandPannelGone();
    void onShoesPannelGone();

    // drawer.cpp: the second visit
    void tellDrawer();

    // leaving.cpp: the third visit
    void tellLeaving();
    void nolieAskForBunny();
    void pamperDone();
    void nolieAskToGo();

    Step10& step;
    const Visit visit;

    Clip& nolie1 = clip("nolie1");  // at the door
    Clip& nolie2 = clip("nolie2");  // in the room
    Clip& bunny1 = clip("bunny1");  // hopping in
    Clip& bunny2 = clip("bunny2");  // asking to be hidden
    Clip& bunny3 = clip("bunny3");  // hidden behind the armchair
    Clip& bunny4 = clip("bunny4");  // in the room with her
    Clip& bunny5 = clip("bunny5");  // on the dressing table
    Current currentBaby;
    Current currentBunny;
    HintChannel& bunnyHint = channel("bubbleB", currentBunny, onceOnly("kingTense"));
    HintChannel& heroine = channel("bubbleH", currentBaby, princessWaits());

    Clip& doorMC = clip("doorMC");
    Clip& basket = clip("basket");
    Clip& glass = clip("glass");
    Clip& drawer = clip("drawer");
    Node& wardrobe = child("wardrobe");
    Node& makeupbox1 = child("makeupbox1");
    Node& hairbandMC = child("hairbandMC");

    static constexpr Point kBubbleInRoom{303.5F, 148.2F};

    /// Passes of her looping poses, and of the two that call out more than once.
    int loopCntH = 0;
    int loopCntLR = 0;
    /// Taps on her things and the panels' are taken; false while a panel slides.
    bool canPick = true;
    /// A panel is open, in which she waits with her own little poses, not with frowns.
    bool isDressExp = false;
    int panelWaitingTime = 0;
    bool waitsInPanel = false;

    std::optional<ItemList> dressList;
    Clip* prevDress = nullptr;
    Panel hairbands{.symbol = "HairbandPannel",
                    .prefix = "hairband",
                    .copy = "Dhairband11",
                    .done = "btnDone3",
                    .fromY = 301.8F,
                    .choice = &Step10::currentHairband,
                    .dressingUp = true,
                    .gone = &Step10_A::onHairbandPannelGone};
    Panel shoes{.symbol = "ShoesPannel",
                .prefix = "shoes",
                .copy = "Dshoes",
                .done = "btnDone4",
                .fromY = 290.8F,
                .choice = &Step10::currentShoes,
                .dressingUp = true,
                .gone = &Step10_A::onShoesPannelGone};
    Panel baskets{.symbol = "BasketPannel",
                  .prefix = "basket",
                  .copy = "Dbasket",
                  .done = "btnDone2",
                  .fromY = 290.8F,
                  .choice = &Step10::currentBasket,
                  .dressingUp = false,
                  .gone = &Step10_A::nolieAskToGo};
};

}  // namespace nolie
