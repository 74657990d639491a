#include "health/patientadmission/AdmissionCarePrints.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"

namespace admissioncare {

namespace {

struct PrintRow {
    const char* method;
    const char* code;
    const char* lines;   // the name the design reads the lines under
};

const PrintRow& rowOf(Print APrint)
{
    static const PrintRow kRows[] = {
        {"getEvolucionesIngrImpr", "PATIENTADMISSIONEVLS", "Evolucion"},
        {"getMaterialesIngrImpr", "PATIENTADMISSIONMATS", "Detalle"},
        {"getOrdenesIngrImpr", "PATIENTADMISSIONORDS", "Detalle"},
    };
    return kRows[int(APrint)];
}

} // namespace

const char* method(Print APrint) { return rowOf(APrint).method; }

PrintBinding binding(Print APrint, const QString& ALines)
{
    const PrintRow& r = rowOf(APrint);
    return {.code = QString::fromLatin1(r.code),
            .datasets = {{.userName = QStringLiteral("Ingreso"), .dataset = QStringLiteral("tbIngreso")},
                         {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                         {.userName = QString::fromLatin1(r.lines), .dataset = ALines}}};
}

void loadLines(TTCPClient& AConn, Print APrint, qint64 AIngresoId, TClientDataSet& ALines, TClientDataSet& AEmpresa)
{
    TTCPClientCall call(AConn, QString::fromLatin1(method(APrint)), QStringLiteral("THospitalInf"));
    call->AddParam(QStringLiteral("IngresoId"), int64_t(AIngresoId));
    // This print's lines alone: a reply without them prints none, never the lines another
    // print or view left in the table (the design keeps its fields).
    takeReplyRows(call.client(), &ALines, nullptr, QStringLiteral("result"), true, true);
    call->getDataSet(&AEmpresa, nullptr, QStringLiteral("Empresa"), false, true);
}

} // namespace admissioncare
