// The second visit: she asks for her make-up box, the child opens the drawer and puts the box on the
// dressing table, and she sits down at the mirror.

#include "steps/step10/room.h"

namespace nolie {

void Step10_A::tellDrawer() {
    heroine.whenReady("fr_drawer", [this] {
        hand.show(HandFrame{13});
        drawer.touchAsWhole();
    });
    onTap("drawer", heroine.asks("fr_drawer") && showing(drawer, "shut"), [this] {
        resetHint(heroine);
        drawer.show("open");
        drawer.ignoreTouch();
        drawer.setChildrenTouchable(true);
        playEffects("drawer_open");
        nolie2.show("normal");
        heroine.request("fr_makeupbox");
    });
    onTap("makeupbox", heroine.asks("fr_makeupbox"), [this] {
        drawer.child("makeupbox2").setVisible(false);
        pick("Dmakeupbox", "hitPlaceMakeupBox", HandFrame{14});
    });
    onDrop("Dmakeupbox", "hitPlaceMakeupBox", heroine.asks("fr_makeupbox") && hand.at(HandFrame{14}), [this] {
        loopCntH = 0;
        resetHint(heroine);
        nolie2.show("normal");
        drawer.show("shut");
        makeupbox1.setVisible(true);
        switchTo(3);
    });
}

}  // namespace nolie
