// "Documento": one hiring document of a contract: its name, description and whether it is
// required and was delivered (a document with its file shows the delivery by the file).
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"
#include "platform/data/ClientDataSet.h"

#include <QWidget>

namespace {

void entregaPorArchivo(CatalogEditorForm& AForm)
{
    TClientDataSet* rec = AForm.tbRegistro();
    const TField* anexos = rec->FindField(QStringLiteral("AnexosId"));
    if (anexos && !rec->IsEmpty() && anexos->AsLargeInt() > 0)
        if (QWidget* entregado = AForm.control(QStringLiteral("dbEntregado")))
            entregado->setEnabled(false);
}

const CatalogEditorSpec kDocE{
    .formClass = "TfrmEmploymentContractsDocE",
    .caption = "Documento",
    .page = " Documento ",
    .dataModule = makeEmploymentContractsData,
    .keys = {"ContratoId", "ContDocId"},
    .load = {.method = "getDocVincCont", .params = {ctx("ContratoId"), ctx("ContDocId")}},
    .fields = {{.objectName = "dbNombreDoc", .field = "NombreDoc", .label = "Documento :"},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               {.objectName = "dbRequerido", .field = "Requerido", .label = "Documento Requerido", .kind = EditorKind::Check},
               {.objectName = "dbEntregado", .field = "Entregado", .label = "Documento Entregado", .kind = EditorKind::Check}},
    .newDefaults = {{"ContratoId", NewDefault::Key}, {"Requerido", "S"}, {"Entregado", "N"}},
    .saveMethod = "ActualizarDocuVincCont",
    .resultName = "Documento",
    .gate = fixedRule(kEmploymentContractsLibrary, "MOD"),
    .gateDisablesPage = true,
    .afterLoad = entregaPorArchivo,
};

} // namespace

QUORLA_REGISTER_CATALOG_EDITOR(kDocE);
