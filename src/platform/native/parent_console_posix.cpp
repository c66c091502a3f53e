#include "platform/native/parent_console.h"

namespace platform {

// The standard streams are the process's own from the start.
struct ParentConsole::Streams {};

ParentConsole::ParentConsole() = default;
ParentConsole::~ParentConsole() = default;

} // namespace platform
