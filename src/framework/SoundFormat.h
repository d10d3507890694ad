#pragma once
// Framework-internal: the one sound format movies are played in: 16-bit PCM, mono.
#include <cstdint>

/// Frames a second.
constexpr int kSoundRate = 32000;
/// Bytes a frame takes in a movie's file and in the stream to the server.
constexpr std::int64_t kBytesPerFrame = 2;
