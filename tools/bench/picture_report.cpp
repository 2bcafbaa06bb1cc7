/*
 * Puts into words what a canvas drew for one picture, so that a slow one can be explained. The
 * short form gives the share of the screen redrawn and what was made anew. The long form compares
 * the canvas's last list of drawings with the one before it, then lists large drawings that stood
 * still, those gone and those added. Each added one is matched with a similar one gone, to tell
 * how far it moved or changed. The long form also advances the room chooser it is handed, which
 * carries over from picture to picture.
 */
#include "bench/picture_report.h"

#include <fmt/core.h>

#include <set>

#include "platform/desktop/changed_areas.h"

namespace nolie {
namespace {

/// Of the screen, what a drawing that stood still must reach over to be listed.
constexpr float kLargeStill = 0.02F;

/// Whether every quad of the drawing stands upright, which a software renderer draws by a much faster path.
bool upright(const DrawItem& drawing) {
    // Six vertices make a quad, as two triangles. A drawing without vertices passes, as there is
    // no quad to fail it.
    if (drawing.vertices.size() % 6 != 0) return false;
    for (std::size_t first = 0; first < drawing.vertices.size(); first += 6) {
        std::set<float> across, down;
        for (std::size_t index = first; index < first + 6; ++index) {
            across.insert(drawing.vertices[index].x);
            down.insert(drawing.vertices[index].y);
        }
        // Compared exactly: corners at 0 and 10 both ways leave two values in each set, while a
        // tilted quad leaves more and one squashed to a line leaves fewer.
        if (across.size() != 2 || down.size() != 2) return false;
    }
    return true;
}

std::string describe(const DrawItem& drawing) {
    const Rect& r = drawing.reach();
    std::string what;
    if (drawing.layer) {
        const LayerItem& layer = *drawing.layer;
        what =
            fmt::format("layer{}{}{} of {} inside, alpha {:.2f}", layer.isMask ? " mask" : "",
                        layer.effect.glow ? fmt::format(" glow {:.1f}", layer.effect.glow->strength) : "",
                        layer.effect.filter ? " filter" : "", layer.inside.size(), layer.effect.shade.alpha);
    } else {
        what = fmt::format("texture {} program {} blend {} {} vertices{}", drawing.texture,
                           static_cast<int>(drawing.batch.program), static_cast<int>(drawing.batch.blend),
                           drawing.vertices.size(), upright(drawing) ? " upright" : "");
    }
    return fmt::format("{:.0f},{:.0f} {:.0f}×{:.0f} {}", r.x, r.y, r.width, r.height, what);
}

/// How a new drawing differs from the one that it most likely replaces: the same texture drawn with as many
/// vertices, in the nearest place.
std::string howChanged(const DrawItem& added, const std::vector<const DrawItem*>& gone, int width,
                       int height) {
    const DrawItem* was = nullptr;
    float nearest = 1e9F;
    for (const DrawItem* candidate : gone) {
        // A layer is never matched, so one that changed is told as "new" beside its old self among
        // those gone.
        if (candidate->texture != added.texture || candidate->batch != added.batch ||
            candidate->vertices.size() != added.vertices.size() || candidate->layer || added.layer)
            continue;
        const float apart = std::abs(candidate->reach().x - added.reach().x) +
                            std::abs(candidate->reach().y - added.reach().y);
        // The first of equally near ones wins. A match is not used up, so two new drawings may
        // both be measured against the same old one.
        if (apart < nearest) {
            nearest = apart;
            was = candidate;
        }
    }
    if (!was) return "new";
    float moved = 0, source = 0, shade = 0;
    for (std::size_t index = 0; index < added.vertices.size(); ++index) {
        const Vertex &a = added.vertices[index], &b = was->vertices[index];
        // Positions run over 2 units across the canvas, hence the half: 0.01 apart on a canvas
        // 1600 wide is 8 px. The largest difference of any vertex is kept, so one moved corner
        // shows.
        moved = std::max({moved, std::abs(a.x - b.x) * static_cast<float>(width) / 2,
                          std::abs(a.y - b.y) * static_cast<float>(height) / 2});
        source = std::max({source, std::abs(a.u - b.u), std::abs(a.v - b.v)});
        shade = std::max(
            {shade, std::abs(a.keep - b.keep), std::abs(a.alpha - b.alpha), std::abs(a.addR - b.addR)});
    }
    return fmt::format("moved {:.2f} px, source {:.4f}, shade {:.3f}{}", moved, source, shade,
                       was->clip != added.clip ? ", clip" : "");
}

}  // namespace

std::string howMuchDrawn(const GlCanvas& canvas, bool drawn) {
    if (!drawn) return "not drawn";
    double pixels = 0;
    // Boxes are summed one by one: a single 480×320 box on a 1600×960 canvas gives 10.0 %.
    for (const GlCanvas::PixelBox& box : canvas.changed())
        pixels += static_cast<double>(box.width) * box.height;
    const double screen = static_cast<double>(canvas.width()) * canvas.height();
    const GlCanvas::MadeAnew& made = canvas.madeAnew();
    return fmt::format("drawn, {:.1f} % in {} parts{}{}{}", pixels / screen * 100, canvas.changed().size(),
                       made.room ? ", room drawn anew" : "",
                       made.layers > 0 ? fmt::format(", {} layers drawn anew", made.layers) : "",
                       made.halos > 0 ? fmt::format(", {} halos", made.halos) : "");
}

void printChanges(const GlCanvas& canvas, StillRoom& room) {
    // Choosing changes the room's state, so it must happen once for each picture drawn; the caller
    // does it itself for pictures it does not print.
    const StillRoom::Choice choice = room.choose(canvas.lastDrawn());
    double outside = 0;
    int drawingsOutside = 0;
    for (std::size_t index = 0; index < choice.inRoom.size(); ++index) {
        const Rect& reach = canvas.lastDrawn()[index].reach();
        if (choice.inRoom[index] || reach.empty()) continue;
        // Overlaps count each time, so two drawings that each fill the stage come to 2.00 screens.
        outside += reach.width * reach.height;
        ++drawingsOutside;
    }
    fmt::print("  {} of {} drawings outside the room, reaching over {:.2f} screens\n", drawingsOutside,
               choice.inRoom.size(), outside / (kStage.width * kStage.height));
    std::string parts;
    for (const GlCanvas::PixelBox& box : canvas.changed())
        parts += fmt::format(" {},{} {}×{}", box.x, box.y, box.width, box.height);
    std::string areas;
    for (const Rect& r : joinedAreas(changedAreas(canvas.drawnBefore(), canvas.lastDrawn()), 16))
        areas += fmt::format(" {:.0f},{:.0f} {:.0f}×{:.0f}", r.x, r.y, r.width, r.height);
    fmt::print("  drawn in pixels:{}; changed in points:{}\n", parts, areas);
    const ChangedDrawings changed = changedDrawings(canvas.drawnBefore(), canvas.lastDrawn());
    // What stands still costs as much in a picture drawn whole, so the large among it is listed too, with its
    // place in the picture.
    for (std::size_t index = 0; index < canvas.lastDrawn().size(); ++index) {
        // Must stay a reference: the search below compares addresses with the pointers in
        // `changed.added`, and a copy would never be found there.
        const DrawItem& drawing = canvas.lastDrawn()[index];
        const Rect& reach = drawing.reach();
        if (reach.width * reach.height >= kLargeStill * kStage.width * kStage.height &&
            std::ranges::find(changed.added, &drawing) == changed.added.end())
            fmt::print("  = {} of {}: {}\n", index + 1, canvas.lastDrawn().size(), describe(drawing));
    }
    for (const DrawItem* gone : changed.gone) fmt::print("  - {}\n", describe(*gone));
    for (const DrawItem* added : changed.added)
        fmt::print("  + {}: {}\n", describe(*added),
                   howChanged(*added, changed.gone, canvas.width(), canvas.height()));
}

}  // namespace nolie
