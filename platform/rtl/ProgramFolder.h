#pragma once
// The program's folder and the folders beside it ("Modules", "Images", "Recursos",
// "Temp", "Update", "Logs", "Exportar", "Descargas"). Everything the client keeps on
// disk is found from here; tests point it at a temporary folder.
#include <QString>

class ProgramFolder {
public:
    // The folder, with a trailing "/".
    static QString path();
    // Replaces the folder (tests); an empty path restores the running program's.
    static void setPath(const QString& dir);
    // A folder beside the program, with a trailing "/", created when missing. An
    // existing folder is found whatever the case of its name.
    static QString subFolder(const QString& name);
    // The program's file name without extension ("Quorla"): names the ini file and
    // the per-user settings.
    static QString programName();
    static void setProgramName(const QString& name);
};
