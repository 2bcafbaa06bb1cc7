#pragma once

#include "steps/step08/moods.h"
#include "steps/step08/step8.h"
#include "steps/step08/step8_scene.h"

namespace nolie {

/// The brewing of the chosen potion, close up at the witch's pot. She conjures the panel of its things;
/// the child strikes the stones to light the fire, prepares the three things in any order, stirs, fills
/// the bottle with three spoonfuls, closes it and hands it to her, and she laughs.
class Step8_D : public Step8Scene {
public:
    Step8_D(StepRunner& runner, Step8& state);

private:
    void decideFirstAction() override;
    void onEnter() override;

    // brewing.cpp: the fire, the stirring and the bottle
    void setScreen();
    void tellFire();
    void tellStirring();
    void tellBottle();
    void witchNormal();
    void showFlames();
    void stoneAnimDone();
    void potionObjectsDone();
    void blinkTheRest();
    void boardComes(std::string_view label, float x);
    void startStirring();
    void pauseStirring();
    void potionStirringDone();
    void potionDroppedInBottle();
    void keepSpoonSize();

    // brewing_ingredients.cpp: the nine things, three for each potion
    void tellIngredients();
    void tellPaste(const std::string& item, const std::string& pin, const std::string& pinClip, int crushStop,
                   int rolled, const std::string& copy, const std::string& target);
    void takeFromPanel(const std::string& item);
    void panelExitIfEmpty();
    void rollingPinAppeared();
    void flowerTapped(Clip& flower, int petals);
    void flowerPetalFall();

    Step8& step;
    /// "potion1", "potion2" or "potion3", and the keys that are made of it.
    const std::string potion = step.selectedPotion;
    std::string choiceKey() const { return "w_random" + potion.substr(6); }

    Clip& witch = clip("witch1.witch");
    Clip& pot = clip("pot");
    Clip& panel = clip("panel");
    Clip& stones = clip("stones");
    Clip& hintArrow = clip("hintArrow");
    Clip& board = clip("spatula");
    Clip& spatula1 = clip("spatula1");
    Clip& rotationHint = clip("rotationHint");
    Clip& bowl = clip("bowl");
    Node& hitBowl = child("hitBowl");
    Node& hitPot = child("hitPot");
    // Where the spoon is dipped: named for the spoon, as the automatic player takes a hit area named for
    // the board ("spatula") to stand for the board, which is elsewhere.
    Node& hitSpoon = child("hitSpoon");
    Node& hitBottle = child("hitBottle");

    Current currentWitch = &witch;
    GlowBlink& glow = glowBlink(GlowLook::green(Frames{16}, 0.9F, {"glow"}));

    /// The panel's things of the chosen potion not yet taken.
    std::vector<std::string> objArray;
    bool canStir = false;
    bool panelGone = false;
    int loopCntW = 0;
    int dropCnt = 0;
    int flowerTaps = 0;
    int slingShots = 0;
    /// The smoke and the bubbles fade in once the fire is lit.
    bool reduceAlpha = false;
    int reduceAlphaCnt = 0;
};

}  // namespace nolie
