#pragma once

#include "platform/engine/Image.h"

#include <functional>
#include <string>
#include <vector>

namespace qf {

class IWindow;

/// What a player sees as broken in a layout, found in the windows themselves, so that a picture need not be looked
/// at to know. Each finds the faults of one layer, such as a screen or the modal screen, and words each as the path
/// of the window at fault with what is wrong.
namespace layout_checks {

/// A button or a text that runs over the edge of the screen.
std::vector<std::string> findCutControls(IWindow& layer);
/// A text under a picture, a badge or an effect drawn after it by another window.
std::vector<std::string> findCoveredTexts(IWindow& layer);
/// A heading or caption of no control that a newly opened function's pointer draws its ring of light over.
std::vector<std::string> findTextsInARing(IWindow& layer);
/// A text wider than the window that holds it.
std::vector<std::string> findOverflowingTexts(IWindow& layer);
/// A text that stops just short of a side of the screen, where the device's rim meets it.
std::vector<std::string> findControlsAtTheSide(IWindow& layer);
/// A count badge that shows a count of 0, where it should be hidden or be a plain mark.
std::vector<std::string> findZeroBadges(IWindow& layer);
/// A text whose figures are drawn smaller than the game's smallest figures, too small to read at a glance, as a whole
/// card's are when it is shrunk to half its size.
std::vector<std::string> findSmallFigures(IWindow& layer);
/// An effect whose middle lies outside the window that it decorates: the control that holds it, or else the control or
/// picture beside it that it lies over most, or else the window that holds it. A halo drawn under a window beside it
/// must stand round that window's middle.
std::vector<std::string> findStrayEffects(IWindow& layer);
/// A text cut by the top edge of the list that it scrolls in, while the list still shows its beginning: a row's text
/// that rises above the row, or a first row that starts above the list.
std::vector<std::string> findTextsCutAtTheListsTop(IWindow& layer);
/// A picture of a row cut by the bottom edge of a list that shows all of its rows, such as a head shrunk about its
/// middle that reaches below its cell, by a side of a list that does not scroll sideways, such as a row wider than
/// its column, or by the top of a list that shows its beginning, such as a medal over its first row's corner.
std::vector<std::string> findRowsCutAtTheListsEdges(IWindow& layer);
/// A shade as tall as the screen, a plain colour that dims what lies under it, that leaves a strip at a side of the
/// screen bare.
std::vector<std::string> findBareStrips(IWindow& layer);
/// A box shown on the modal screen that is wider or taller than the screen.
std::vector<std::string> findOversizedBoxes();

/// All of the above, for the modal screen and the current screen.
std::vector<std::string> findAll();

/// `findSmallFigures` for the modal screen and the current screen. Not yet part of `findAll`: the gallery holds to it
/// the screens that it names.
std::vector<std::string> findAllSmallFigures();

/// An icon or a name of one of the lobby's entries that shows over the picture of another control of the screen,
/// such as the art of a landmark, or another entry's icon or name. It is seen in pictures of the screen that `draw`
/// takes: one as it is, and one without that control, both without their effects, which play over what they will.
std::vector<std::string> findEntriesOverArt(const std::function<Image()>& draw);

/// A text of the top one of those layers whose letters stand out from what lies behind them, or from their outline, by
/// a contrast ratio below 3:1, WCAG 2's level for large text. It is measured in pictures of the screen that `draw`
/// takes: one as it is, and one with the texts' letters left out. An inactive control's grey caption is not judged.
std::vector<std::string> findFaintTexts(const std::function<Image()>& draw);

} // namespace layout_checks

} // namespace qf
