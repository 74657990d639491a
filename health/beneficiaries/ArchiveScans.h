#pragma once
// The scans of the clinical-record archive on this workstation: the folder "Cargue"
// beside the program where the scanner leaves the pages, the first scan waiting there
// (for anyone, or for one identification), and the move of a loaded scan into
// "Cargado" below its folder. A patient is looked up by identification here too.
#include <QString>

class TClientDataSet;
class TTCPClient;

namespace ArchiveScans {

// The scan folder, "Cargue/" beside the program, with its trailing "/". Always this
// folder: never one a stored entry names, which may come from another workstation.
QString folder();

// The first file (by name) directly in AFolder, a plain file and no link, whose name
// ends in ".pdf" (any case) and, when ANumber is given, holds it. A number that is not
// made only of letters, digits and "-" finds nothing. "" when there is none.
QString firstScan(const QString& AFolder, const QString& ANumber = QString());

// The leading digits of a file name ("12345678" of "12345678_resultado.pdf").
QString leadingDigits(const QString& AFileName);

// Moves the loaded scan into "Cargado/" below its own folder (created when missing),
// keeping its name and replacing an earlier copy there; across file systems it is
// copied and then removed. Raises a FileError with the reason when it cannot.
QString moveToLoaded(const QString& APath);

// How THospital.getBeneficiXNit is asked: by the number alone (a scan's name), the
// number then the document type (the editor's box), or the type then the number (the
// search dialog's box).
enum class PatientQuery { Number, NumberThenType, TypeThenNumber };

// The patient with that identification into ATarget. Whether a row came back.
bool findPatient(TTCPClient& ACon, TClientDataSet* ATarget, PatientQuery AQuery, const QString& ANumber,
                 const QString& ATipoDoc = QString());

} // namespace ArchiveScans
