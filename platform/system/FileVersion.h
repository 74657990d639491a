#pragma once
// The version of a Windows program or library (a PE image: .exe, .dll, .bpl), read from
// its version resource: the fixed file information's four numbers, major, minor,
// release and build. The reader is bounded: every offset and size in the file is checked
// against its length before it is used, the resource tree is walked three fixed levels
// deep without recursion, and a file that says otherwise is refused as damaged.
//
//   const FileVersion::Info v = FileVersion::readFile(path);
//   if (v.status == FileVersion::Status::Found)
//       local = v.file.text();                       // "4.0.28.1"
//   else if (v.status == FileVersion::Status::Damaged)
//       log(v.problem);                               // "El archivo está dañado: ..."
#include <QByteArrayView>
#include <QString>

#include <compare>
#include <cstdint>

namespace FileVersion {

struct Version {
    uint16_t major = 0;
    uint16_t minor = 0;
    uint16_t release = 0;
    uint16_t build = 0;

    // "major.minor.release.build" in decimal.
    QString text() const;
    auto operator<=>(const Version&) const = default;
};

enum class Status {
    Found,      // the version resource was read
    NoVersion,  // a sound program or library without a version resource
    NotProgram, // not a Windows program or library (no "MZ"/"PE" headers)
    Damaged,    // a program whose headers or resources point outside the file or contradict themselves
    Unreadable, // the file is missing or cannot be opened
};

struct Info {
    Status status = Status::NotProgram;
    Version file;     // the file version (Found only)
    Version product;  // the product version (Found only)
    QString problem;  // why, in Spanish, for Damaged and Unreadable
};

// Reads the version of a program image held in memory.
Info read(QByteArrayView image);
// Reads a file (mapped, not copied); files over 1 GB are refused as unreadable.
Info readFile(const QString& fileName);

} // namespace FileVersion
