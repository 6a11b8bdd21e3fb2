// What a character's name may hold: it names a store key, an icon file and a
// label, and is written into stored documents, so it must be well-formed
// UTF-8 without control characters (a NUL or a broken byte would make the
// names list unreadable for the strict reader).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quilmera {

// Why `name` cannot be a character's name ("broken text", "a control
// character"), or nullopt when it can.
std::optional<std::string> characterNameProblem(std::string_view name);

}  // namespace quilmera
