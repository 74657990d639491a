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

// A name from data made one file name that means the same on every system the files
// travel to (Windows workstations too): path separators, characters no file system
// accepts (":*?\"<>|"), control characters and the marks that change the writing
// direction (a right-to-left override shows "a<RLO>fdp.exe" as "aexe.pdf") removed;
// blanks at the start and blanks and dots at the end removed (Windows drops those);
// a Windows device name ("CON", "nul.pdf", "COM1.txt") prefixed with "_". Empty when
// nothing usable is left ("", ".", "..", blanks): the caller refuses such a name.
QString fileNameOnly(const QString& name);

// A typed code or number made one plain folder or file name that stays where it is
// put: path separators, drive colons, characters no file system accepts, control
// characters, direction marks, and blanks and dots at the end become "_"; a Windows
// device name gets a "_" in front; a name that is "." or ".." (or empty) becomes "_".
QString plainName(const QString& name);

// A Windows device name, which names a device in every folder whatever the extension
// that follows: CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to LPT9 (also with the digits
// ¹²³), CONIN$ and CONOUT$, in any case, before the first dot and any blanks.
bool isDeviceName(const QString& name);

// A character no file name may hold as it travels between systems: control characters,
// path separators, ":*?\"<>|" and the marks that change the writing direction.
bool isRefusedCharacter(QChar c);

// The path with every symbolic link along it followed, also when the last target does
// not exist (where a write would land); empty when the links loop.
QString physicalPath(const QString& path);

} // namespace SafePath
