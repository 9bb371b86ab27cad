/*
 * Loads an SVG file twice: pugixml finds the ids that name its sprites, and librsvg gets the
 * handle that draws them. The constructor settles the sprite list, the canvas size and whether the
 * file counts as one sprite, and Render relies on all three. The handle is owned by the object and
 * released in the destructor.
 */
#include "tools/packer/SvgArt.h"

#include <cairo.h>
#include <cmath>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>
#include <stdexcept>

SvgArt::SvgArt(const std::filesystem::path& file) : m_file(file) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_file(file.c_str());
    if (!parsed)
        throw std::runtime_error(file.string() + ": does not parse: " + parsed.description() + " at byte " +
                                 std::to_string(parsed.offset));
    for (const pugi::xpath_node& hit : doc.select_nodes("//*[@id]")) {
        std::string id = hit.node().attribute("id").value();
        // True only when the id starts with "L_": "L_hat" gives the sprite "hat".
        if (id.rfind("L_", 0) == 0) {
            std::string name = id.substr(2);
            for (const auto& seen : m_sprites)
                if (seen == name)
                    throw std::runtime_error(file.string() + ": draws the sprite " + name + " twice");
            m_sprites.push_back(name);
        }
    }
    if (m_sprites.empty()) {
        // Render has no layer id to ask for in this case and draws the whole document.
        m_wholeFile = true;
        m_sprites.push_back(file.stem().string());
    }
    GError* error = nullptr;
    m_handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!m_handle) {
        std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error(file.string() + ": does not parse: " + why);
    }
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(m_handle, &w, &h) || w <= 0 || h <= 0) {
        // A constructor that throws never gets its destructor run, so the handle is released by
        // hand.
        g_object_unref(m_handle);
        m_handle = nullptr;
        throw std::runtime_error(file.string() + ": needs a width and height in pixels");
    }
    m_width = static_cast<int>(std::lround(w));
    m_height = static_cast<int>(std::lround(h));
}

SvgArt::~SvgArt() {
    if (m_handle) g_object_unref(m_handle);
}

void SvgArt::Render(const std::string& sprite, cairo_surface_t* target, double scale, double dx,
                    double dy) const {
    cairo_t* cr = cairo_create(target);
    // The viewport is where the whole canvas goes, not just the sprite, so a layer keeps its place
    // on the canvas. A width of 1080 at scale 0.5 with dx = 10 covers 540 pixels starting at x =
    // 10.
    RsvgRectangle viewport{dx, dy, m_width * scale, m_height * scale};
    GError* error = nullptr;
    gboolean ok = m_wholeFile
                      ? rsvg_handle_render_document(m_handle, cr, &viewport, &error)
                      : rsvg_handle_render_layer(m_handle, cr, ("#L_" + sprite).c_str(), &viewport, &error);
    // Released before the result is checked, so that the error path does not leak it.
    cairo_destroy(cr);
    if (!ok) {
        std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error(m_file.string() + ": cannot render " + sprite + ": " + why);
    }
    cairo_surface_flush(target);
}
