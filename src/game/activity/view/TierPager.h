#pragma once

#include <cstddef>

namespace qf {

class Button;
class IWindow;
class List;

/// A list of reward tiers a page each, turned by a left and a right button: the arrows follow the scroll position,
/// and the list opens on the tier that the player can act on.
class TierPager {
public:
    /// Binds the list and the two arrows of `owner`, and listens to them.
    void bind(IWindow& owner, const char* listPath, const char* leftPath, const char* rightPath);

    /// Pages to `page`, a tier's index, with the content sized for `tiers` pages if the list has not measured it.
    void scrollTo(size_t page, size_t tiers);
    void updateScrollBtn();

    List& list() const { return *m_list; }

private:
    void onBtnLeft();
    void onBtnRight();

    List* m_list = nullptr;
    Button* m_left = nullptr;
    Button* m_right = nullptr;
};

} // namespace qf
