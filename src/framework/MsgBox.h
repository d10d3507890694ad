#pragma once
#include <functional>
#include <string>

/// Shows a modal message box with one line of text.
void MsgBox(const std::string& text);
/// Replaces the box by a recorder (tests); an empty function restores the box.
void SetMsgBoxRecorder(std::function<void(const std::string&)> recorder);
