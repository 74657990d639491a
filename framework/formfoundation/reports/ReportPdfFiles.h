#pragma once
// Reports written as PDF files into a folder (print output tag 5: one file per row of a
// list). Each name is made one plain file name and resolved inside the folder, so a
// name taken from data (a document number, a patient's id) can neither leave the
// folder nor follow a link out of it; the files are readable by the user alone (0600),
// and a folder made here only by the user (0700).
//
//   const QStringList files = ReportPdfFiles::writeEach(*dmPrint->frInforme, *FDocumentos, folder, [&] {
//       cargarDocumento(); // the report loaded and bound for the current row
//       return tipoDoc + "-" + QString::number(documento) + ".pdf";
//   });
#include <QString>
#include <QStringList>
#include <functional>

class TClientDataSet;
namespace report {
class Report;
}

namespace ReportPdfFiles {

// Prepares the report and writes it to AFolder/AName (".pdf" added when missing),
// replacing a file of that name. Returns the file written, or "" when the report could
// not be prepared (nothing is written). A name that would land outside the folder
// raises FileError before anything is written.
QString writePdf(report::Report& AReport, const QString& AFolder, const QString& AName);

// As writePdf, for the pages the caller has prepared already (several reports prepared
// one after the other into one document): exports them to AFolder/AName as they are.
QString writePrepared(report::Report& AReport, const QString& AFolder, const QString& AName);

// One file per row of ARows, from the first: ALoadRow loads and binds the report for
// the current row and returns the file's name. Rows whose report cannot be prepared are
// skipped. The rows' position and controls are restored however it ends; an error stops
// at its row (the files already written stay). Returns the files written, in order.
QStringList writeEach(report::Report& AReport, TClientDataSet& ARows, const QString& AFolder,
                      const std::function<QString()>& ALoadRow);

} // namespace ReportPdfFiles
