#pragma once

#include "steps/runner/step_scene.h"
#include "steps/step04/step4.h"

namespace nolie {

/// The queen's check-up. She comes in with the maid and takes a bath; in bed, the maid examines her with
/// six tools in any order, and the queen listens to a nursery rhyme. The arrival and the bath are in
/// checkup.cpp, the tools in checkup_tools.cpp, and the music in checkup_music.cpp.
class Step4_C : public StepScene {
public:
    Step4_C(StepRunner& runner, Step4& state);

    /// How a tool lies: turned by so many degrees, at this size.
    struct Lying {
        float degrees = 0;
        float scale = 1;
    };

private:
    // checkup.cpp
    void setScreen();
    void decideFirstAction() override;
    void onEnter() override;
    void tellArrival();
    void tellBath();
    void bothCame();
    void queenIsBathing();
    void queenBathDone();
    void queenCameFromBathroom();
    void startCheckUp();
    /// The queen turns to her label, and her covers follow the step's `blanketPos`.
    void setBlanket(std::string position);
    void bothShow(std::string_view label);

    // The tray of tools, in checkup.cpp.
    void trayLock();
    void trayReturn();
    void makeObjectsEnable();
    void makeObjectsDisable();
    /// Retires the tools already used, and asks for music once all six are.
    void checkTools();
    void showRandomTool();
    /// The maid's picture shows the tool that the child has taken.
    void showToolPicture(std::string_view key);
    void toolDone(bool& flag, std::string_view key);
    bool overBelly(Point at) const;

    // checkup_tools.cpp
    void tellSyrup();
    void pourSyrup();
    /// A finger that takes the bottle away from the spoon stops its pouring.
    void holdSyrup(const PointerEvent& move);
    void nowPickSpoon();
    /// The hand brings the spoon from where the finger let it go to her lips, at the size it had on the
    /// finger; once she has taken her syrup, it puts the empty spoon back on the trolley.
    void spoonToLips();
    void spoonFromLips();
    /// The hand puts a tool back in its place on the trolley, turned and sized as it lies there; once it is
    /// there, `landed` shows the trolley's own.
    void putBack(Node& tool, const Node& place, Lying lying, std::function<void()> landed);
    void tellLotion();
    void openFootZoom();
    void onHandAppear();
    void attachLotion();
    void rubLotion(const PointerEvent& move);
    void tellThermometer();
    /// The hand puts the thermometer from the finger into her mouth, turning and shrinking it on the way;
    /// there it reads.
    void thermometerIntoMouth();
    void tellHeartbeat();
    void listenToHeart(const PointerEvent& move);
    void aalaActivityDone();
    void tellPressure();
    void tellGelAndScan();
    void gelDroppingDone();
    void spreadGel(const PointerEvent& move);
    void scan(const PointerEvent& move);
    void bothLaughToSeeBaby();
    void ultraLaughDone();
    void ultraSoundActivityDone();

    // checkup_music.cpp
    void tellMusic();
    void selectSong(Clip& button);
    void playSong();
    void goBack();
    void closePlayer();
    void countReturnOfHand();
    void endLaughDone();

    Step4& step;

    Clip& queen1 = clip("queen1");  // coming in
    Clip& maid1 = clip("maid1");
    Clip& queen2 = clip("queen2");  // at the bathroom
    Clip& maid2 = clip("maid2");
    Clip& queen3 = clip("queen3");  // in bed
    Clip& maid3 = clip("maid3");
    Current currentQueen = nullptr;
    Current currentMaid = nullptr;

    HintChannel& maidHint = channel("bubbleM", currentMaid, {{{"normal", "tense", 1, {}}}, {}});
    HintChannel& queenHint = channel("bubbleQ", currentQueen, {{{"normal", "tense", 1, {"kingTense"}}}, {}});

    Clip& doorMC = clip("doorMC");
    Clip& knockMC = clip("knockMC");
    Clip& bathroomDoor = clip("bathroomDoor");
    Clip& queenShadow = clip("queenShadow");
    Clip& blanket = clip("blanket");
    Clip& gel = clip("gel");
    Clip& headphone = clip("headphone");
    Clip& screenMC = clip("screenMC");
    Clip& feverMeter = clip("feverMeter");
    Clip& heartMC = clip("heartMC");
    Clip& bpMachine = clip("bpMachine");
    Clip& ipod = clip("ipod");
    Node& hitPlaceStomach = child("hitPlaceStomach");

    Clip& syrupMC = clip("syrupMC");
    Clip& spoonMC = clip("spoonMC");
    Clip& lotionMC = clip("lotionMC");
    Clip& thermometerMC = clip("thermometerMC");
    Clip& aalaMC = clip("aalaMC");
    Clip& bpMachineMC = clip("bpMachineMC");
    Clip& creamMC = clip("creamMC");
    Clip& ultraMachineMC = clip("ultraMachineMC");
    Clip& musicMC = clip("musicMC");
    std::vector<Clip*> objArray{&syrupMC, &lotionMC, &thermometerMC, &aalaMC, &bpMachineMC, &creamMC};
    std::vector<bool*> toolFlags{&syrupDone, &lotionDone, &therometerDone, &aalaDone, &bpDone, &creamDone};
    GlowBlink& toolGlow =
        glowBlink({Frames{15}, Colour::hex(0x00FFFF), 15, 0.9F, {"stopHighlight", "highlight"}});
    GlowBlink& playGlow =
        glowBlink({Frames{15}, Colour::hex(0x00FFFF), 15, 0.9F, {"stopHighlight", "highlight"}});

    Clip* footZoom = nullptr;

    bool syrupDone = false;
    bool lotionDone = false;
    bool therometerDone = false;
    bool aalaDone = false;
    bool bpDone = false;
    bool creamDone = false;
    bool ultraSoundDone = false;
    bool allDone = false;
    bool isGlow1 = false;

    /// The tools that the maid may still ask for.
    std::vector<std::string> hintArray;
    bool isRandomHint = false;
    int hintCntr = 0;

    /// One count for the strokes of the gel, the scan and the heartbeat.
    int moveCntr = 0;
    int moveCntr1 = 0;  ///< one for each lotion circle
    int moveCntr2 = 0;
    int moveCntr3 = 0;
    int moveCntr4 = 0;
    int lotionDropCntr = 0;
    bool scanSound = true;
    bool aalaSound = true;

    std::string selectedSong = "none";
    bool nowShowHand1 = false;
    int nowShowHand1Cntr = 0;

    // Passes of the looping clips
    int loopCnt1 = 1;
    int loopCntQ = 0;
    int loopCnt = 0;
};

}  // namespace nolie
