#pragma once
#include <string>

class Window;

/// Anything a window holds in its table of controls, found by name.
class Control {
public:
    Control(Window& owner, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return m_name; }
    Window& Owner() const { return m_owner; }
    /// Raises the control's Open event; the window calls it once its controls exist.
    virtual void RaiseOpen() {}

protected:
    /// The event's name as reported on failure ("Window1.Timer1.Action").
    std::string EventName(const char* event) const;

private:
    Window& m_owner;
    std::string m_name;
};
