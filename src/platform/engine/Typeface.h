#pragma once

#include "platform/engine/TextRasterizer.h"

#include <SDL_ttf.h>

namespace qf {

/// The device's fonts acting as one: each character comes from the first font that has it.
class Typeface {
public:
    Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    /// Sets the size and style for what follows. False when there is no font, or no such size.
    bool select(const TextFormat& format);

    int lineHeight() const;
    int widthOf(std::u32string_view line) const;
    void draw(std::u32string_view line, Image& image, int left, int top) const;

private:
    /// Neighbouring characters of one font, in UTF-8.
    struct Run {
        TTF_Font* font;
        std::string text;

        int width() const;
    };

    TTF_Font* fontOf(char32_t character) const;
    std::vector<Run> runsOf(std::u32string_view line) const;

    std::vector<TTF_Font*> m_fonts;
    int m_size = 0;
};

} // namespace qf
