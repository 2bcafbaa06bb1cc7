/*
 * Fills in the two Step9 scenes with plain tables of taps and drops, with no helper or fallback.
 */
#include "autoplay/walkthroughs.h"

namespace nolie {

void step09Walkthroughs(Walkthroughs& all) {
    all["Step9_A"] = {.hints = {{"lr_liravel1", tap("cage")},
                                {"lr_DfoodBowl", tap("foodBowl")},
                                {"d_dad1", tap("dad1")},
                                {"wq_Dqueen1", tap("queen1")}},
                      .carrying = {{"DfoodBowl", dropOn("liravel1")}}};
    // The first key taps queen2 while the later queen keys tap queen1. The brush and the box are
    // each tapped first and then, as copies, dropped on different characters.
    all["Step9_B"] = {.hints = {{"wq_Dqueen1", tap("queen2")},
                                {"wq_queen2", tap("queen1")},
                                {"wq_queen3", tap("queen1")},
                                {"wq_Dbrush", tap("brush")},
                                {"wq_queen4", tap("queen1")},
                                {"wq_Dbox", tap("box")}},
                      .carrying = {{"Dbrush", dropOn("queen1")}, {"Dbox", dropOn("huntsman")}}};
}

}  // namespace nolie
