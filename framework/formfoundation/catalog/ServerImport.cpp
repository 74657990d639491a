#include "framework/formfoundation/catalog/ServerImport.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/AnsiText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/StoredThen.h"
#include "platform/system/ClipboardService.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace ServerImport {

namespace {

// The call itself: the datasets hold exactly what this reply returned (a member the
// reply lacks leaves its dataset empty, never the rows of an earlier load or check).
ImportResult load(TTCPClient& cn, const ImportSpec& spec, const QByteArray& payload,
                  const QList<std::pair<QString, QVariant>>& lead, TClientDataSet& stored, TClientDataSet& refused,
                  const ImportSides& sides)
{
    for (TClientDataSet* ds : {&stored, &refused})
        if (ds->Active())
            ds->EmptyDataSet();
    for (const auto& [member, ds] : sides)
        if (ds && ds->Active())
            ds->EmptyDataSet();
    QByteArray bytes = payload;
    QBuffer archivo(&bytes);
    archivo.open(QIODevice::ReadOnly);
    {
        TTCPClientCall call(cn, spec.method, spec.cls);
        for (const auto& [name, value] : lead) {
            if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
                call->AddParam(name, int64_t(value.toLongLong()));
            else
                call->AddParam(name, value.toString());
        }
        call->AddParam(QStringLiteral("Archivo"), &archivo);
        if (spec.refusedInResult) {
            call->getDataSet(&refused, nullptr, QStringLiteral("result"), true);
        } else {
            call->getDataSet(&stored, nullptr, QStringLiteral("result"), true);
            call->getDataSet(&refused, nullptr, QStringLiteral("Errados"), false);
        }
        for (const auto& [member, ds] : sides)
            if (ds)
                call->getDataSet(ds, nullptr, member, false);
    }
    ImportResult r;
    r.stored = stored.Active() ? stored.RecordCount() : 0;
    r.refused = refused.Active() ? refused.RecordCount() : 0;
    return r;
}

} // namespace

namespace {

void writeAndOpen(const ImportSpec& spec, TClientDataSet& refused, ImportResult& r)
{
    try {
        r.errorFile = writeRefusedRows(refused, spec.errorBase, spec.line);
        verArchivo(r.errorFile);
    } catch (const AppError& e) {
        MessageService::instance().showMessage(e.message());
    }
}

} // namespace

// The counts and, on Yes, the refused-row file. The rows are stored by now: a file
// that cannot be written or opened is reported and the result still goes back, so
// the caller adds the stored rows to its list.
void report(const ImportSpec& spec, TClientDataSet& refused, ImportResult& r)
{
    if (r.refused == 0 || spec.quiet)
        return;
    if (spec.openRefused) {
        writeAndOpen(spec, refused, r);
        return;
    }
    const QString first = r.stored > 0 ? QString(spec.storedOk).replace(QStringLiteral("%1"), QString::number(r.stored))
                                       : spec.storedNone;
    const QString text = first + QString(spec.refusedPart).replace(QStringLiteral("%1"), QString::number(r.refused));
    r.asked = true;
    if (MessageService::instance().messageDlg(text, mtConfirmation, TMsgDlgButtons(mbYes | mbNo)) != mrYes)
        return;
    writeAndOpen(spec, refused, r);
}

ImportResult run(TTCPClient& cn, const ImportSpec& spec, const QByteArray& payload,
                 const QList<std::pair<QString, QVariant>>& lead, TClientDataSet& stored, TClientDataSet& refused,
                 const ImportSides& sides)
{
    ImportResult r = load(cn, spec, payload, lead, stored, refused, sides);
    report(spec, refused, r);
    return r;
}

QByteArray clipboardPayload(const ClipboardService& clipboard)
{
    QString text = clipboard.text();
    if (text.isEmpty())
        return QByteArray();
    // A final line end adds no empty line.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return AnsiText::linesToAnsiText(lines);
}

QString lossyTextQuestion(int ACount)
{
    return QStringLiteral("El texto del portapapeles tiene %1 caracter(es) que no se pueden cargar (se enviarán como \"?\"). "
                          "Desea cargarlo de todas formas?")
        .arg(ACount);
}

ImportResult paste(TTCPClient& cn, const ImportSpec& spec, ClipboardService& clipboard,
                   const QList<std::pair<QString, QVariant>>& lead, TClientDataSet& stored, TClientDataSet& refused,
                   const ImportSides& sides)
{
    const QByteArray payload = clipboardPayload(clipboard);
    if (spec.askLossyText) {
        const int lossy = AnsiText::unencodableCount(clipboard.text());
        if (lossy > 0
            && MessageService::instance().messageDlg(lossyTextQuestion(lossy), mtConfirmation, TMsgDlgButtons(mbYes | mbNo)) != mrYes) {
            ImportResult r;
            r.cancelled = true;
            return r;
        }
    }
    ImportResult r = load(cn, spec, payload, lead, stored, refused, sides);
    // Stored now: the clipboard is emptied before anything else can fail, so pasting
    // again never loads the same rows twice.
    clipboard.clear();
    report(spec, refused, r);
    return r;
}

bool reloadAfterPaste(const ImportResult& APaste, const std::function<void()>& AReload)
{
    if (APaste.stored == 0) {
        AReload();
        return true;
    }
    return runAfterStored(QStringLiteral("%1 registro(s) pegado(s) quedaron cargados, ").arg(APaste.stored)
                              + QStringLiteral("pero no fue posible leer de nuevo la lista: "),
                          AReload);
}

QString writeRefusedRows(TClientDataSet& rows, const QString& base,
                         const std::function<QString(const TClientDataSet&)>& line)
{
    QStringList lines;
    for (rows.First(); !rows.Eof(); rows.Next())
        lines << (line ? line(rows) : QString());
    rows.First();
    const QString fileName = VerNombreArchivo(GetTempDirectory(), base, QStringLiteral("txt"));
    // The refused rows name patients, employees and amounts: the log is the user's alone.
    QFile f(fileName);
    if (!PrivateFile::open(f, QIODevice::WriteOnly | QIODevice::Truncate) || f.write(AnsiText::linesToAnsiText(lines)) < 0)
        throw FileError(QStringLiteral("No fue posible escribir el archivo ") + fileName);
    return fileName;
}

} // namespace ServerImport
