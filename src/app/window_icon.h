#pragma once
// The game's window as the desktop sees it besides the stage: its title, its icon painted from
// the game's own art, and the platform's quit shortcut.

#include <QIcon>
#include <QImage>

#include <array>

class QWidget;

namespace stage {
class Node;
}

namespace app {

// The sizes the icon is painted at, in pixels a side: a title bar and a task bar take the small
// ones, a launcher or a window switcher the large ones.
inline constexpr std::array<int, 7> kIconSizes{16, 24, 32, 48, 64, 128, 256};

// `art` painted on a transparent square `size` pixels a side, as large as it fits with its shape
// kept, centred.
QImage paintIcon(const stage::Node& art, int size);

// The game's icon: the start badge, the picture the player presses before every ball, as a
// round badge without its play tab.
QIcon gameIcon();

// Gives `window` the game's title and icon, and makes the platform's quit keys (Ctrl+Q on Linux
// desktops) close it as its close box does.
void setUpGameWindow(QWidget& window);

}  // namespace app
