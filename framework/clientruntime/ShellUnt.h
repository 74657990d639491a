#pragma once
// The files the client keeps beside the program: its temporary folder, free names for
// exports, opening files with their programs, file dates, the workstation's name.
#include <QDateTime>
#include <QString>

#include <functional>

// The workstation's name as the server knows it (at most 256 characters): the ini's
// CLIENT/PuestoPC when set, else the computer's name; empty on failure.
QString GetPCName();
// The folder "Temp" beside the program, with a trailing "/", created when missing.
QString GetTempDirectory();
// Creates the folder (one level: the parent must exist); throws FileError on failure.
void VerificarCarpeta(const QString& path);
// A free file name "<folder><name>_<n>.<extension>": the name loses ":", ".", "$" and
// path separators; an existing file of a candidate name is deleted unless it is open
// in another program, in which case the next n is tried.
QString VerNombreArchivo(const QString& folder, const QString& name, const QString& extension);
// Opens a document with its program. Any other file, or a document the desktop will not
// open, goes to the handler the program set (which shows it in a window of its own),
// else is shown in the file manager and the user told where it is.
void verArchivo(const QString& fileName);
void setUnopenedFileHandler(std::function<void(const QString& fileName)> handler);
// Whether the file is open in another program (its office lock file is present).
bool isFileInUse(const QString& fileName);
// The last-write date and time (local wall clock); day 0 when the file is missing,
// read-only or in use.
QDateTime getFileDate(const QString& fileName);
// Sets the last-write date and time; errors are ignored.
void setFileDate(const QString& fileName, const QDateTime& value);
