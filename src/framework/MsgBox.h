#pragma once
#include <functional>
#include <string>

/// Shows a modal message box with one line of text. While it is open no timer action and no signal's
/// close request runs; a one-shot timer due meanwhile fires once it is dismissed.
void MsgBox(const std::string& text);
/// Replaces the box by a recorder (tests); an empty function restores the box.
void SetMsgBoxRecorder(std::function<void(const std::string&)> recorder);
