#include "process/processdefinitions/ProcessScriptText.h"

#include "platform/rtl/AnsiText.h"
#include "platform/script/ScriptCheck.h"
#include "platform/widgets/CodeEditor.h"

namespace processscript {

QStringList linesFromStored(const QByteArray& ABytes)
{
    QStringList lines = AnsiText::linesFromStoredText(ABytes);
    if (lines.isEmpty())
        lines = QStringList{QStringLiteral("begin"), QString(), QStringLiteral("end.")};
    return lines;
}

QByteArray storedBytes(const QStringList& ALines)
{
    return AnsiText::linesToAnsiText(ALines);
}

bool checkStorable(CodeEditor& AEditor, const QStringList& ALines)
{
    const AnsiText::Unencodable u = AnsiText::firstUnencodable(ALines);
    if (!u.found())
        return true;
    AEditor.showCheck(u.line, u.column,
                      QStringLiteral("No se puede guardar la rutina: el carácter \"%1\" de la línea %2, columna %3 "
                                     "no existe en la página de códigos del equipo.")
                          .arg(u.character)
                          .arg(u.line)
                          .arg(u.column));
    return false;
}

void showCheck(CodeEditor& AEditor, const script::CompileCheck& ACheck)
{
    if (ACheck.ok)
        AEditor.showMessage(QStringLiteral("La rutina ha sido validada. No presenta errores."));
    else
        AEditor.showCheck(ACheck.line, ACheck.column, ACheck.message);
}

} // namespace processscript
