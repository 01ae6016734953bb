#pragma once

// Which mouse releases on a drawing surface end a click of their own. A
// double click ends with a release that is no click; but when the double
// click opens a dialog or a message, that release goes to the new window and
// the surface never sees it. So a release counts as a click only when a press
// on the surface came before it with no double click in between: whatever
// happened to the last release, the next press starts a click afresh.

#include <QEvent>
#include <utility>

namespace formkit {

class ClickReleases
{
public:
    // Feed every mouse event of the surface; true for the release that ends a click.
    bool endsClick(const QEvent &event)
    {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
            m_pressed = true;
            return false;
        case QEvent::MouseButtonDblClick:
            m_pressed = false;
            return false;
        case QEvent::MouseButtonRelease:
            return std::exchange(m_pressed, false);
        default:
            return false;
        }
    }

private:
    bool m_pressed = false;
};

} // namespace formkit
