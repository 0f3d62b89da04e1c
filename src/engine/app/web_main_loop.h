#pragma once
// The frame loop of a web page. The browser owns the loop: the page hands it a callback that the
// browser's timer calls, and the program's main returns at once while the game goes on.
#include <memory>

namespace regolith::app {

class Session;

#ifdef __EMSCRIPTEN__
// Starts the session's frames on the browser's timer at the room's speed and returns 0 at once.
// When the run ends the page is told the exit code, whether the progress was saved and the frame
// rate reached; the page then stores the settings folder in the browser's persistent storage.
int runInBrowser(std::unique_ptr<Session> session);
// Tells the page that the run is over; returns `code`.
int tellPageFinished(int code, bool progressSaved, double fps);
#endif

}  // namespace regolith::app
