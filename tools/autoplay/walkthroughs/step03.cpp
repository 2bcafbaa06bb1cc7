#include "autoplay/walkthroughs.h"

namespace nolie {
namespace {

Walkthrough bedtime() {
    return {.hints = {{"fr_blanket", tap("blanket")},
                      {"fr_pamper", tap("king2")},
                      {"fr_wannaGo", tap("king2")},
                      {"fr_clickMe", tap("vudaz")}},
            .carrying = {{"Dapple", dropOn("didudu")}}};
}

}  // namespace

void step03Walkthroughs(Walkthroughs& all) { all["Step3_A"] = bedtime(); }

}  // namespace nolie
