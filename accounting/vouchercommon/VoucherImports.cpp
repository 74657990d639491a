#include "accounting/vouchercommon/VoucherImports.h"

#include "framework/clientruntime/ShellUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/system/ClipboardService.h"

namespace VoucherImports {

ImportSpec documents()
{
    ImportSpec s;
    s.cls = QStringLiteral("TContable");
    s.method = QStringLiteral("cargarDocumentosContables");
    s.storedOk = QStringLiteral("Se cargaron %1 documentos correctamente y ");
    s.storedNone = QStringLiteral("No se cargo ningún documento contable y ");
    s.refusedPart = QStringLiteral("se intento cargar %1 documento(s) que presenta(n) error(es) al cargue. Desea ver el "
                                   "detalle de los documentos que no fueron cargados?");
    s.errorBase = QStringLiteral("Cargue_Documentos");
    s.line = [](const TClientDataSet& ds) {
        return ds.FieldByName(QStringLiteral("TipoDocId"))->AsString() + QStringLiteral(" - ") +
               ds.FieldByName(QStringLiteral("Documento"))->AsString() + QStringLiteral("  => ") +
               ds.FieldByName(QStringLiteral("msgError"))->AsString();
    };
    return s;
}

ImportSpec lines()
{
    ImportSpec s;
    s.cls = QStringLiteral("TContable");
    s.method = QStringLiteral("cargarRegistrosContables");
    s.storedOk = QStringLiteral("Se cargaron %1 registros correctamente y ");
    s.storedNone = QStringLiteral("No se cargo ningun registro contable y ");
    s.refusedPart = QStringLiteral("se intento cargar %1 registro(s) que presenta(n) error(es) al cargue. Desea ver el "
                                   "detalle de los registros que presentan Errores?");
    s.errorBase = QStringLiteral("Cargue_Registros");
    s.line = [](const TClientDataSet& ds) {
        return ds.FieldByName(QStringLiteral("CuentaId"))->AsString() + QStringLiteral("  => ") +
               ds.FieldByName(QStringLiteral("msgError"))->AsString();
    };
    return s;
}

ImportResult load(TTCPClient* cn, const ImportSpec& spec, const QByteArray* payload,
                  const QList<std::pair<QString, QVariant>>& lead, TClientDataSet& stored, TClientDataSet& refused,
                  const ServerImport::ImportSides& sides)
{
    if (!cn)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    if (payload)
        return ServerImport::run(*cn, spec, *payload, lead, stored, refused, sides);
    return ServerImport::paste(*cn, spec, ClipboardService::instance(), lead, stored, refused, sides);
}

QString openRefusals(TClientDataSet& rows, const ImportSpec& spec)
{
    const QString file = ServerImport::writeRefusedRows(rows, spec.errorBase, spec.line);
    verArchivo(file);
    return file;
}

} // namespace VoucherImports
