#pragma once

#include "game/combat/view/CombatEffects.h"
#include "gui/layout/UiParser.h"

#include <functional>

namespace qf {

/// A copy of a layout's window, or a blank one if the layout lacked the sample.
template <class Window>
std::unique_ptr<Window> cloneOrSpare(const Window& sample) {
    std::unique_ptr<Window> copy = sample.hasLayoutSource() ? cloneWindow(sample) : nullptr;
    return copy ? std::move(copy) : IWindow::makeSpare<Window>();
}

/// Copies of a sample, made when none is free and kept for every later battle. They are guests wherever they show.
template <class Window>
class ClonePool {
public:
    using Copier = std::function<std::unique_ptr<Window>(const Window&)>;

    /// Takes the sample out of its layout. `prepare` sees each copy once; `copy` makes them, from the layout unless
    /// told otherwise.
    void bind(Window* sample, std::function<void(Window&)> prepare, Copier copy = cloneOrSpare<Window>) {
        m_sample = sample;
        m_prepare = std::move(prepare);
        m_copy = std::move(copy);
        fx::detach(sample);
    }

    const Window& getSample() const { return *m_sample; }

    /// Visible, posed as the sample is, and the last child of `parent`.
    Window* checkOut(IWindow& parent) {
        if (m_free.empty()) {
            m_free.push_back(m_all.emplace_back(m_copy(*m_sample)).get());
            m_prepare(*m_free.back());
        }
        Window* window = m_free.back();
        m_free.pop_back();
        parent.addChild(window);
        window->setVisible(true);
        fx::copyPose(window, *m_sample);
        return window;
    }

    void checkIn(Window* window) {
        fx::detach(window);
        m_free.push_back(window);
    }

private:
    const Window* m_sample = nullptr;
    std::function<void(Window&)> m_prepare;
    Copier m_copy;
    std::vector<std::unique_ptr<Window>> m_all;
    std::vector<Window*> m_free;
};

} // namespace qf
