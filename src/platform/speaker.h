// The PC speaker's beep: the tone and length every backend sounds.
#pragma once

namespace platform {

constexpr int kBeepHz = 800;
constexpr int kBeepMs = 200;

} // namespace platform
