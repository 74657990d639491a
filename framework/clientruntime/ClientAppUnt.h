#pragma once
// File versions for the self-update and the images loaded from "Images".
#include <QString>

class BitmapList;
class StringList;

// The version of a file: a Windows program's or library's version resource
// (FileVersion), else the version marker embedded in a file we built ("1.0.0.1");
// "0.0.0.0" when it has neither, is damaged or does not exist.
QString GetAppVersion(const QString& fileName);
// The running program's version.
QString GetProgramVersion();
// Whether version a is newer than b, compared as dotted numbers from the left; a field
// one of them lacks counts as 0 ("4.0.28" equals "4.0.28.0") and an empty version is
// "0.0.0.0". A field that is not a number throws ConversionError.
bool VersionReciente(const QString& a, const QString& b);
// Dotted version numbers compared field by field as numbers, for the server's
// VERSION and company versions: the first differing field decides, missing or
// non-numeric fields count as 0 ("4" == "4.0", "10.0" > "4.0", "" < "3.0").
// Returns -1, 0 or 1.
int compareVersions(const QString& a, const QString& b);
// A server that speaks the newer protocols (company list, logIn4, per-option rights): version 4 or more.
bool isVersion4(const QString& version);
// Loads "Images/<name>.bmp" into the list once: nothing when the name is already in
// loaded, the file is missing or unreadable, or its height is not the list's.
void loadImage(BitmapList& list, const QString& name, StringList& loaded);
