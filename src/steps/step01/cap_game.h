#pragma once

#include "steps/runner/attention_shake.h"
#include "steps/runner/item_list.h"
#include "steps/runner/step_scene.h"
#include "steps/step01/step1.h"

namespace nolie {

/// The cap game. Didudu conjures up a list of seven caps, and the child gives each to the dwarf in the
/// story book whose clothes it matches.
/// Where the list of the seven caps lies, and how it comes in.
extern const ListLayout kCapList;

class Step1_B : public StepScene {
public:
    Step1_B(StepRunner& runner, Step1& state);

private:
    struct Dwarf;

    void decideFirstAction() override;
    void onEnter() override;

    void tellMagic();
    void clickOnDidudu();
    void appearCapPannel();
    void diduduGone();

    void tellDwarf(const Dwarf& dwarf);
    void pickCap(const PointerEvent& release);
    void hintDone();
    void capDroppingDone();
    void playDwarfExp();

    void tellPraise();
    void celebrate();
    void appearNolie();
    void handBack();

    static const std::array<Dwarf, 7> kDwarfs;

    Step1& step;
    Clip& didudu = clip("didudu");
    Clip& nolie = clip("nolie");
    std::optional<ItemList> caps_;
    AttentionShake shake_;
    int dropCntr_ = 0;
    /// The passes of each dwarf's laugh, by his slot.
    std::map<const Clip*, int> loopCnt1_;
};

}  // namespace nolie
