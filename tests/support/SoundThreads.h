#pragma once

/// How many threads of this process are named as the sound output's thread: one while the output is
/// open, and any that a close left behind.
int SoundThreadCount();
