#include "autoplay/walkthroughs.h"

namespace nolie {

void step08Walkthroughs(Walkthroughs& all) {
    all["Step8_A"] = {.hints = {}};
    all["Step8_B"] = {
        .hints = {{"h_Dfrisbee1", tap("frisbee1")},
                  {"b_bruno1", tap("bruno1")},
                  {"h_nolie1", tap("nolie1")},
                  {"d_Ddad1", tap("dadQueenCome")},
                  {"d_Dnolie1", tap("nolie1")},
                  {"b_Dbruno1", tap("bruno1")},
                  {"h_Dbruno1", tap("bruno2")},
                  {"wq_Dqueen1", tap("queen1")},
                  {"wq_Dqueen2", tap("queen2")},
                  {"d_Ddad2", tap("dad1")},
                  {"h_nolie2", tap("nolie2")},
                  {"h_Drose", tap("hitRose")}},
        .carrying = {
            {"Dfrisbee1", dropOn("nolie1")}, {"Dbruno", dropOn("nolie2")}, {"Drose", dropOn("nolie2")}}};
}

}  // namespace nolie
