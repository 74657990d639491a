#include "payroll/employmentcontracts/ContractRecordList.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"

#include <QLabel>

namespace ContractRecords {

namespace {

QString campo(CatalogListForm& AList, const char* AField)
{
    return AList.str(QStringLiteral("tbContrato"), QString::fromLatin1(AField));
}

QString fecha(CatalogListForm& AList, const char* AField)
{
    TClientDataSet* c = AList.dataset(QStringLiteral("tbContrato"));
    const TField* f = c && c->Active() && !c->IsEmpty() ? c->FindField(QString::fromLatin1(AField)) : nullptr;
    return f && !f->IsNull() ? f->AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

StringPairs activeStates()
{
    return {{"AC", "ACTIVO"}, {"CE", "FINALIZADO"}, {"AN", "ANULADO"}};
}

StringPairs hiringStates()
{
    return {{"CA", "VINCULACION"}, {"AC", "ABIERTO"}, {"CE", "CERRADO"}, {"AN", "ANULADO"}};
}

SpecList<HeaderLabel> header(const StringPairs& AStates, bool AWithDates)
{
    QList<HeaderLabel> labels{
        {.caption = QStringLiteral("Estado :"),
         .value =
             [AStates](CatalogListForm& f) {
                 const QString e = campo(f, "Estado");
                 for (const auto& [code, words] : AStates)
                     if (code == e)
                         return words;
                 QLabel* shown = f.headerValue(0);
                 return shown ? shown->text() : QString();
             }},
        {.caption = QStringLiteral("Empleado :"),
         .value = [](CatalogListForm& f) { return campo(f, "NumeroNit") + QStringLiteral(" - ") + campo(f, "NombreTerc"); }},
        {.caption = QStringLiteral("Cargo :"),
         .value = [](CatalogListForm& f) { return campo(f, "CodigoCar") + QStringLiteral(" - ") + campo(f, "NombreCar"); }},
        {.caption = QStringLiteral("Número :"), .value = [](CatalogListForm& f) { return campo(f, "ContratoNro"); }},
        {.caption = QStringLiteral("Contrato :"), .value = [](CatalogListForm& f) { return campo(f, "ContratoId"); }},
    };
    if (AWithDates) {
        labels.append({.caption = QStringLiteral("Fecha Ingreso :"),
                       .value = [](CatalogListForm& f) { return fecha(f, "FechaIngreso"); }});
        labels.append({.caption = QStringLiteral("Fecha Retiro :"),
                       .value = [](CatalogListForm& f) { return fecha(f, "FechaFinal"); }});
    }
    return labels;
}

QString estado(const CatalogListForm& AList)
{
    return AList.str(QStringLiteral("tbContrato"), QStringLiteral("Estado"));
}

void onlyInState(CatalogListForm& AList, const QString& AEstado)
{
    CatalogListForm* list = &AList;
    if (list->acNuevo)
        list->acNuevo->setUpdateHandler(
            [list, AEstado](Action& a) { a.setEnabled(a.hasExecuteHandler() && estado(*list) == AEstado); });
    for (Action* a : {list->acEditar, list->acEliminar})
        if (a)
            a->setUpdateHandler([list, AEstado](Action& act) {
                act.setEnabled(act.hasExecuteHandler() && GridHaveRecords(list->tvDatos) && estado(*list) == AEstado);
            });
}

void attachFile(CatalogListForm& AList, TTCPClient& AConn, const QString& AMethod,
                const QList<std::pair<QString, int>>& AKeys, const QString& ARowKey)
{
    const QString path = MessageService::instance().getOpenFileName(QStringLiteral("Adjuntar Soporte"), QString(),
                                                                    QStringLiteral("Todos los Archivos (*.*)|*.*"));
    if (path.isEmpty())
        return;
    {
        TTCPClientCall call(AConn, AMethod, QStringLiteral("TNomina"));
        for (const auto& [name, value] : AKeys)
            call->AddParam(name, value);
        // Read whole before it is sent: no other program can change it while the call runs.
        auto archivo = ServerFiles::attachFile(call.client(), path);
        // The stored row of this record only: a reply without it changes no row of the list.
        takeReplyTable(call.client(), AList.dataset(QStringLiteral("tbTrabajo")));
    }
    AList.replaceRow(ARowKey);
}

} // namespace ContractRecords
