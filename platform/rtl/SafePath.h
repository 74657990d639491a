#pragma once
// File names that come from data (server rows, ini values, user text) are resolved
// here before any file is opened: "\" becomes "/", every component is matched
// case-insensitively inside the root folder (the files were named on a system that
// ignores case), and anything that would leave the root is refused.
#include <QString>

#include <optional>

namespace SafePath {

// The full path inside root, or nullopt for an empty, absolute or escaping name.
// Components that do not exist yet keep the spelling given.
std::optional<QString> resolve(const QString& rootFolder, const QString& nameFromData);

// A name usable as one file name: path separators and characters that no file
// system accepts (":*?\"<>|" and control characters) removed.
QString fileNameOnly(const QString& name);

} // namespace SafePath
