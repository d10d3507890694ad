#pragma once
// How long a test waits for one operation (a round, a play's end, a child process, a window) before it
// takes it as hung. A loaded machine running a sanitizer build slows an operation many times over, so
// this is far beyond what any operation takes; a hang never ends, so it still fails.
constexpr int kHangMs = 60000;
