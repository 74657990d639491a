#pragma once
// File names that come from data (server rows, ini values, user text) are resolved
// here before any file is opened: "\" becomes "/", every component is matched
// case-insensitively inside the root folder (the files were named on a system that
// ignores case), and anything that would leave the root is refused: "..", absolute
// names, and symbolic links inside the root whose target lies outside it, whether the
// target exists or not. Names longer than the file system takes are refused too.
#include <QString>

#include <optional>

namespace SafePath {

// The full path inside root, or nullopt for an empty, absolute, escaping or too long
// name; whyRefused then receives the reason in Spanish. Components that do not exist
// yet keep the spelling given.
std::optional<QString> resolve(const QString& rootFolder, const QString& nameFromData, QString* whyRefused = nullptr);

// A name usable as one file name: path separators and characters that no file
// system accepts (":*?\"<>|" and control characters) removed.
QString fileNameOnly(const QString& name);

// A typed code or number made one plain folder or file name that stays where it is
// put: path separators, drive colons, characters no file system accepts and control
// characters become "_", and a name that is "." or ".." (or empty) becomes "_".
QString plainName(const QString& name);

// The path with every symbolic link along it followed, also when the last target does
// not exist (where a write would land); empty when the links loop.
QString physicalPath(const QString& path);

} // namespace SafePath
