/*
 * Halts a MoviePlayer and sets its position back to zero, ready to play from the start.
 */
#include "lesson/Silence.h"

#include "framework/MoviePlayer.h"

void Silence(MoviePlayer& player)
{
    player.Stop();
    player.SetPosition(0.0);
}
