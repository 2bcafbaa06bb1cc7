#include "autoplay/walkthroughs.h"

namespace nolie {

void addStep02(Walkthroughs& /*all*/) {}

}  // namespace nolie
