/*
 * Keeps a control's owner and name, joining them into dotted event names for failure reports.
 */
#include "framework/Control.h"

#include "framework/Window.h"

Control::Control(Window& owner, std::string name) : m_owner(owner), m_name(std::move(name)) {}
Control::~Control() = default;

std::string Control::EventName(const char* event) const
{
    return m_owner.ClassName() + "." + m_name + "." + event;
}
