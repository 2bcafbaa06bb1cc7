#pragma once

#include <functional>

#include "common/png.h"
#include "platform/desktop/gl_canvas.h"
#include "stage/stage.h"

namespace nolie {

/// Something to show on a sheet, at one moment or as a strip of moments.
struct Subject {
    std::string caption;
    std::function<std::shared_ptr<Node>()> make;
    int frames = 1;  ///< how long it takes
};

/// Draws subjects with the game's own renderer and writes numbered PNG files.
class SheetWriter {
public:
    SheetWriter(Stage& stage, GlCanvas& canvas, std::filesystem::path folder)
        : stage_(stage), canvas_(canvas), folder_(std::move(folder)) {}

    /// As it lies on the stage.
    void writeWhole(const std::string& name, const Subject& subject);
    /// One cell for each subject.
    void writeGrid(const std::string& name, const std::vector<Subject>& subjects);
    /// One row for each subject, showing `columns` moments of it.
    void writeStrips(const std::string& name, const std::vector<Subject>& subjects, int rows, int columns);

private:
    void beginSheet();
    void endSheet(const std::string& name, std::size_t page, std::size_t pages);
    void drawStrip(const Subject& subject, const Rect& row, int columns);

    Stage& stage_;
    GlCanvas& canvas_;
    std::filesystem::path folder_;
    std::vector<Caption> captions_;
};

}  // namespace nolie
