#include "autoplay/walkthroughs.h"

namespace nolie {

void step05Walkthroughs(Walkthroughs& all) {
    all["Step5_A"] = {.hints = {}};
    all["Step5_B"] = {.hints = {}};
}

}  // namespace nolie
