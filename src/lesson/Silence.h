#pragma once

class MoviePlayer;

/// Stops the player and rewinds it: the one way the lesson silences a recording.
void Silence(MoviePlayer& player);
