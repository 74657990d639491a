#pragma once
// The scripts of a process (a designed form's and a server routine's "Rutina") as the
// editors show them and as the server keeps them: plain text in the workstation's code
// page (Windows-1252), CR LF line ends, no byte-order mark. Shared by the form designer
// and the routine editor.
#include <QByteArray>
#include <QString>
#include <QStringList>

class CodeEditor;
namespace script {
struct CompileCheck;
}

namespace processscript {

// The lines of a stored script; an empty one reads "begin", "", "end.".
QStringList linesFromStored(const QByteArray& ABytes);
// The stored form of the lines.
QByteArray storedBytes(const QStringList& ALines);
// Refuses lines holding a character the code page lacks (the server would keep "?"):
// the caret goes to it, the editor says which and where, and the answer is false.
bool checkStorable(CodeEditor& AEditor, const QStringList& ALines);
// A compile check's answer in the editor: the success text, or the engine's text with
// the caret on the error.
void showCheck(CodeEditor& AEditor, const script::CompileCheck& ACheck);
} // namespace processscript
