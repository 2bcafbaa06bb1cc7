/*
 * Letters captions over a stage picture and saves it as a PNG through cairo. The surface is laid
 * straight over the picture's own bytes, so the channel swap has to come before any drawing, and
 * the text lands in the same memory that is written out.
 */
#include "common/png.h"

#include <cairo.h>

#include <stdexcept>

namespace nolie {

void writePng(const std::filesystem::path& file, Image image, const std::vector<Caption>& captions) {
    auto& pixels = image.pixels;
    for (std::size_t at = 0; at < pixels.size(); at += 4)
        std::swap(pixels[at], pixels[at + 2]);  // cairo is blue first
    // The surface borrows the pixels without copying them, so `image` must outlive it and must not
    // be resized from here on.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_RGB24, image.width, image.height,
                                            image.width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);

    // From here on, caption positions and the font size are in stage points, whatever the
    // picture's size in pixels.
    cairo_scale(pen.get(), image.width / static_cast<double>(kStage.width),
                image.height / static_cast<double>(kStage.height));
    cairo_set_source_rgb(pen.get(), 0.17, 0.18, 0.42);
    for (const Caption& caption : captions) {
        cairo_select_font_face(pen.get(), "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(pen.get(), 9);
        cairo_move_to(pen.get(), caption.at.x, caption.at.y);
        cairo_show_text(pen.get(), caption.text.c_str());
    }
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace nolie
