#pragma once
// What the display's event pump hands on. Pointer positions are in the logical field's pixels,
// whatever the window's size; keys by SDL's key name in lower case ("a", "space", "return").
#include <string>

namespace regolith::render {

enum class PointerButton { Left, Right, Middle };

class EventSink {
  public:
    virtual ~EventSink() = default;
    virtual void onKey(const std::string& name) = 0;
    virtual void onPointerPress(PointerButton button, float x, float y) = 0;
    virtual void onPointerRelease(PointerButton button, float x, float y) = 0;
    virtual void onPointerMove(float x, float y) = 0;
};

}  // namespace regolith::render
