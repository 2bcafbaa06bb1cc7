/*
 * Draws subjects page by page on an offscreen canvas and saves each page as a PNG. Grids and
 * strips differ in how they divide the page; both go through `drawStrip`, between a `beginSheet`
 * and an `endSheet`. Captions are not drawn with the pictures but pile up in `captions_` until
 * `endSheet` hands them over with the snapshot. A subject's node is on the stage just while it is
 * drawn, since painting the stage would otherwise show it in the next cell too.
 */
#include "sheets/sheet_writer.h"

#include <fmt/core.h>

namespace nolie {
namespace {

constexpr float kCaptionHeight = 10;
constexpr float kLargestZoom = 1.5F;

void fill(Canvas& canvas, const Rect& r, std::uint32_t colour) {
    const std::array<Point, 4> corners{
        {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}};
    canvas.fillPolygon(corners, {}, Shade::tint(Colour::hex(colour), 1));
}

// Cells run left to right, then down: in 4 columns, index 5 is the second cell of the second row.
Rect cellOf(const Rect& area, int columns, int rows, int index) {
    const float width = area.width / static_cast<float>(columns),
                height = area.height / static_cast<float>(rows);
    return {area.x + static_cast<float>(index % columns) * width,
            area.y + static_cast<float>(index / columns) * height, width, height};
}

}  // namespace

void SheetWriter::writeWhole(const std::string& name, const Subject& subject) {
    beginSheet();
    const auto node = subject.make();
    stage_.root().add(node);
    stage_.paint(canvas_);
    node->remove();
    endSheet(name, 0, 1);
}

void SheetWriter::writeGrid(const std::string& name, const std::vector<Subject>& subjects) {
    // The layout follows from the total and stays the same on every page. With 20 subjects it is 6
    // by 3, so 18 go on the first page and 2 on the second.
    const int columns = subjects.size() <= 2 ? 2 : subjects.size() <= 12 ? 4 : 6;
    const int rows = subjects.size() <= 4 ? 1 : subjects.size() <= 8 ? 2 : 3;
    const auto perPage = static_cast<std::size_t>(columns * rows);
    for (std::size_t index = 0; index < subjects.size(); ++index) {
        if (index % perPage == 0) beginSheet();
        drawStrip(subjects[index], cellOf(kStage, columns, rows, static_cast<int>(index % perPage)), 1);
        if ((index + 1) % perPage == 0 || index + 1 == subjects.size()) {
            endSheet(name, index / perPage, (subjects.size() - 1) / perPage + 1);
        }
    }
}

void SheetWriter::writeStrips(const std::string& name, const std::vector<Subject>& subjects, int rows,
                              int columns) {
    // Fewer subjects than `rows` get taller rows. With none, `perPage` is 0, but the loop that
    // divides by it does not run.
    const auto perPage = std::min(static_cast<std::size_t>(rows), subjects.size());
    for (std::size_t index = 0; index < subjects.size(); ++index) {
        if (index % perPage == 0) beginSheet();
        drawStrip(subjects[index],
                  cellOf(kStage, 1, static_cast<int>(perPage), static_cast<int>(index % perPage)), columns);
        if ((index + 1) % perPage == 0 || index + 1 == subjects.size()) {
            endSheet(name, index / perPage, (subjects.size() - 1) / perPage + 1);
        }
    }
}

void SheetWriter::beginSheet() {
    canvas_.beginOffscreen(2000, 1200);
    fill(canvas_, kStage, 0xFFF5E0);
}

void SheetWriter::endSheet(const std::string& name, std::size_t page, std::size_t pages) {
    // Pages count from 0 but files from 01, and a lone page gets no number. Slashes become dashes
    // so that a symbol's folder does not become a folder on disk.
    std::string file = pages > 1 ? fmt::format("{}-{:02}.png", name, page + 1) : name + ".png";
    std::ranges::replace(file, '/', '-');
    // The exchange empties the captions, or they would appear again on the next sheet.
    writePng(folder_ / file, canvas_.snapshot(), std::exchange(captions_, {}));
    fmt::print("{}\n", (folder_ / file).string());
    stage_.releaseTexturesAfterFrame();
    stage_.runFrames();
}

// Plays the subject twice, with a fresh node each time: first to unite its bounds over the moments
// shown, then to draw it. One zoom and one centre for the whole strip keep the movement between
// cells true.
void SheetWriter::drawStrip(const Subject& subject, const Rect& row, int columns) {
    captions_.push_back({{row.x + 2, row.y + kCaptionHeight - 2}, subject.caption});
    const Rect area{row.x, row.y + kCaptionHeight, row.width, row.height - kCaptionHeight};

    const auto atEachMoment = [&](auto look) {
        const auto node = subject.make();
        stage_.root().add(node);
        for (int column = 0, frame = 0; column < columns; ++column) {
            // One column shows the middle of the subject, several spread from its first frame to
            // its last: 30 frames in 6 columns give 0, 5, 11, 17, 23 and 29.
            const int moment =
                columns == 1 ? subject.frames / 2 : column * (subject.frames - 1) / (columns - 1);
            // The stage runs just the frames between the last moment and this one, and `frame`
            // takes the new moment.
            stage_.runFrames(moment - std::exchange(frame, moment));
            const Puppet* sitter = columns == 1 ? node->puppet() : nullptr;
            if (sitter && sitter->wearing("eyes") == "blink")
                stage_.runFrames(2);  // a portrait waits for a blink to pass
            look(*node, cellOf(area, columns, 1, column).grown(-1));
        }
        node->remove();
    };
    Rect extent;
    atEachMoment([&](const Node& node, const Rect&) { extent = extent.united(node.bounds()); });
    atEachMoment([&](Node& node, const Rect& cell) {
        fill(canvas_, cell, 0xD9D2EA);
        if (extent.empty()) return;
        // The tighter side decides: an extent of 100 by 50 in a cell of 80 by 80 gives 0.8, and
        // 0.768 with the margin.
        const float zoom =
            std::min({kLargestZoom, cell.width / extent.width, cell.height / extent.height}) * 0.96F;
        node.setScale(zoom);
        // Scaling moves the extent's centre too, so the scaled centre is what must be taken off to
        // land in the middle of the cell.
        node.setPosition(cell.centre() - extent.centre() * zoom);
        stage_.paint(canvas_);
    });
}

}  // namespace nolie
