#pragma once
#include <functional>
#include <string>

/// Shows a modal message box with one line of text. While it is open repeating timers go on; no
/// one-shot timer and no signal's close request runs: they wait for it to be dismissed.
void MsgBox(const std::string& text);
/// Replaces the box by a recorder (tests); an empty function restores the box.
void SetMsgBoxRecorder(std::function<void(const std::string&)> recorder);
