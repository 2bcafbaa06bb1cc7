#pragma once

#include "steps/runner/snow.h"
#include "steps/runner/step_scene.h"
#include "steps/step01/step1.h"

namespace nolie {

/// Nolie's bedroom. The step comes here four times: for bedtime and the storm; for the story book and
/// the dwarfs; for the way to the cap game; and to go into the book. Each episode has a file of its own.
class Step1_A : public StepScene {
public:
    Step1_A(StepRunner& runner, Step1& state);

private:
    enum class Visit { bedtime, storyBook, wayIn, intoBook };

    // bedroom.cpp
    void setScreen();
    void decideFirstAction() override;
    void onEnter() override;
    void putInPlay(Clip& nolie, std::string_view label);
    void dwarfsShow(std::string_view label);
    void allNormal(std::string_view nolieLabel);

    // bedtime.cpp
    void tellBedtime();
    void nowWannaSleep();
    void yawningDone();
    void switchLamp(bool off);
    void pullBlanket();
    void moveHandToSleep();

    // storm.cpp
    void tellStorm();
    void windowsTryingToGetOpen();
    void clickOnWindow();
    void openWindows();
    void windowsAutomaticOpen();
    void bookFeltDown();
    void nolieWokeUp();
    void closeWindow();
    void shutWindows();
    void pullCurtains(const PointerEvent& move);
    void thankuDone();

    // toys.cpp
    void tellToys();
    void lampSurprise();
    void startSnow(bool& kind);
    void countSnow();

    // books.cpp
    void tellTidying();
    void tellStoryBook();
    void tapOnVase();
    void gatherBook(Clip& fallen, const std::string& key, std::string heldAs, std::string nextKey);
    void putNolieOnTable();
    void nolieAskForStoryBook();
    void nolieAskToClickHer();
    void appearDwarfs();
    void nolieWannaGoDown();

    // dwarfs.cpp
    void tellGreetings();
    void tellVudazTrick();
    void tellDiduduTrick();
    void tellWish();
    void askNolieToSpeak(std::string key);
    void randomActivity();
    void setCap(Clip& dwarf, std::string& cap, std::string look);
    void laughNolie();
    void laughNolie2();
    void giveDollToNolie();
    void allLaugh();

    // into_the_book.cpp
    void tellWayIn();
    void tellIntoBook();
    void vudazAskForBook();
    void layBookDown();
    void diduduAskToClickBook();
    void startMiniGame();
    void allWannaGoNearBook();
    void allCharInDrag();

    static constexpr Point kBubbleOverVudaz{656.25F, 306.05F};
    static constexpr Point kBubbleOverDidudu{710.75F, 303.05F};

    Step1& step;
    Visit visit;

    Clip& nolie1 = clip("nolie1");  // in bed
    Clip& nolie2 = clip("nolie2");  // on the floor
    Clip& nolie3 = clip("nolie3");  // on the table
    Clip& didudu = clip("didudu");
    Clip& vudaz = clip("vudaz");
    Clip& allCharMC = clip("allCharMC");
    Current currentBaby = nullptr;
    Current currentVudaz = nullptr;
    Current currentDidudu = nullptr;

    HintChannel& heroine = channel(cast::heroine(), currentBaby);
    HintChannel& vudazHint = channel(cast::vudaz(), currentVudaz);
    HintChannel& diduduHint = channel(cast::didudu(), currentDidudu);

    Node& comicBook = child("comicBook");
    Node& hShadow = child("hShadow");
    Clip& blanket = clip("blanket");
    Clip& lightMC = clip("lightMC");
    Clip& lightEffect = clip("lightEffect");
    Clip& windows = clip("windows");
    Clip& arrow1 = clip("arrow1");
    Clip& arrow2 = clip("arrow2");
    Clip& airAnim1 = clip("airAnim1");
    Clip& vase = clip("vase");
    Clip& book = clip("book");  // the row on the shelf
    Clip& bookMC = clip("bookMC");
    Clip& numberBook = clip("numberBook");
    Clip& novelBook = clip("novelBook");
    Clip& book2 = clip("book2");      // the story book on the shelf
    Clip& bookMC2 = clip("bookMC2");  // the story book on the floor
    Clip& effect = clip("effect");
    Clip& flowerMC = clip("flowerMC");
    Clip& teddyMC = clip("teddyMC");
    Clip& ball = clip("ball");
    Clip& duck = clip("duck");
    Clip& helicopter = clip("helicopter");

    Tasks bedtimeTasks{random(), {"fr_lightOff", "fr_blanket"}};
    bool blanketDone = false;
    bool flowerActivityDone = false;
    std::optional<Snow> snow;
    int effectCntr = 0;

    // Passes of the looping clips
    int loopCnt = 0;
    int loopCntH = 0;
    int ballCnt = 0;
    int duckCnt = 0;
    int helicopterCnt = 0;
    int lightCnt = 0;
};

}  // namespace nolie
